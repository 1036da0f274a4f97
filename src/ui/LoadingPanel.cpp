#include "ui/LoadingPanel.h"

#include <string>
#include <utility>

#include "board/GamePlayManager.h"
#include "core/GameManager.h"
#include "platform/Engine.h"

namespace {

constexpr float kFullBar = 100;

// The bar's value in whole percent, rounded down, so "100%" shows only once
// the bar is full.
std::string PercentText(float value) { return std::to_string(static_cast<int>(value)) + "%"; }

}  // namespace

void LoadingPanel::Open(Action callBack, float dealy) {
  GameShow::Open(std::move(callBack), dealy);
  GamePlayManager::Instance()->SetEnabled(false);
}

void LoadingPanel::Close(Action callBack, float dealy) {
  GameShow::Close(std::move(callBack), dealy);
  GamePlayManager::Instance()->SetEnabled(true);
}

void LoadingPanel::Show(Action callBack, float /*dealy*/) {
  m_Cover = true;
  Open(nullptr, 0);
  engine().routines.After(m_ShowTime, [this, callBack = std::move(callBack)] { Close(callBack, 0); }, this);
}

void LoadingPanel::OnFrame() {
  m_Time += engine().clock.deltaTime() * m_LoadingSpeed;
  float shown = m_Time;
  if (qv::Slider* slider = m_Slider.get()) {
    slider->SetValue(m_Time);
    shown = slider->value();
  }
  if (qv::Text* rate = m_RateText.get()) rate->text = PercentText(shown);
  // Only while the panel still counts as open: its exit takes frames, and
  // the game flow must hear of the end of loading once.
  if (m_Time > kFullBar && UIState && !m_Cover) {
    Close(nullptr, 0);
    GameManager::Instance()->isLoaded = true;
  }
}
