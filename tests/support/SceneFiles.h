#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/GameTypes.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/scene/Handlers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UiTypes.h"

namespace qv::test {

// Which component types the registry knows from the start; tests add their
// own on top. The whole game registers the widgets itself, so it is a choice
// of its own rather than an addition, and the loader's own tests start empty.
enum class SceneTypes { None, Widgets, WholeGame };

// What loading scene and template files needs, over an engine and a scene that
// the fixture owns: a registry, handlers, a loader that is also the scene's
// object factory, and steps as the frame loop runs them (widget events,
// routines and tweens included).
//
// The owner must destroy its scene before this goes: the scene's objects may
// still reach the loader, the handlers and the registry while they are torn down.
class SceneFiles {
 protected:
  SceneFiles(Engine& engine, Scene& scene, SceneTypes types = SceneTypes::Widgets)
      : handlers_(engine.log), loader_(scene, engine.resources(), types_, handlers_, engine.log), loop_(engine, scene),
        filesLog_(&engine.log) {
    switch (types) {
      case SceneTypes::None: break;
      case SceneTypes::Widgets: RegisterUiTypes(types_); break;
      case SceneTypes::WholeGame: RegisterGame(types_, handlers_); break;
    }
    scene.SetObjectFactory(&loader_);
  }

  void Step() { loop_.Step(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) loop_.Step();
  }

  // Adds the objects of a scene file ("Scenes/Main"); on failure FirstError()
  // says why.
  bool LoadScene(std::string_view path) { return loader_.LoadScene(path); }

  // The error lines logged so far (the log must capture).
  std::vector<std::string> Errors() const {
    std::vector<std::string> lines;
    for (const LogLine& line : filesLog_->Captured()) {
      if (line.level == LogLevel::Error) lines.push_back(line.text);
    }
    return lines;
  }
  std::string FirstError() const {
    const std::vector<std::string> lines = Errors();
    return lines.empty() ? std::string() : lines.front();
  }

  TypeRegistry types_;
  Handlers handlers_;
  SceneLoader loader_;
  FrameLoop loop_;

 private:
  Log* filesLog_;
};

}  // namespace qv::test
