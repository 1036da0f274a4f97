// The coin burst after a video paid coins: the coins under m_CoinImage fly
// one after another to the open panel's coin counter, which counts up.
#include <cstddef>

#include "audio/AudioManager.h"
#include "platform/Engine.h"
#include "platform/tween/Tweens.h"
#include "ui/GameUIManager.h"

namespace {

constexpr qv::Vec2 kGameOverStart{100, 31.8f};
constexpr float kFlightSeconds = 1;
constexpr float kCoinStagger = 0.1f;  // seconds between one coin and the next
constexpr float kLandedScale = 0.5f;

}  // namespace

void GameUIManager::ShowGameOverMoneyAnim(bool isDouble, int num) {
  // Later: with the home panel open, its own count-up and coin icon take the
  // burst (the home panel's coin display); until then it shows nothing.
  if (IsHomeState()) return;
  GameOverPanel* panel = m_GameOver.get();
  if (!panel) return;
  panel->NumAnim(isDouble, num);
  qv::GameObject* coins = m_CoinImage.get();
  qv::GameObject* icon = panel->starMoneyIcon.get();
  if (!coins || !icon) return;
  const qv::Vec2 target = icon->worldPosition();
  qv::Tweens& tweens = engine().tweens();
  for (size_t i = 0; i < coins->childCount(); ++i) {
    qv::GameObject& coin = *coins->Child(i);
    // A burst still flying gives its coins up to this one.
    tweens.Kill(coin);
    coin.SetActive(true);
    coin.SetLocalPosition(kGameOverStart);
    coin.SetLocalScale(1);
    const float delay = static_cast<float>(i) * kCoinStagger;
    tweens.ScaleTo(coin, kLandedScale, kFlightSeconds).SetEase(qv::Ease::InOutCubic).SetDelay(delay);
    const qv::Ref<qv::GameObject> flying(&coin);
    tweens.MoveWorld(coin, target, kFlightSeconds)
        .SetEase(qv::Ease::InOutCubic)
        .SetDelay(delay)
        .OnComplete([flying] {
          if (!flying) return;
          AudioManager::Instance()->PlayMoneyAudio();
          flying->SetActive(false);
          flying->SetLocalPosition(kGameOverStart);
        });
  }
}
