#include "data/GameMode.h"
#include "ui/GameUIManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "audio/EffectManager.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "i18n/LocalizationLable.h"
#include "platform/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

void ClosePanel(GameShow* panel, GameUIManager::Action callBack, float delay) {
  if (panel) panel->Close(std::move(callBack), delay);
}

bool IsOpen(const GameShow* panel) { return panel && panel->UIState; }

// The level clock in whole seconds. A clock no level runs (a table's 1e30
// seconds) shows the longest one drawn rather than a number past an int.
std::string ClockText(float seconds) {
  constexpr float kLongestShown = 999999;
  if (!std::isfinite(seconds)) return "0";
  return std::to_string(static_cast<int>(std::clamp(seconds, -kLongestShown, kLongestShown)));
}

// The panel a field of the router holds, seen as the GameShow every panel
// is. The field may hold any panel class derived from GameShow, so a field
// narrowed to its own panel class keeps its row as it is.
template <auto Field>
GameShow* PanelIn(const GameUIManager& ui) {
  return (ui.*Field).get();
}

enum class Covers : bool { no, yes };

// What the router does with one panel. A place is the panel's position in
// the order the operation visits the panels, from 1; kNot leaves the panel
// out of it.
struct PanelRow {
  GameShow* (*panel)(const GameUIManager&);
  int initAt;     // Init starts the panel hidden, in this order
  Covers covers;  // UIState() counts the panel
  int closeAt;    // CloseCurrentPanel closes the panel, in this order
};

constexpr int kNot = 0;

template <auto Field>
constexpr PanelRow Row(int initAt, Covers covers, int closeAt) {
  return {&PanelIn<Field>, initAt, covers, closeAt};
}

// Every panel the router holds, in the fields' order. Both orders are the
// game's: Init runs each panel's own Init one after the other, and the exits
// that CloseCurrentPanel starts end, and run their action, in the order they
// were started when they take equally long. The loading cover and the loading
// dots are left as the scene has them; the cover and the watch panel do not
// cover the board; the message box and the watch panel stay open when the
// current panel closes.
// clang-format off
constexpr PanelRow kPanels[] = {
    //                                      Init  covers       Close
    Row<&GameUIManager::m_Course>(          1,    Covers::yes, 14),
    Row<&GameUIManager::m_LoadingPanel>(    14,   Covers::yes, 15),
    Row<&GameUIManager::m_Home>(            2,    Covers::yes, 7),
    Row<&GameUIManager::m_Agree>(           16,   Covers::yes, 8),
    Row<&GameUIManager::m_Continue>(        3,    Covers::yes, 9),
    Row<&GameUIManager::m_Purchase>(        15,   Covers::yes, 16),
    Row<&GameUIManager::m_Pause>(           4,    Covers::yes, 10),
    Row<&GameUIManager::m_GameOver>(        5,    Covers::yes, 11),
    Row<&GameUIManager::m_Store>(           6,    Covers::yes, 12),
    Row<&GameUIManager::m_Grade>(           7,    Covers::yes, 2),
    Row<&GameUIManager::m_Loading>(         kNot, Covers::no,  4),
    Row<&GameUIManager::m_Load>(            kNot, Covers::yes, 13),
    Row<&GameUIManager::m_Pop>(             8,    Covers::yes, 1),
    Row<&GameUIManager::m_Achievement>(     9,    Covers::yes, 3),
    Row<&GameUIManager::m_gameOverWatch>(   10,   Covers::no,  kNot),
    Row<&GameUIManager::m_levelSelectPanel>(11,   Covers::yes, 6),
    Row<&GameUIManager::m_WinLosePanel>(    13,   Covers::yes, 5),
    Row<&GameUIManager::m_messageBox>(      12,   Covers::yes, kNot),
};
// clang-format on

template <int PanelRow::*Place>
constexpr size_t CountPlaced() {
  size_t placed = 0;
  for (const PanelRow& row : kPanels) placed += row.*Place == kNot ? 0 : 1;
  return placed;
}

// The rows an operation visits, in its order. The places of the rows in it
// must be 1 to their count, each once; anything else fails to compile.
template <int PanelRow::*Place>
constexpr std::array<const PanelRow*, CountPlaced<Place>()> InOrder() {
  std::array<const PanelRow*, CountPlaced<Place>()> order{};
  for (const PanelRow& row : kPanels) {
    const int at = row.*Place;
    if (at == kNot) continue;
    if (at < 1 || static_cast<size_t>(at) > order.size() || order[static_cast<size_t>(at - 1)]) {
      throw "a place is missing, repeated or out of range";
    }
    order[static_cast<size_t>(at - 1)] = &row;
  }
  return order;
}

constexpr auto kInitOrder = InOrder<&PanelRow::initAt>();
constexpr auto kCloseOrder = InOrder<&PanelRow::closeAt>();

bool CoversTheBoard(const GameUIManager& ui, const GameShow* panel) {
  return std::any_of(std::begin(kPanels), std::end(kPanels),
                     [&ui, panel](const PanelRow& row) { return row.covers == Covers::yes && row.panel(ui) == panel; });
}

// A panel that covers the board ends the fireworks playing over the board,
// which would otherwise draw over the panel; fireworks started once it is
// open (a won level's, over its banner) play on.
void OpenPanel(const GameUIManager& ui, GameShow* panel, GameUIManager::Action callBack, float delay) {
  if (!panel) return;
  if (CoversTheBoard(ui, panel)) EffectManager::Instance()->StopFireworksDisplay();
  panel->Open(std::move(callBack), delay);
}

// How the system prompt is laid out for a kind.
struct PromptLayout {
  float height;
  int fontSize;
  bool decoration;    // the text's first child
  const char* words;  // the key of the text's label in the text sheet
};

std::optional<PromptLayout> LayoutFor(GameUIManager::ESystemType type) {
  switch (type) {
    case GameUIManager::ESystemType::coming:
      return PromptLayout{150, 45, false, "prompt.coming"};
    case GameUIManager::ESystemType::SkinNotEnough:
      return PromptLayout{150, 45, false, "prompt.not_enough_coins"};
    case GameUIManager::ESystemType::LevelUnlockNotEnough:
      return PromptLayout{430, 34, true, "prompt.not_enough_coins"};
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
  for (const PanelRow* row : kInitOrder) {
    if (GameShow* panel = row->panel(*this)) panel->Init();
  }
}

void GameUIManager::OpenHomePanel(Action callBack, float delay) {
  OpenPanel(*this, m_Home.get(), std::move(callBack), delay);
  ClosePanel(m_gameOverWatch.get(), nullptr, 0);
}

void GameUIManager::OpenGameOverPanel(Action callBack, float delay) {
  OpenPanel(*this, m_GameOver.get(), std::move(callBack), delay);
  ClosePanel(m_gameOverWatch.get(), nullptr, 0);
}

void GameUIManager::OpenPasuePanel(Action callBack, float delay) {
  OpenPanel(*this, m_Pause.get(), std::move(callBack), delay);
}

void GameUIManager::OpenContinuePanel(Action callBack, float delay) {
  OpenPanel(*this, m_Continue.get(), std::move(callBack), delay);
}

void GameUIManager::OpenPopPanel(Action callBack, float delay) {
  OpenPanel(*this, m_Pop.get(), std::move(callBack), delay);
}

void GameUIManager::OpenWinLosePanel(Action callBack, float delay) {
  OpenPanel(*this, m_WinLosePanel.get(), std::move(callBack), delay);
}

void GameUIManager::OpenAchievementPanel(Action callBack, float delay) {
  OpenPanel(*this, m_Achievement.get(), std::move(callBack), delay);
}

void GameUIManager::SetAchievementText(const std::string& text, int value) {
  if (AchievementPanel* panel = m_Achievement.get()) panel->SetText(text, value);
}

void GameUIManager::TimerState(bool state) {
  if (ContinuePanel* panel = m_Continue.get()) panel->TimerState(state);
}

void GameUIManager::OpenGameOverWatch(Action callBack, float delay) {
  OpenPanel(*this, m_gameOverWatch.get(), std::move(callBack), delay);
}

void GameUIManager::CloseGameOverWatch(Action callBack, float delay) {
  ClosePanel(m_gameOverWatch.get(), std::move(callBack), delay);
}

void GameUIManager::OpenLevelSelectPanel(Action callBack, float delay) {
  OpenPanel(*this, m_levelSelectPanel.get(), std::move(callBack), delay);
}

void GameUIManager::OpenStorePanel(Action callBack, float delay) {
  OpenPanel(*this, m_Store.get(), std::move(callBack), delay);
}

void GameUIManager::CloseStorePanel(Action callBack, float delay) {
  ClosePanel(m_Store.get(), std::move(callBack), delay);
}

void GameUIManager::OpenPurchasePanel(Action callBack, float delay) {
  OpenPanel(*this, m_Purchase.get(), std::move(callBack), delay);
}

void GameUIManager::OpenGradlePanel(Action callBack, float delay) {
  OpenPanel(*this, m_Grade.get(), std::move(callBack), delay);
}

void GameUIManager::CloseGradlePanel(Action callBack, float delay) {
  ClosePanel(m_Grade.get(), std::move(callBack), delay);
}

void GameUIManager::OpenAgreement(Action callBack, float delay) {
  OpenPanel(*this, m_Agree.get(), std::move(callBack), delay);
}

void GameUIManager::OpenLoadingPanelNew(Action callBack, float delay) {
  OpenPanel(*this, m_LoadingPanel.get(), std::move(callBack), delay);
}

void GameUIManager::ShowLoading(Action callBack, float delay) {
  if (LoadingPanel* cover = m_Loading.get()) cover->Show(std::move(callBack), delay);
}

void GameUIManager::ShowLoad(Action openAction, Action closeAction) {
  if (LoadPanel* dots = m_Load.get()) dots->Show(std::move(openAction), std::move(closeAction));
}

void GameUIManager::OpenMessageBox(MessageBox::EMessageType type) {
  MessageBox* box = m_messageBox.get();
  if (!box) return;
  box->InitMessageType(type);
  OpenPanel(*this, box, nullptr, 0);
}

void GameUIManager::ShowCourseFinger() {
  GamePlayManager::Instance()->HideHitTextTweener();
  if (Course* course = m_Course.get()) course->Play();
}

void GameUIManager::ShowCourseResult(int id) {
  if (Course* course = m_Course.get()) course->ShowResult(id);
}

void GameUIManager::ShowLevelOneCourse() {
  GamePlayManager::Instance()->GamePause();
  if (Course* course = m_Course.get()) course->ShowLevelOneCourse();
}

void GameUIManager::StopCourse() {
  MessageBox::HaveOpen = 2;
  if (Course* course = m_Course.get()) course->Stop();
}

void GameUIManager::UnlockSkin(SkinType type) {
  for (GameShow* panel : {m_Store.get(), static_cast<GameShow*>(m_Home.get()), static_cast<GameShow*>(m_GameOver.get())}) {
    if (panel) panel->UnlockSkin(type);
  }
}

bool GameUIManager::UIState() const {
  return std::any_of(std::begin(kPanels), std::end(kPanels),
                     [this](const PanelRow& row) { return row.covers == Covers::yes && IsOpen(row.panel(*this)); });
}

bool GameUIManager::PanelLeaving() const {
  return std::any_of(std::begin(kPanels), std::end(kPanels), [this](const PanelRow& row) {
    const GameShow* panel = row.panel(*this);
    return row.covers == Covers::yes && panel && !panel->PointerOpen();
  });
}

bool GameUIManager::ISMessagePanel() const { return IsOpen(m_messageBox.get()); }

bool GameUIManager::ISPopOpen() const { return IsOpen(m_Pop.get()); }

bool GameUIManager::IsHomeOrGmaeOver() const { return IsOpen(m_GameOver.get()) || IsOpen(m_Home.get()); }

bool GameUIManager::IsHomeState() const { return IsOpen(m_Home.get()); }

std::vector<const GameShow*> GameUIManager::OpenPanels() const {
  std::vector<const GameShow*> open;
  for (const PanelRow& row : kPanels) {
    if (const GameShow* panel = row.panel(*this); IsOpen(panel)) open.push_back(panel);
  }
  return open;
}

void GameUIManager::CloseCurrentPanel(Action callBack, float delay) {
  for (const PanelRow* row : kCloseOrder) {
    GameShow* panel = row->panel(*this);
    if (IsOpen(panel)) panel->Close(callBack, delay);
  }
  // The tutorial's finger is up without its overlay counting as open; it
  // goes with the screen too (a resumed guided shot puts it back).
  if (Course* course = m_Course.get(); course && course->FingerOnly()) course->Stop();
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
      // The words come from the text's label, which says what this kind of
      // prompt is about; a prompt already up would not put them back itself.
      if (auto* label = text->gameObject().GetComponent<LocalizationLable>()) {
        label->key = layout->words;
        label->Refresh();
      }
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
  display->text = ClockText(GamePlayManager::Instance()->m_gameTime);
}
