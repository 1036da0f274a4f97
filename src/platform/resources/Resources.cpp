/*
 * Finds files under one root folder and gives them out as text, JSON or sprites. Locate turns a
 * resource path and a list of endings into a file, and the loaders build on it. LoadSprite reads
 * just the PNG header and hands the sprite a callback that decodes the pixels later through
 * DecodePicture, when a failure can only be logged. Loaded sprites and the placeholder are kept,
 * so repeated calls share the same objects.
 */
#include "platform/resources/Resources.h"

#include <SDL.h>

#include <fstream>
#include <sstream>

#include "platform/resources/PngCodec.h"
#include "platform/resources/PngHeader.h"

namespace qv {
namespace {

// The file's pixels as RGBA32; false, with an error line, when the file
// cannot be decoded after all (its header read well when it was loaded).
bool DecodePicture(Log& log, const std::filesystem::path& file, int width, int height, void* pixels, int pitch) {
  std::string problem;
  if (DecodePng(file, width, height, pixels, pitch, problem)) return true;
  log.Error("Resources: cannot read picture " + file.string() + ": " + problem);
  return false;
}

}  // namespace

// The log is kept as a pointer, also inside the sprites' decode callbacks, so it must outlive both
// this object and the sprites it hands out.
Resources::Resources(Log& log, std::filesystem::path root) : log_(&log), root_(std::move(root)) {}

std::filesystem::path Resources::BesideExecutable() {
  char* base = SDL_GetBasePath();
  std::filesystem::path dir = base ? std::filesystem::path(base) : std::filesystem::current_path();
  SDL_free(base);
  return dir / "resources";
}

// Endings are tried in the order given and the first regular file wins. A path with two dots in a
// row anywhere gives none, even a plain name such as "a..b".
std::optional<std::filesystem::path> Resources::Locate(std::string_view path,
                                                       std::initializer_list<std::string_view> endings) const {
  // Resource paths never climb out of the resources folder.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) return std::nullopt;
  for (std::string_view ending : endings) {
    std::filesystem::path file = root_ / (std::string(path) + std::string(ending));
    // With an error code, a file system error counts as not found instead of throwing.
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
  // The false turns exceptions off, so malformed text comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) {
    log_->Error("Resources: " + std::string(path) + " is not valid JSON");
    return std::nullopt;
  }
  return doc;
}

SpritePtr Resources::LoadSprite(std::string_view path, std::string* problem) {
  const std::string key(path);
  // Only pictures that loaded are cached: a missing or unreadable one is looked up again on each
  // call. A hit leaves `problem` untouched.
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  auto file = Locate(path, {".png"});
  if (!file) {
    if (problem) *problem = "no such file";
    return nullptr;
  }
  // Only the header is read now; the pixels are decoded when first drawn.
  std::string fault;
  const std::optional<PngHeader> header = ReadPngHeader(*file, fault);
  if (!header) {
    if (problem) {
      *problem = "cannot be decoded: " + fault;
    } else {
      log_->Error("Resources: cannot read picture " + file->string() + ": " + fault);
    }
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  // The callback holds its own copies of the file path and size, as it runs after this call has
  // returned. DecodePng compares that size with the file's before writing any pixels.
  sprite->pixels = SpritePixels(
      [log = log_, file = *file, w = header->width, h = header->height](void* pixels, int pitch) {
        return DecodePicture(*log, file, w, h, pixels, pitch);
      },
      header->width, header->height);
  sprite->opaque = header->opaque;
  sprite->path = key;
  // "UI/Wooden/2048" gets the name "2048"; a path without a slash is its own name.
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
  // If the surface cannot be made, the sprite is still kept and returned, without pixels.
  if (sprite->pixels) {
    SDL_FillRect(sprite->pixels.get(), nullptr, SDL_MapRGBA(sprite->pixels->format, 255, 0, 255, 255));
    sprite->opaque = true;
  }
  sprite->name = "placeholder";
  placeholder_ = sprite;
  return placeholder_;
}

}  // namespace qv
