#include "ui/LoadingPanel.h"

#include <string>
#include <utility>

#include "board/GamePlayManager.h"
#include "platform/Engine.h"
#include "ui/GameUIManager.h"

namespace {

constexpr float kFullBar = 100;
// The start-up bar fills in two seconds unless the scene sets its own pace.
constexpr float kDefaultLoadingSpeed = 50;

// The bar's value in whole percent, rounded down, so "100%" shows only once
// the bar is full.
std::string PercentText(float value) { return std::to_string(static_cast<int>(value)) + "%"; }

}  // namespace

bool LoadingPanel::IsStartupBar() const {
  const GameUIManager* router = GameUIManager::Instance();
  return router && router->m_LoadingPanel.get() == this;
}

void LoadingPanel::Open(Action callBack, float delay) {
  if (!IsStartupBar()) {
    if (qv::Slider* slider = m_Slider.get()) slider->gameObject().SetActive(false);
    if (qv::Text* rate = m_RateText.get()) rate->gameObject().SetActive(false);
  }
  GameShow::Open(std::move(callBack), delay);
  GamePlayManager::Instance()->SetEnabled(false);
}

void LoadingPanel::Close(Action callBack, float delay) {
  GameShow::Close(std::move(callBack), delay);
  GamePlayManager::Instance()->SetEnabled(true);
}

void LoadingPanel::Show(Action callBack, float /*delay*/) {
  Open(nullptr, 0);
  engine().routines.After(m_ShowTime, [this, callBack = std::move(callBack)] { Close(callBack, 0); }, this);
}

void LoadingPanel::OnFrame() {
  if (!IsStartupBar()) return;
  const float speed = m_LoadingSpeed > 0 ? m_LoadingSpeed : kDefaultLoadingSpeed;
  m_Time += engine().clock.deltaTime() * speed;
  float shown = m_Time;
  if (qv::Slider* slider = m_Slider.get()) {
    slider->SetValue(m_Time);
    shown = slider->value();
  }
  if (qv::Text* rate = m_RateText.get()) rate->text = PercentText(shown);
  // Only while the panel still counts as open: its exit takes frames. A bar
  // reopened later is already full: it closes again without a second report.
  if (m_Time > kFullBar && UIState) {
    Close(nullptr, 0);
    if (!std::exchange(m_ReportedLoaded, true)) GameUIManager::Instance()->Flow().LoadFinished();
  }
}
