#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/render/Sprite.h"

namespace qv {

// Data by resource path ("UI/Wooden/2048", "Json/Level", "Scenes/Main"), from
// the resources folder. Paths name no file ending; each kind tries its own.
// Anything missing is "none" (with no error line: callers decide whether a
// missing resource is an error).
class Resources {
 public:
  Resources(Log& log, std::filesystem::path root);

  // The folder beside the running executable: <dir of executable>/resources.
  static std::filesystem::path BesideExecutable();

  const std::filesystem::path& root() const { return root_; }
  // The file behind a path with one of the endings, if one exists.
  std::optional<std::filesystem::path> Locate(std::string_view path, std::initializer_list<std::string_view> endings) const;

  std::optional<std::string> LoadText(std::string_view path) const;
  // A JSON document; malformed text logs one line naming the file and gives none.
  std::optional<nlohmann::json> LoadJson(std::string_view path) const;
  // A picture, cached for the run; none when absent or unreadable. An
  // unreadable file logs one line naming it; a caller that writes its own
  // line passes `problem`, which then says what is wrong instead ("no such
  // file", "cannot be decoded: ...") and nothing is logged.
  SpritePtr LoadSprite(std::string_view path, std::string* problem = nullptr);
  // The stand-in for a picture that is missing: a small flat magenta square,
  // opaque, drawn stretched over the rectangle of the picture it replaces.
  // Made on first use; every call gives the same one.
  SpritePtr Placeholder();

 private:
  Log* log_;
  std::filesystem::path root_;
  std::unordered_map<std::string, SpritePtr> sprites_;
  SpritePtr placeholder_;
};

}  // namespace qv
