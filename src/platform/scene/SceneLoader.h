#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Handlers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"

namespace qv {

// A scene or template file, parsed: its name for error lines and its JSON.
struct SceneDocument {
  std::string file;  // "Scenes/Main.json"
  nlohmann::json json;
};

// Builds scene objects from the JSON scene and template files under resources/
// (the format is described in resources/README.md). A load first builds every
// object and sets every field, then resolves every reference, and only then
// activates the new objects, so engine calls run in scene order and see a
// finished tree; a scene file's load ends with the scene-loaded call. A load
// that finds anything wrong writes one error line naming file, object path and
// field, and leaves the scene as it was; only a missing picture does not stop
// it (one error line, and the resources' placeholder in its place).
class SceneLoader final : public Scene::ObjectFactory {
 public:
  SceneLoader(Scene& scene, Resources& resources, const TypeRegistry& types, const Handlers& handlers, Log& log);

  // Adds the objects of a scene file ("Scenes/Main") under the scene root.
  bool LoadScene(std::string_view path);
  // A new instance of a template ("Prefabs/cell"), last under the parent (the
  // scene root when none); none on error.
  GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr) override;
  // A copy of a live object: every component is copied through its type's
  // registration, with all its settings; references keep pointing where the
  // original's did. A component whose type cannot be copied is left out
  // with an error line.
  GameObject* Copy(const GameObject& original, GameObject& parent) override;

 private:
  friend class LoadRun;

  // A parsed file by resource path; none with the error set.
  std::optional<SceneDocument> Parse(std::string_view path, std::string& error) const;
  // Template files are parsed once and kept: games instantiate them often.
  const SceneDocument* Template(std::string_view path, std::string& error);
  void CopyInto(const GameObject& original, GameObject& copy);

  Scene* scene_;
  Resources* resources_;
  const TypeRegistry* types_;
  const Handlers* handlers_;
  Log* log_;
  std::unordered_map<std::string, SceneDocument> templates_;
};

}  // namespace qv
