#include "platform/resources/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>

namespace qv {
namespace {

// An RGBA32 surface whose every alpha byte is 255.
bool IsOpaque(const SDL_Surface& rgba) {
  const auto* rows = static_cast<const uint8_t*>(rgba.pixels);
  for (int y = 0; y < rgba.h; ++y) {
    const uint8_t* row = rows + static_cast<ptrdiff_t>(y) * rgba.pitch;
    for (int x = 0; x < rgba.w; ++x) {
      if (row[4 * x + 3] != 255) return false;
    }
  }
  return true;
}

}  // namespace

Resources::Resources(Log& log, std::filesystem::path root) : log_(&log), root_(std::move(root)) {}

std::filesystem::path Resources::BesideExecutable() {
  char* base = SDL_GetBasePath();
  std::filesystem::path dir = base ? std::filesystem::path(base) : std::filesystem::current_path();
  SDL_free(base);
  return dir / "resources";
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path,
                                                       std::initializer_list<std::string_view> endings) const {
  // Resource paths never climb out of the resources folder.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) return std::nullopt;
  for (std::string_view ending : endings) {
    std::filesystem::path file = root_ / (std::string(path) + std::string(ending));
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  auto file = Locate(path, {".json", ".txt", ""});
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) const {
  auto text = LoadText(path);
  if (!text) return std::nullopt;
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) {
    log_->Error("Resources: " + std::string(path) + " is not valid JSON");
    return std::nullopt;
  }
  return doc;
}

SpritePtr Resources::LoadSprite(std::string_view path, std::string* problem) {
  const std::string key(path);
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  auto file = Locate(path, {".png"});
  if (!file) {
    if (problem) *problem = "no such file";
    return nullptr;
  }
  SurfacePtr loaded(IMG_Load(file->c_str()));
  if (!loaded) {
    if (problem) {
      *problem = std::string("cannot be decoded: ") + IMG_GetError();
    } else {
      log_->Error("Resources: cannot read picture " + file->string() + ": " + IMG_GetError());
    }
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->pixels.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!sprite->pixels) {
    if (problem) *problem = std::string("cannot be converted: ") + SDL_GetError();
    return nullptr;
  }
  sprite->opaque = IsOpaque(*sprite->pixels);
  sprite->path = key;
  const size_t slash = key.rfind('/');
  sprite->name = slash == std::string::npos ? key : key.substr(slash + 1);
  sprites_.emplace(key, sprite);
  return sprite;
}

SpritePtr Resources::Placeholder() {
  if (placeholder_) return placeholder_;
  constexpr int kSide = 8;
  auto sprite = std::make_shared<Sprite>();
  sprite->pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32));
  if (sprite->pixels) {
    SDL_FillRect(sprite->pixels.get(), nullptr, SDL_MapRGBA(sprite->pixels->format, 255, 0, 255, 255));
    sprite->opaque = true;
  }
  sprite->name = "placeholder";
  placeholder_ = sprite;
  return placeholder_;
}

}  // namespace qv
