#include "data/GameMode.h"
#include "ui/GameUIManager.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "platform/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

void OpenPanel(GameShow* panel, GameUIManager::Action callBack, float dealy) {
  if (panel) panel->Open(std::move(callBack), dealy);
}

void ClosePanel(GameShow* panel, GameUIManager::Action callBack, float dealy) {
  if (panel) panel->Close(std::move(callBack), dealy);
}

bool IsOpen(const GameShow* panel) { return panel && panel->UIState; }

// How the system prompt is laid out for a kind.
struct PromptLayout {
  float height;
  int fontSize;
  bool decoration;  // the text's first child
};

std::optional<PromptLayout> LayoutFor(GameUIManager::ESystemType type) {
  switch (type) {
    case GameUIManager::ESystemType::coming:
    case GameUIManager::ESystemType::SkinNotEnough:
      return PromptLayout{150, 45, false};
    case GameUIManager::ESystemType::LevelUnlockNotEnough:
      return PromptLayout{430, 34, true};
  }
  return std::nullopt;
}

constexpr float kPromptGrowSeconds = 0.2f;
constexpr float kPromptHoldSeconds = 1.5f;

constexpr float kBannerMoveSeconds = 0.5f;
constexpr float kBannerHoldSeconds = 1.5f;
constexpr float kBannerScale = 2.5f;
constexpr qv::Vec2 kBannerShownAt{160, -400};

}  // namespace

void GameUIManager::Init() {
  const std::array<GameShow*, 16> panels{
      m_Course.get(),       m_Home.get(),          m_Continue.get(),         m_Pause.get(),
      m_GameOver.get(),     m_Store.get(),         m_Grade.get(),            m_Pop.get(),
      m_Achievement.get(),  m_gameOverWatch.get(), m_levelSelectPanel.get(), m_messageBox.get(),
      m_WinLosePanel.get(), m_LoadingPanel.get(),  m_Purchase.get(),         m_Agree.get()};
  for (GameShow* panel : panels) {
    if (panel) panel->Init();
  }
}

void GameUIManager::OpenHomePanel(Action callBack, float dealy) {
  OpenPanel(m_Home.get(), std::move(callBack), dealy);
  ClosePanel(m_gameOverWatch.get(), nullptr, 0);
}

void GameUIManager::OpenGameOverPanel(Action callBack, float dealy) {
  OpenPanel(m_GameOver.get(), std::move(callBack), dealy);
  ClosePanel(m_gameOverWatch.get(), nullptr, 0);
}

void GameUIManager::OpenPasuePanel(Action callBack, float dealy) { OpenPanel(m_Pause.get(), std::move(callBack), dealy); }

void GameUIManager::OpenContinuePanel(Action callBack, float dealy) {
  OpenPanel(m_Continue.get(), std::move(callBack), dealy);
}

void GameUIManager::OpenPopPanel(Action callBack, float dealy) { OpenPanel(m_Pop.get(), std::move(callBack), dealy); }

void GameUIManager::OpenWinLosePanel(Action callBack, float dealy) {
  OpenPanel(m_WinLosePanel.get(), std::move(callBack), dealy);
}

void GameUIManager::OpenAchievementPanel(Action callBack, float dealy) {
  OpenPanel(m_Achievement.get(), std::move(callBack), dealy);
}

void GameUIManager::OpenGameOverWatch(Action callBack, float dealy) {
  OpenPanel(m_gameOverWatch.get(), std::move(callBack), dealy);
}

void GameUIManager::CloseGameOverWatch(Action callBack, float dealy) {
  ClosePanel(m_gameOverWatch.get(), std::move(callBack), dealy);
}

void GameUIManager::OpenLevelSelectPanel(Action callBack, float dealy) {
  OpenPanel(m_levelSelectPanel.get(), std::move(callBack), dealy);
}

void GameUIManager::OpenStorePanel(Action callBack, float dealy) { OpenPanel(m_Store.get(), std::move(callBack), dealy); }

void GameUIManager::CloseStorePanel(Action callBack, float dealy) {
  ClosePanel(m_Store.get(), std::move(callBack), dealy);
}

void GameUIManager::OpenPurchasePanel(Action callBack, float dealy) {
  OpenPanel(m_Purchase.get(), std::move(callBack), dealy);
}

void GameUIManager::OpenGradlePanel(Action callBack, float dealy) { OpenPanel(m_Grade.get(), std::move(callBack), dealy); }

void GameUIManager::CloseGradlePanel(Action callBack, float dealy) {
  ClosePanel(m_Grade.get(), std::move(callBack), dealy);
}

void GameUIManager::OpenAgreement(Action callBack, float dealy) { OpenPanel(m_Agree.get(), std::move(callBack), dealy); }

void GameUIManager::OpenLoadingPanelNew(Action callBack, float dealy) {
  OpenPanel(m_LoadingPanel.get(), std::move(callBack), dealy);
}

void GameUIManager::ShowLoading(Action callBack, float dealy) {
  if (LoadingPanel* cover = m_Loading.get()) cover->Show(std::move(callBack), dealy);
}

void GameUIManager::UnlockSkin(SkinType type) {
  for (GameShow* panel : {m_Store.get(), m_Home.get(), m_GameOver.get()}) {
    if (panel) panel->UnlockSkin(type);
  }
}

bool GameUIManager::UIState() const {
  const std::array<const GameShow*, 16> covering{
      m_Home.get(),         m_Agree.get(),       m_Continue.get(),         m_Pause.get(),
      m_GameOver.get(),     m_Grade.get(),       m_Load.get(),             m_Pop.get(),
      m_Store.get(),        m_Achievement.get(), m_levelSelectPanel.get(), m_messageBox.get(),
      m_WinLosePanel.get(), m_Course.get(),      m_LoadingPanel.get(),     m_Purchase.get()};
  for (const GameShow* panel : covering) {
    if (IsOpen(panel)) return true;
  }
  return false;
}

bool GameUIManager::ISMessagePanel() const { return IsOpen(m_messageBox.get()); }

bool GameUIManager::ISPopOpen() const { return IsOpen(m_Pop.get()); }

bool GameUIManager::IsHomeOrGmaeOver() const { return IsOpen(m_GameOver.get()) || IsOpen(m_Home.get()); }

bool GameUIManager::IsHomeState() const { return IsOpen(m_Home.get()); }

void GameUIManager::CloseCurrentPanel(Action callBack, float dealy) {
  const std::array<GameShow*, 16> closing{
      m_Pop.get(),          m_Grade.get(),            m_Achievement.get(), m_Loading.get(),
      m_WinLosePanel.get(), m_levelSelectPanel.get(), m_Home.get(),        m_Agree.get(),
      m_Continue.get(),     m_Pause.get(),            m_GameOver.get(),    m_Store.get(),
      m_Load.get(),         m_Course.get(),           m_LoadingPanel.get(), m_Purchase.get()};
  for (GameShow* panel : closing) {
    if (IsOpen(panel)) panel->Close(callBack, dealy);
  }
}

void GameUIManager::RefreshCurrentPanel() {
  if (IsOpen(m_Home.get())) {
    m_Home->Refresh();
  } else if (IsOpen(m_GameOver.get())) {
    m_GameOver->Refresh();
  }
}

void GameUIManager::SystemTips(ESystemType type) {
  if (const std::optional<PromptLayout> layout = LayoutFor(type)) {
    if (m_systemPrompt) {
      if (auto* rect = m_systemPrompt->GetComponent<qv::RectTransform>()) rect->size.y = layout->height;
    }
    if (qv::Text* text = m_PromptText.get()) {
      text->text.clear();
      text->fontSize = layout->fontSize;
      if (qv::GameObject* decoration = text->gameObject().Child(0)) decoration->SetActive(layout->decoration);
    }
  }
  ShowSystemPrompt();
}

void GameUIManager::ShowSystemPrompt() {
  qv::GameObject* prompt = m_systemPrompt.get();
  if (!prompt) return;
  qv::Tweens& tweens = engine().tweens();
  prompt->SetActive(true);
  tweens.Kill(*prompt);
  prompt->SetLocalScale(0);
  const qv::Ref<qv::GameObject> shown(prompt);
  tweens.ScaleTo(*prompt, 1, kPromptGrowSeconds).OnComplete([&tweens, shown] {
    if (!shown) return;
    tweens.ScaleTo(*shown, 0, kPromptGrowSeconds).SetDelay(kPromptHoldSeconds).OnComplete([shown] {
      if (shown) shown->SetActive(false);
    });
  });
}

void GameUIManager::ShowMissionUI(Action callBack) {
  GamePlayManager::Instance()->GameStateToLevelAnim();
  qv::Image* image = m_MissionRoot ? m_MissionRoot->GetComponentInChildren<qv::Image>() : nullptr;
  if (!image) {
    // Nothing to show (a hard game hides the mission displays): the game
    // starts at once rather than waiting in the banner's state for ever.
    if (callBack) callBack();
    return;
  }
  qv::Tweens& tweens = engine().tweens();
  const qv::Ref<qv::GameObject> banner(&image->gameObject());
  tweens.MoveLocal(*banner, kBannerShownAt, kBannerMoveSeconds);
  tweens.ScaleTo(*banner, kBannerScale, kBannerMoveSeconds)
      .OnComplete([&tweens, banner, callBack = std::move(callBack)] {
        if (!banner) return;
        tweens.ScaleTo(*banner, banner->localScale(), kBannerHoldSeconds).OnComplete([&tweens, banner, callBack] {
          if (!banner) return;
          tweens.MoveLocal(*banner, {0, 0}, kBannerMoveSeconds);
          tweens.ScaleTo(*banner, 1, kBannerMoveSeconds).OnComplete(callBack);
        });
      });
}

void GameUIManager::OnFrame() {
  qv::Text* display = m_gameTime.get();
  if (!display || GameDataManager::Instance()->m_GameMode != kLevelMode) return;
  display->text = std::to_string(static_cast<int>(GamePlayManager::Instance()->m_gameTime));
}
