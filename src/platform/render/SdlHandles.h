#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace qv {

// Owning handles for the SDL objects the renderer keeps.
struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct SdlRendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, SdlRendererDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

}  // namespace qv

namespace qv {

// Keeps SDL_ttf started while alive (its start-up is counted, so other users
// may start it too).
class TtfSession {
 public:
  TtfSession() : started_(TTF_Init() == 0) {}
  ~TtfSession() {
    if (started_) TTF_Quit();
  }
  TtfSession(const TtfSession&) = delete;
  TtfSession& operator=(const TtfSession&) = delete;
  bool started() const { return started_; }

 private:
  bool started_;
};

// Keeps the SDL video subsystem started while alive (counted as well).
class VideoSession {
 public:
  VideoSession() = default;
  ~VideoSession() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  VideoSession(const VideoSession&) = delete;
  VideoSession& operator=(const VideoSession&) = delete;
  bool Start() { return started_ || (started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0); }

 private:
  bool started_ = false;
};

}  // namespace qv
