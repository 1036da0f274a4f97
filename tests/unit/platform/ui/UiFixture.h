#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/render/CanvasMapping.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace qv::test {

// A headless engine and scene with a half-size screen (so design units and
// pixels differ), widget builders, and a pointer driven through qv::Input and
// PointerEvents as the frame loop drives it.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    EngineOptions options;
    options.headless = true;
    options.memoryStore = true;
    engine_ = std::make_unique<Engine>(options);
    engine_->input.SetScreenSize({360, 640});
    scene_ = std::make_unique<Scene>(*engine_);
  }

  Engine& engine() { return *engine_; }
  Scene& scene() { return *scene_; }

  GameObject& Widget(const std::string& name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
    GameObject& object = scene_->CreateObject(name, parent);
    object.SetLocalPosition(position);
    object.AddComponent<RectTransform>()->size = size;
    return object;
  }
  Image& Picture(const std::string& name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
    return *Widget(name, position, size, parent).AddComponent<Image>();
  }

  Vec2 ScreenOf(Vec2 design) const { return CanvasMapping(engine_->input.screenSize()).DesignToScreen(design); }

  // One step of pointer input, as the loop runs it.
  void Press(Vec2 design) { Step([&] { engine_->input.PointerDown(ScreenOf(design)); }); }
  void MoveTo(Vec2 design) { Step([&] { engine_->input.PointerMove(ScreenOf(design)); }); }
  void Release(Vec2 design) { Step([&] { engine_->input.PointerUp(ScreenOf(design)); }); }
  void Tap(Vec2 design) {
    Press(design);
    Release(design);
  }

 private:
  template <class Feed>
  void Step(Feed feed) {
    feed();
    pointer_.Step(*scene_, engine_->input);
    engine_->input.EndStep();
  }

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Scene> scene_;
  PointerEvents pointer_;
};

}  // namespace qv::test
