#pragma once

#include <string_view>

#include "ads/GAEvent.h"
#include "flow/FlowHooks.h"
#include "flow/GameManager.h"
#include "skins/ConfigeManager.h"
#include "unit/ui/RouterFixture.h"

namespace qv::test {

// The game flow over the panel router with every panel set: the flow, the
// analytics and the screenshot's manager beside the board and the player
// data, whole frames (drawn, with their end) as the game runs them.
class GameFlowFixture : public RouterFixture {
 protected:
  GameFlowFixture() {
    GameObject& managers = *scene_->Find("Managers");
    flow_ = managers.AddComponent<GameManager>();
    managers.AddComponent<GAEvent>();
    managers.AddComponent<ConfigeManager>();
    InstallFlowHooks();  // as start-up installs them
    // The flow's first frame would put up the start-up loading bar: the tests
    // begin after loading.
    ui_->m_LoadingPanel = nullptr;
    Steps(1);
    engine_.log.ClearCaptured();
  }

  // Whole frames: steps, the drawing and the end-of-frame routines.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop_.Frame(0);
  }
  void FrameSeconds(double seconds) { Frames(StepsOf(seconds)); }

  bool Open(const std::string& field) { return Panel(field).UIState; }
  int Lines(std::string_view text) const {
    int count = 0;
    for (const LogLine& line : engine_.log.Captured()) count += line.text.find(text) != std::string::npos ? 1 : 0;
    return count;
  }

  GameManager* flow_ = nullptr;
};

}  // namespace qv::test
