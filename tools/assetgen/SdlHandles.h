#pragma once
// Owning handles for the SDL objects the baker makes.

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace qv::assetgen {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct FontDeleter {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

// Keeps SDL_ttf initialised for as long as it lives.
class TtfSession {
 public:
  TtfSession() : ok_(TTF_Init() == 0) {}
  ~TtfSession() {
    if (ok_) TTF_Quit();
  }
  TtfSession(const TtfSession&) = delete;
  TtfSession& operator=(const TtfSession&) = delete;
  bool Ok() const { return ok_; }

 private:
  bool ok_;
};

}  // namespace qv::assetgen
