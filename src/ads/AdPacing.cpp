// The pacing of interstitial placements: how long a placement waits after
// the last interstitial of its kind, and which callback runs when.
#include <utility>

#include "ads/GAEvent.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "platform/Engine.h"

namespace {

// Wall-clock seconds measure the time since an interstitial closed; EngineTime serves only for the
// due time.
int64_t NowSeconds() {
  qv::Scene* scene = qv::Scene::Current();
  return scene ? scene->engine().wallClock.NowEpochSeconds() : 0;
}

}  // namespace

void GAEvent::OnFirstFrame() {
  // The intervals start at 0: until an interstitial has shown, nothing waits.
  m_PauseInterval = 0;
  m_ResumeInterval = 0;
  m_PauseDate = NowSeconds();
  m_ResumeDate = m_PauseDate;
}

// Works out when the placement is due, then keeps the no-ad callback if ads are off, or handles
// the analytics callback if they are on. Callbacks that are kept wait for OnFrame.
void GAEvent::FetchAndShowBigAD(EAdName ADType, Action action, Action gaevent, Action noad) {
  float delay = 0;
  switch (ADType) {
    case EAdName::resume:
      // With an interval of 15 and a close 4 s ago, 11 s remain; after 20 s the result is -5 and
      // nothing waits.
      delay = m_ResumeInterval - static_cast<float>(NowSeconds() - m_ResumeDate);
      m_StartFetchTime = EngineTime() + delay;
      break;
    case EAdName::pause:
      delay = m_PauseInterval - static_cast<float>(NowSeconds() - m_PauseDate);
      m_StartFetchTime = EngineTime() + delay;
      break;
    case EAdName::open:
    case EAdName::end:
      m_StartFetchTime = EngineTime();
      break;
    default:
      // Not a placement: no delay, and the due time stays the previous one.
      DebugManager::Instance()->Log(std::string("GAEvent.FetchAndShowBigAD error ADType") + AdName(ADType));
      break;
  }
  if (!GameDataManager::Instance()->m_AD) {
    // Runs from OnFrame once the due time is reached, so the remaining interval delays it too.
    m_NoadCallBack = std::move(noad);
    return;
  }
  m_ShowAdCallBack = std::move(action);
  if (delay > 0) {
    m_adName = ADType;
    m_FetchAd = true;
    m_GaEventCallBack = std::move(gaevent);
    return;
  }
  // Drops an earlier placement's waiting callback, which OnFrame would otherwise run once
  // m_FetchAd is set below.
  m_GaEventCallBack = nullptr;
  if (gaevent) gaevent();
  m_FetchAd = true;
  m_adName = ADType;
}

void GAEvent::ShowOpenAd(Action action, Action gaevent, Action noad) {
  FetchAndShowBigAD(EAdName::open, std::move(action), std::move(gaevent), std::move(noad));
}
void GAEvent::ShowResumeAd(Action action, Action gaevent, Action noad) {
  FetchAndShowBigAD(EAdName::resume, std::move(action), std::move(gaevent), std::move(noad));
}
void GAEvent::ShowPauseAd(Action action, Action gaevent, Action noad) {
  FetchAndShowBigAD(EAdName::pause, std::move(action), std::move(gaevent), std::move(noad));
}
void GAEvent::ShowBigEndAd(Action action, Action gaevent, Action noad) {
  FetchAndShowBigAD(EAdName::end, std::move(action), std::move(gaevent), std::move(noad));
}

void GAEvent::StopFetchAd() {
  // The callback stays stored, but OnFrame skips it while this is false; the next placement with
  // ads on replaces or clears it.
  m_FetchAd = false;
  m_adName = EAdName::unknow;
}

void GAEvent::ShowBigAd(EAdName ad) {
  DebugManager::Instance()->Log(std::string("播放bigad") + AdName(ad));
  if (ad == EAdName::pause) {
    m_PauseInterval = 20;
    m_Pause = true;
  } else if (ad == EAdName::resume) {
    // Counted from m_PauseDate, which a resume interstitial does not move: if that date is 30 s
    // old, 5 s remain.
    m_PauseInterval = 35;
    m_ResumeInterval = 15;
    m_Resume = true;
  }
}

// The flags come from ShowBigAd, which sets none for open or end, so closing one of those restarts
// no timer.
void GAEvent::ResetTimer() {
  if (m_Resume) {
    m_ResumeDate = NowSeconds();
    m_Resume = false;
  }
  if (m_Pause) {
    m_PauseDate = NowSeconds();
    m_Pause = false;
  }
}

void GAEvent::OnFrame() {
  if (!m_GaEventCallBack && !m_NoadCallBack) return;
  // One due time serves both callbacks, and a newer placement moves it for whatever still waits.
  if (EngineTime() < m_StartFetchTime) return;
  // Taken before they run: a callback may ask for the next placement.
  if (m_FetchAd && m_GaEventCallBack) std::exchange(m_GaEventCallBack, nullptr)();
  if (m_NoadCallBack) std::exchange(m_NoadCallBack, nullptr)();
}
