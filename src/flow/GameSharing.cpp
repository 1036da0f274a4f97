// The outward-facing extras: sharing the end-of-game screenshot with the
// challenge, the app store's page for a good rating, mail and leaderboard.
#include "ads/GAEvent.h"
#include "board/GamePlayManager.h"
#include "core/DebugManager.h"
#include "flow/GameManager.h"
#include "platform/Engine.h"
#include "platform/device/Device.h"
#include "skins/ConfigeManager.h"
#include "ui/GameUIManager.h"

namespace {

constexpr const char* kShareSubject = "I challenge you to beat my high score in Quorvex";
constexpr const char* kShareTitle = "Share your high score";
constexpr const char* kShareType = "image/png";

std::string ShareMessage(const std::string& link) {
  return std::string("I challenge you to beat my high score in Quorvex. . Get the Quorvex from the link below. ") +
         "\nCheers\n\n" + link;
}

}  // namespace

void GameManager::GameShare() {
  engine().device().Share({kShareSubject, ShareMessage(m_GameLink), kShareTitle,
                           ConfigeManager::Instance()->WrittenScreenshotPath(), kShareType});
}

void GameManager::ShareScreenshotInAnroid() {
  // The phone's share sheet reaches the picture through the app's file
  // provider: a content address of its own, never the raw path.
  qv::Device& device = engine().device();
  const std::string picture = ConfigeManager::Instance()->WrittenScreenshotPath().string();
  device.CallPlatform("androidx.core.content.FileProvider", "getUriForFile", {device.packageId() + ".fileprovider", picture});
  device.CallPlatform("android.content.Intent", "ACTION_SEND",
                      {"EXTRA_STREAM", "EXTRA_SUBJECT", kShareSubject, "EXTRA_TEXT", ShareMessage(m_GameLink), kShareType});
  device.CallPlatform("android.content.Intent", "createChooser", {kShareTitle});
}

void GameManager::RateGame() {
  if (m_StorePage.empty()) {
    DebugManager::Instance()->LogError("GameManager.RateGame no store page is set");
  } else {
    engine().device().OpenURL(m_StorePage);
  }
  GameUIManager::Instance()->CloseGradlePanel(nullptr, 0);
}

void GameManager::OnClickSendMail() {
  GAEvent& events = *GAEvent::Instance();
  events.GameMail();
  events.EmailTo();
}

void GameManager::GameRank() {
  using State = GamePlayManager::GameState;
  const State state = GamePlayManager::Instance()->State();
  if (state == State::None) GAEvent::Instance()->GameRank();
  if (state == State::Pause) GAEvent::Instance()->Stop_Rank();
  m_OpenRank = true;
}
