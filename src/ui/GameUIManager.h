#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "skins/SkinType.h"
#include "ui/AchievementPanel.h"
#include "ui/Agreement.h"
#include "ui/ContinuePanel.h"
#include "ui/Course.h"
#include "ui/GameFlow.h"
#include "ui/GameOverPanel.h"
#include "ui/GameOverWatch.h"
#include "ui/GameShow.h"
#include "ui/GradePanel.h"
#include "ui/HomePanel.h"
#include "ui/LevelSelectPanel.h"
#include "ui/LoadPanel.h"
#include "ui/LoadingPanel.h"
#include "ui/MessageBox.h"
#include "ui/PausePanel.h"
#include "ui/PopPanel.h"
#include "ui/WinLosePanel.h"

// The one way the game flow and the board reach the interface: it owns a
// reference to every panel, starts them hidden, opens and closes them on
// request and tells whether any of them covers the board. There is no panel
// stack: a panel is open while its UIState is true, and closing the current
// panel closes every open one. It also owns the system prompt, the mission
// banner and the level-mode time display.
//
// A panel the scene does not set is never an error: operations on it do
// nothing and the queries count it as closed.
class GameUIManager : public Toolkit::MonoSingleton<GameUIManager> {
 public:
  using Action = std::function<void()>;

  enum class ESystemType : int32_t { coming = 0, SkinNotEnough = 1, LevelUnlockNotEnough = 2 };

  // Later: the fields still typed GameShow narrow to their own classes as
  // those panels are built. Which panels Init starts hidden, UIState counts and
  // CloseCurrentPanel closes, and in what order, is one table of these
  // fields in GameUIManager.cpp, one row per panel; a row reaches its field
  // through a template, so a narrowed field keeps its row as it is.
  qv::Ref<Course> m_Course;
  qv::Ref<LoadingPanel> m_LoadingPanel;  // the start-up loading bar
  qv::Ref<HomePanel> m_Home;
  qv::Ref<Agreement> m_Agree;
  qv::Ref<ContinuePanel> m_Continue;
  qv::Ref<GameShow> m_Purchase;
  qv::Ref<PausePanel> m_Pause;
  qv::Ref<GameOverPanel> m_GameOver;
  qv::Ref<GameShow> m_Store;
  qv::Ref<GradePanel> m_Grade;
  qv::Ref<LoadingPanel> m_Loading;  // the short loading cover
  qv::Ref<LoadPanel> m_Load;
  qv::Ref<PopPanel> m_Pop;
  qv::Ref<AchievementPanel> m_Achievement;
  qv::Ref<GameOverWatch> m_gameOverWatch;
  qv::Ref<LevelSelectPanel> m_levelSelectPanel;
  qv::Ref<WinLosePanel> m_WinLosePanel;
  qv::Ref<MessageBox> m_messageBox;
  qv::Ref<qv::GameObject> m_systemPrompt;
  qv::Ref<qv::Text> m_PromptText;  // its first child is shown for one prompt kind only
  qv::Ref<qv::GameObject> m_CoinImage;
  qv::Ref<qv::Text> m_gameTime;
  qv::Ref<qv::GameObject> m_MissionRoot;

  // Starts the panels hidden; the cover and the loading dots are left as
  // the scene has them.
  void Init() override;
  // The game flow the panels' buttons reach; the stand-in that reports each
  // call as an error until the flow installs its own at start-up.
  void SetFlow(GameFlow* flow) { m_Flow = flow; }
  GameFlow& Flow() const { return m_Flow ? *m_Flow : GameFlow::Missing(); }

  void OpenHomePanel(Action callBack, float delay);
  void OpenGameOverPanel(Action callBack, float delay);
  void OpenPasuePanel(Action callBack, float delay);
  void OpenContinuePanel(Action callBack, float delay);
  void OpenPopPanel(Action callBack, float delay);
  void OpenWinLosePanel(Action callBack, float delay);
  void OpenAchievementPanel(Action callBack, float delay);
  void SetAchievementText(const std::string& text, int value);
  // Pauses (false) or resumes (true) the continue countdown.
  void TimerState(bool state);
  // After a video paid coins: the coin burst to the home or game-over panel's
  // coin counter, which counts up. Each child of m_CoinImage is a coin.
  void ShowGameOverMoneyAnim(bool isDouble, int num);
  void OpenGameOverWatch(Action callBack, float delay);
  void CloseGameOverWatch(Action callBack, float delay);
  void OpenLevelSelectPanel(Action callBack, float delay);
  void OpenStorePanel(Action callBack, float delay);
  void CloseStorePanel(Action callBack, float delay);
  void OpenPurchasePanel(Action callBack, float delay);
  void OpenGradlePanel(Action callBack, float delay);
  void CloseGradlePanel(Action callBack, float delay);
  void OpenAgreement(Action callBack, float delay);
  void OpenLoadingPanelNew(Action callBack, float delay);
  // Puts up the loading cover; the action runs once it has gone again.
  void ShowLoading(Action callBack, float delay);
  // Runs the loading dots: the open action when their time is up, the close
  // action once they have gone.
  void ShowLoad(Action openAction, Action closeAction);
  void OpenMessageBox(MessageBox::EMessageType type);
  // The tutorial's finger takes the place of the board's hint.
  void ShowCourseFinger();
  // The tutorial overlay's result step for the id (see Course::ShowResult).
  void ShowCourseResult(int id);
  // The board pauses under the level-mode help tour.
  void ShowLevelOneCourse();
  // After a skin was bought: the store, home and game-over panels refresh.
  void UnlockSkin(SkinType type);
  // The skin itself is applied by the game flow; nothing to do here.
  void UseSkin(SkinType /*type*/) {}
  void CloseWatchBtn() {}

  // The tutorial hand goes away once the player presses or the tutorial is
  // done; the level-one help no longer leads into it.
  void StopCourse();

  // Some panel covers the board (the cover and the watch panel do not count).
  bool UIState() const;
  // A panel that covers the board is still sliding out (UIState is already
  // false for it): it takes no pointer, and neither does the board behind it.
  bool PanelLeaving() const;
  bool ISMessagePanel() const;
  bool ISPopOpen() const;
  bool IsHomeOrGmaeOver() const;
  bool IsHomeState() const;
  // Every open panel (UIState true), the cover and the watch panel included,
  // in the order of the fields above.
  std::vector<const GameShow*> OpenPanels() const;

  // Closes every open panel except the message box and the watch panel; the
  // action runs once for each panel closed. The tutorial's finger goes too.
  void CloseCurrentPanel(Action callBack, float delay);
  // Refreshes the home panel when it is open, otherwise the game-over panel.
  void RefreshCurrentPanel();

  // The small tip that pops up and goes away by itself, sized for its kind.
  void SystemTips(ESystemType type);
  void ShowSystemPrompt();
  // The mission banner played before a hard or level game; the action runs
  // when it has settled back.
  void ShowMissionUI(Action callBack);

  // Buttons outside the panels' own: the game-over panel's next level (the
  // board rebuilt for the level after this one) and the continue panel's
  // picture (only reported).
  void OnClickNextLevel();
  void OnClickContinueHeart();
  // The level-mode entry: the level select once the mode is unlocked; while
  // it is locked, the offer to unlock it (OnClickOpenMessageBox).
  void OnClickOpenLevelSelect();
  // The offer to unlock the level mode for coins, or the prompt that the
  // coins do not cover it.
  void OnClickOpenMessageBox();
  // The level HUD's help button: the board pauses under the help page.
  void OnclickOpenMessionHelp();

 protected:
  // The level-mode time display.
  void OnFrame() override;

 private:
  GameFlow* m_Flow = nullptr;
};
