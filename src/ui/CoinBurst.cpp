// The coin burst after a video paid coins: the coins under m_CoinImage fly
// one after another to the open panel's coin counter, the home panel's when
// it is open and otherwise the game-over panel's, which counts up.
#include <cstddef>
#include <optional>

#include "audio/AudioManager.h"
#include "platform/Engine.h"
#include "platform/tween/Tweens.h"
#include "ui/GameUIManager.h"

namespace {

constexpr qv::Vec2 kHomeStart{100, 56.9f};
constexpr qv::Vec2 kGameOverStart{100, 31.8f};
constexpr float kFlightSeconds = 1;
constexpr float kCoinStagger = 0.1f;  // seconds between one coin and the next
constexpr float kLandedScale = 0.5f;

}  // namespace

void GameUIManager::ShowGameOverMoneyAnim(bool isDouble, int num) {
  const bool home = IsHomeState();
  std::optional<qv::Vec2> target;
  if (home) {
    m_Home->NumAnim(num);
    if (m_Home->m_coin) target = m_Home->GetCoinPos();
  } else if (GameOverPanel* panel = m_GameOver.get()) {
    panel->NumAnim(isDouble, num);
    if (panel->starMoneyIcon) target = panel->starMoneyIcon->worldPosition();
  }
  qv::GameObject* coins = m_CoinImage.get();
  if (!coins || !target) return;
  const qv::Vec2 start = home ? kHomeStart : kGameOverStart;
  qv::Tweens& tweens = engine().tweens();
  for (size_t i = 0; i < coins->childCount(); ++i) {
    qv::GameObject& coin = *coins->Child(i);
    // A burst still flying gives its coins up to this one.
    tweens.Kill(coin);
    coin.SetActive(true);
    coin.SetLocalPosition(start);
    coin.SetLocalScale(1);
    const float delay = static_cast<float>(i) * kCoinStagger;
    tweens.ScaleTo(coin, kLandedScale, kFlightSeconds).SetEase(qv::Ease::InOutCubic).SetDelay(delay);
    const qv::Ref<qv::GameObject> flying(&coin);
    tweens.MoveWorld(coin, *target, kFlightSeconds)
        .SetEase(qv::Ease::InOutCubic)
        .SetDelay(delay)
        .OnComplete([flying, start] {
          if (!flying) return;
          AudioManager::Instance()->PlayMoneyAudio();
          flying->SetActive(false);
          flying->SetLocalPosition(start);
        });
  }
}
