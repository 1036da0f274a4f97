#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "ui/GameUIManager.h"
#include "ui/LoadingPanel.h"
#include "unit/ui/PanelFixture.h"

namespace qv::test {

// The panel router with nothing set.
class BareRouterFixture : public PanelFixture {
 protected:
  BareRouterFixture() { ui_ = scene_->CreateObject("UI").AddComponent<GameUIManager>(); }

  GameUIManager* ui_ = nullptr;
};

// The panel router with every panel set, each hidden, with an animation of
// kAnimationSeconds, and reachable by its field's name.
class RouterFixture : public BareRouterFixture {
 protected:
  static constexpr float kAnimationSeconds = 0.3f;

  RouterFixture() {
    Place(ui_->m_Course, "m_Course");
    PlaceLoading(ui_->m_LoadingPanel, "m_LoadingPanel");
    Place(ui_->m_Home, "m_Home");
    Place(ui_->m_Agree, "m_Agree");
    Place(ui_->m_Continue, "m_Continue");
    Place(ui_->m_Purchase, "m_Purchase");
    Place(ui_->m_Pause, "m_Pause");
    Place(ui_->m_GameOver, "m_GameOver");
    Place(ui_->m_Store, "m_Store");
    Place(ui_->m_Grade, "m_Grade");
    PlaceLoading(ui_->m_Loading, "m_Loading");
    Place(ui_->m_Load, "m_Load");
    Place(ui_->m_Pop, "m_Pop");
    Place(ui_->m_Achievement, "m_Achievement");
    Place(ui_->m_gameOverWatch, "m_gameOverWatch");
    Place(ui_->m_levelSelectPanel, "m_levelSelectPanel");
    Place(ui_->m_WinLosePanel, "m_WinLosePanel");
    Place(ui_->m_messageBox, "m_messageBox");
  }

  GameShow& Panel(const std::string& field) { return *panels_.at(field); }
  // How often the panel was refreshed; -1 for the loading panels, which do
  // not count.
  int Refreshes(const std::string& field) {
    const auto* counting = dynamic_cast<const CountingPanel*>(&Panel(field));
    return counting ? counting->refreshes : -1;
  }
  // Opens the panels and lets their entrances end.
  void OpenAndSettle(std::initializer_list<std::string> fields) {
    for (const std::string& field : fields) Panel(field).Open(nullptr, 0);
    Seconds(1);
  }

  std::map<std::string, GameShow*> panels_;

 private:
  template <class T, class Field>
  void PlaceAs(Field& field, const std::string& name) {
    T* panel = MakePanel<T>(name);
    AddMove(*panel, kAnimationSeconds);
    panel->Init();
    field = panel;
    panels_[name] = panel;
  }
  void Place(Ref<GameShow>& field, const std::string& name) { PlaceAs<CountingPanel>(field, name); }
  void PlaceLoading(Ref<LoadingPanel>& field, const std::string& name) { PlaceAs<LoadingPanel>(field, name); }
};

}  // namespace qv::test
