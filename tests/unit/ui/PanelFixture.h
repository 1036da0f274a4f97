#pragma once

#include <cmath>
#include <string>

#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "skins/SkinInfo.h"
#include "skins/SkinType.h"
#include "support/EngineFixture.h"
#include "ui/GameShow.h"

namespace qv::test {

// A panel that counts its refreshes.
class CountingPanel : public GameShow {
 public:
  int refreshes = 0;
  void Refresh() override { ++refreshes; }
};

// Panels on a canvas, with the board and the player data present (not
// initialised) for the code that reaches them, and steps as the frame loop
// runs them, tweens and routines included.
class PanelFixture : public EngineFixture {
 protected:
  static constexpr int kStepsPerSecond = 60;

  PanelFixture() : loop_(engine_, *scene_) {
    GameObject& managers = scene_->CreateObject("Managers");
    board_ = managers.AddComponent<GamePlayManager>();
    data_ = managers.AddComponent<GameDataManager>();
    canvas_ = &scene_->CreateObject("Canvas");
  }
  ~PanelFixture() override { scene_.reset(); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) loop_.Step();
  }
  static int StepsOf(double seconds) { return static_cast<int>(std::lround(seconds * kStepsPerSecond)); }
  void Seconds(double seconds) { Steps(StepsOf(seconds)); }

  // A new panel object under the canvas at the position, carrying a T.
  template <class T = CountingPanel>
  T* MakePanel(const std::string& name, Vec2 at = {}) {
    GameObject& object = scene_->CreateObject(name, canvas_);
    object.SetLocalPosition(at);
    return object.AddComponent<T>();
  }
  GameObject& MakeChild(GameObject& parent, const std::string& name, Vec2 at = {}) {
    GameObject& child = scene_->CreateObject(name, &parent);
    child.SetLocalPosition(at);
    return child;
  }
  // A move item on a child of the panel: hidden at (0, -400), shown at the
  // origin, over `time` seconds after `delay`.
  GameObject& AddMove(GameShow& panel, float time, float delay = 0) {
    GameObject& part = MakeChild(panel.gameObject(), "Part" + std::to_string(panel.m_ShowList.size()));
    panel.m_ShowList.push_back({&part, {0, 0}, {0, -400}, time, delay});
    return part;
  }

  // A catalogue entry of the skin at the price.
  static SkinInfo Skin(SkinType type, int price) {
    SkinInfo skin;
    skin.m_Type = type;
    skin.m_Price = price;
    return skin;
  }
  // A press anywhere on the screen, seen by the next step.
  void TapAnywhere() {
    engine_.input.PointerDown({10, 10});
    Steps(1);
    engine_.input.PointerUp({10, 10});
  }

  FrameLoop loop_;
  GamePlayManager* board_ = nullptr;
  GameDataManager* data_ = nullptr;
  GameObject* canvas_ = nullptr;
};

}  // namespace qv::test
