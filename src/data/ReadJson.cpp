/*
 * Supplies ReadJson's table loading with text from the current scene's engine, so without a scene
 * there is none, and sends its errors to DebugManager.
 */
#include "data/ReadJson.h"

#include "core/DebugManager.h"
#include "platform/Engine.h"
#include "platform/scene/Scene.h"

std::optional<std::string> ReadJson::LoadText(const std::string& path) {
  qv::Scene* scene = qv::Scene::Current();
  if (!scene) return std::nullopt;
  return scene->engine().resources().LoadText(path);
}

void ReadJson::LogError(const std::string& path, const std::string& error) {
  DebugManager::Instance()->LogError("ReadJson.GetT " + path + ": " + error);
}
