#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/GameOverWatch.h"
#include "ui/GameUIManager.h"
#include "ui/LoadingPanel.h"
#include "unit/ui/PanelFixture.h"

namespace qv::test {

// A panel that writes the Init, Close and Hide calls it gets into a log, as
// "Init m_Home", named by its object, and counts its refreshes.
template <class Base>
class LoggingPanel : public Base {
 public:
  std::vector<std::string>* log = nullptr;
  int refreshes = 0;

  void Refresh() override {
    ++refreshes;
    Base::Refresh();
  }

  void Init() override {
    Note("Init");
    Base::Init();
  }
  void Close(GameShow::Action callBack, float delay) override {
    Note("Close");
    Base::Close(std::move(callBack), delay);
  }
  void Hide() override {
    Note("Hide");
    Base::Hide();
  }

 private:
  void Note(const char* call) {
    if (log) log->push_back(std::string(call) + " " + this->gameObject().name());
  }
};

// The watch panel opens only over the home or game-over screen and drops its
// action and delay; the router's own rules are the same for every panel, so
// the router's tests open and close it as any other.
class RoutedWatch : public GameOverWatch {
 public:
  void Open(Action callBack, float delay) override { GameShow::Open(std::move(callBack), delay); }
  void Close(Action callBack, float delay) override { GameShow::Close(std::move(callBack), delay); }
};

// The class a router test puts behind a field of type P.
template <class P>
struct RoutedPanel {
  using type = P;
};
template <>
struct RoutedPanel<GameOverWatch> {
  using type = RoutedWatch;
};

// The panel router with nothing set.
class BareRouterFixture : public PanelFixture {
 protected:
  BareRouterFixture() { ui_ = scene_->CreateObject("UI").AddComponent<GameUIManager>(); }

  GameUIManager* ui_ = nullptr;
};

// The panel router with every panel set, each hidden, with an animation of
// kAnimationSeconds, and reachable by its field's name. Each panel's object
// is named as its field, and every panel logs its Init, Close and Hide calls
// into calls_ (empty once the fixture is built).
class RouterFixture : public BareRouterFixture {
 protected:
  static constexpr float kAnimationSeconds = 0.3f;

  RouterFixture() {
    Place(ui_->m_Course, "m_Course");
    Place(ui_->m_LoadingPanel, "m_LoadingPanel");
    Place(ui_->m_Home, "m_Home");
    Place(ui_->m_Agree, "m_Agree");
    Place(ui_->m_Continue, "m_Continue");
    Place(ui_->m_Purchase, "m_Purchase");
    Place(ui_->m_Pause, "m_Pause");
    Place(ui_->m_GameOver, "m_GameOver");
    Place(ui_->m_Store, "m_Store");
    Place(ui_->m_Grade, "m_Grade");
    Place(ui_->m_Loading, "m_Loading");
    Place(ui_->m_Load, "m_Load");
    Place(ui_->m_Pop, "m_Pop");
    Place(ui_->m_Achievement, "m_Achievement");
    Place(ui_->m_gameOverWatch, "m_gameOverWatch");
    Place(ui_->m_levelSelectPanel, "m_levelSelectPanel");
    Place(ui_->m_WinLosePanel, "m_WinLosePanel");
    Place(ui_->m_messageBox, "m_messageBox");
    calls_.clear();
  }
  // The panels go before the log they write to.
  ~RouterFixture() override { scene_.reset(); }

  GameShow& Panel(const std::string& field) { return *panels_.at(field); }
  // How often the panel was refreshed.
  int Refreshes(const std::string& field) { return *refreshes_.at(field); }
  // Opens the panels and lets their entrances end.
  void OpenAndSettle(std::initializer_list<std::string> fields) {
    for (const std::string& field : fields) Panel(field).Open(nullptr, 0);
    Seconds(1);
  }

  std::map<std::string, GameShow*> panels_;
  std::map<std::string, const int*> refreshes_;
  std::vector<std::string> calls_;

 private:
  // Each field gets a panel of its own class.
  template <class P>
  void Place(Ref<P>& field, const std::string& name) {
    using Made = LoggingPanel<typename RoutedPanel<P>::type>;
    Made* panel = MakePanel<Made>(name);
    panel->log = &calls_;
    AddMove(*panel, kAnimationSeconds);
    panel->Init();
    field = panel;
    panels_[name] = panel;
    refreshes_[name] = &panel->refreshes;
  }
};

}  // namespace qv::test
