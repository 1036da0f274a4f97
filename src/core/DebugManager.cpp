/*
 * Writes one log line to whichever output is available.
 */
#include "core/DebugManager.h"

#include <cstdio>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"

void DebugManager::Write(qv::LogLevel level, std::string_view text) {
  if (qv::Scene* scene = qv::Scene::Current()) {
    scene->engine().log.Write(level, text);
    return;
  }
  // A string_view need not end in a null character, so its length is passed along.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}
