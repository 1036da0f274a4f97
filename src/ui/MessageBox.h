#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/GamePlayManager.h"
#include "board/TextTweener.h"
#include "core/SceneShared.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/GameShow.h"

// The level-mode dialog: it explains the running level's mission, shows the
// level-mode help page (which on level 1 leads into the level tutorial), or
// offers to unlock the level mode for coins.
class MessageBox : public GameShow {
 public:
  enum class EMessageType : int32_t {
    Unkown = 0,
    MessionPos = 1,
    MessionMerge = 2,
    MessionHave = 3,
    Help = 4,
    UnlockBox = 5
  };

  EMessageType m_type = EMessageType::Unkown;
  qv::Ref<qv::RectTransform> m_Bg;  // the dialog's background
  qv::Ref<qv::Text> m_Text;         // the message
  qv::Ref<qv::Button> m_Sure;
  qv::Ref<qv::Button> m_Close;
  qv::Ref<qv::Button> m_CloseOut;       // closes on a tap outside the dialog
  qv::Ref<qv::GameObject> m_CoinImage;  // the coin beside the price
  qv::Ref<qv::Text> m_SureText;         // the price on the confirm button
  qv::Ref<TextTweener> m_TextTweener;   // not driven here
  qv::Ref<qv::GameObject> m_help;       // the level-mode help page
  // The confirm button's own caption, shown when it carries no price.
  qv::Ref<qv::GameObject> m_SureCaption;
  // The label key of the message of each type, by the type's number; a type
  // without a key keeps the message the scene gives.
  std::vector<std::string> m_TextKeys;

  // How far the level-1 help has led into the level tutorial, shared by all:
  // 0 not yet, 1 the mission banner was played from the help, 2 the tutorial
  // was stopped. Back to 0 with a new scene.
  static inline SceneShared<int> HaveOpen{0};

  // Called by the router before opening: the dialog flies to and from the
  // help button for Help and drops in from just above the middle otherwise.
  void InitMessageType(EMessageType type);
  // The board state the help paused; closing the help out of Pause returns
  // the board to it.
  void RememberBoardState(GamePlayManager::GameState state) { m_StateBeforeHelp = state; }

  void Refresh() override;
  void OnClickCloseSelf();
  void OnClickSure();
  // Pays LevelModeUnlockMoney coins for the level mode, if the coins still
  // cover it when the player confirms.
  void unLockLevelMode();

 protected:
  void OnEnable() override;

 private:
  void CloseHelp();
  void ShowMessageOfType();

  GamePlayManager::GameState m_StateBeforeHelp = GamePlayManager::GameState::Handle;
  bool m_Activated = false;
};
