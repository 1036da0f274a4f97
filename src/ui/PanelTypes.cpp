/*
 * Ties C++ members to the strings that scenes and templates use, in two tables. RegisterPanelTypes
 * gives the type registry the fields of the panels, their item records, the router and a few plain
 * components; RegisterPanelHandlers gives the handler table a function for each button name. The
 * two meet in GameUIManager: the scene fills its panel fields by way of the first table, and a
 * pressed button goes through the second to such a field and on to the panel's method. The
 * handlers written out here fetch GameUIManager::Instance() when they run, not when they are
 * registered.
 */
#include "ui/PanelTypes.h"

#include <string>

#include "platform/scene/Handlers.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/tween/Ease.h"
#include "ui/AchievementPanel.h"
#include "ui/ButtonHandlers.h"
#include "ui/Agreement.h"
#include "ui/ContinuePanel.h"
#include "ui/GameOverPanel.h"
#include "ui/GameOverWatch.h"
#include "ui/GameShow.h"
#include "ui/GameUIManager.h"
#include "ui/GradePanel.h"
#include "ui/HomePanel.h"
#include "ui/LoadPanel.h"
#include "ui/LoadingPanel.h"
#include "ui/MessageBox.h"
#include "ui/MoneyAnimManager.h"
#include "ui/PausePanel.h"
#include "ui/PopPanel.h"
#include "ui/RedHit.h"
#include "ui/SettingBtns.h"
#include "ui/Skin.h"
#include "ui/WinLosePanel.h"

namespace {

// The three animation item records share their object, time and delay.
template <class Item, class Value>
void RegisterItem(qv::TypeRegistry& types, const char* name, const char* start, Value Item::*startValue,
                  const char* end, Value Item::*endValue) {
  // Item and Value are deduced from the member pointers, so the start and end members of one
  // record must have the same type or the call does not compile. Their names are arguments because
  // they differ by record, as m_StartColor and m_StartScale do; m_Object, m_Time and m_Delay have
  // to exist under those names in each Item.
  types.RegisterRecord<Item>(name)
      .Field("m_Object", &Item::m_Object)
      .Field(start, startValue)
      .Field(end, endValue)
      .Field("m_Time", &Item::m_Time)
      .Field("m_Delay", &Item::m_Delay);
}

}  // namespace

void RegisterPanelTypes(qv::TypeRegistry& types) {
  // The record names leave out the enclosing GameShow. The spelling of ShowAphlaObject is part of
  // what scene data has to match, so the string cannot be changed alone.
  RegisterItem(types, "ShowMoveObject", "m_StartValue", &GameShow::ShowMoveObject::m_StartValue, "m_EndValue",
               &GameShow::ShowMoveObject::m_EndValue);
  RegisterItem(types, "ShowAphlaObject", "m_StartColor", &GameShow::ShowAphlaObject::m_StartColor, "m_EndColor",
               &GameShow::ShowAphlaObject::m_EndColor);
  RegisterItem(types, "ShowScaleObject", "m_StartScale", &GameShow::ShowScaleObject::m_StartScale, "m_EndScale",
               &GameShow::ShowScaleObject::m_EndScale);

  // The panels below take these lists over through Base<GameShow>(), so a further list for them
  // needs one Field line here and none in the panels.
  types.Register<GameShow>("GameShow")
      .Field("m_ShowList", &GameShow::m_ShowList)
      .Field("m_ShowAphlaList", &GameShow::m_ShowAphlaList)
      .Field("m_ShowScaleList", &GameShow::m_ShowScaleList);
  // Base adds GameShow's three lists to the panel's own four fields, seven in all. Without it the
  // panel's show animations could not be set from a scene.
  types.Register<LoadingPanel>("LoadingPanel")
      .Base<GameShow>()
      .Field("m_ShowTime", &LoadingPanel::m_ShowTime)
      .Field("m_Slider", &LoadingPanel::m_Slider)
      .Field("m_RateText", &LoadingPanel::m_RateText)
      .Field("m_LoadingSpeed", &LoadingPanel::m_LoadingSpeed);

  // Each field stands twice, as a string and as a member pointer, and the compiler checks only the
  // pointer. Renaming m_WaitTime in ContinuePanel stops the build here until the pointer follows,
  // while a changed string compiles and no longer matches scenes that use the old one.
  types.Register<ContinuePanel>("ContinuePanel")
      .Base<GameShow>()
      .Field("m_DuckEyes", &ContinuePanel::m_DuckEyes)
      .Field("m_ReviveMoney", &ContinuePanel::m_ReviveMoney)
      .Field("m_WatchAd", &ContinuePanel::m_WatchAd)
      .Field("m_TimerImage", &ContinuePanel::m_TimerImage)
      .Field("m_ReturnTimeImage", &ContinuePanel::m_ReturnTimeImage)
      .Field("m_WaitTime", &ContinuePanel::m_WaitTime)
      .Field("m_ReturnTime", &ContinuePanel::m_ReturnTime)
      .Field("m_MoneyNeed", &ContinuePanel::m_MoneyNeed);
  types.Register<AchievementPanel>("AchievementPanel")
      .Base<GameShow>()
      .Field("m_textTip", &AchievementPanel::m_textTip)
      .Field("m_TipBrick", &AchievementPanel::m_TipBrick);
  // Registered without Base, so it has no show lists. The home and game-over panels each point to
  // their own through m_SettingBtns, which is why the gear handler below has to choose between
  // them.
  types.Register<SettingBtns>("SettingBtns")
      .Field("m_NOShake", &SettingBtns::m_NOShake)
      .Field("m_Shake", &SettingBtns::m_Shake)
      .Field("m_Audio", &SettingBtns::m_Audio)
      .Field("m_NOAudio", &SettingBtns::m_NOAudio)
      .Field("m_Motion", &SettingBtns::m_Motion)
      .Field("m_NOMotion", &SettingBtns::m_NOMotion)
      .Field("m_Setting", &SettingBtns::m_Setting);
  types.Register<RedHit>("RedHit")
      .Field("m_MaxAnagel", &RedHit::m_MaxAnagel)
      .Field("m_MinAngle", &RedHit::m_MinAngle)
      .Field("m_ChangeValue", &RedHit::m_ChangeValue)
      .Field("m_WaitingTime", &RedHit::m_WaitingTime)
      .Field("m_Times", &RedHit::m_Times);
  types.Register<HomePanel>("HomePanel")
      .Base<GameShow>()
      .Field("m_Audio", &HomePanel::m_Audio)
      .Field("m_NOAudio", &HomePanel::m_NOAudio)
      .Field("m_Money", &HomePanel::m_Money)
      .Field("m_Best", &HomePanel::m_Best)
      .Field("m_SettingBtns", &HomePanel::m_SettingBtns)
      .Field("m_Red", &HomePanel::m_Red)
      .Field("m_Play", &HomePanel::m_Play)
      .Field("m_coin", &HomePanel::m_coin)
      .Field("m_LevelLock", &HomePanel::m_LevelLock)
      .Field("m_WatchMoneyBtn", &HomePanel::m_WatchMoneyBtn)
      .Field("m_btn", &HomePanel::m_btn);
  types.Register<GameOverPanel>("GameOverPanel")
      .Base<GameShow>()
      .Field("audioBtn", &GameOverPanel::audioBtn)
      .Field("noAudioBtn", &GameOverPanel::noAudioBtn)
      .Field("starMoneyIcon", &GameOverPanel::starMoneyIcon)
      .Field("m_Score", &GameOverPanel::m_Score)
      .Field("m_ScoreImage", &GameOverPanel::m_ScoreImage)
      .Field("m_MaxScore", &GameOverPanel::m_MaxScore)
      .Field("m_MaxScoreImage", &GameOverPanel::m_MaxScoreImage)
      .Field("m_BestImage", &GameOverPanel::m_BestImage)
      .Field("m_WinImage", &GameOverPanel::m_WinImage)
      .Field("m_SettingBtns", &GameOverPanel::m_SettingBtns)
      .Field("m_Red", &GameOverPanel::m_Red)
      .Field("m_Money", &GameOverPanel::m_Money)
      .Field("m_GetMoney", &GameOverPanel::m_GetMoney)
      .Field("m_Share", &GameOverPanel::m_Share)
      .Field("m_Restart", &GameOverPanel::m_Restart)
      .Field("m_NextLevel", &GameOverPanel::m_NextLevel)
      .Field("m_DoubleMoney", &GameOverPanel::m_DoubleMoney)
      .Field("m_LevelLock", &GameOverPanel::m_LevelLock)
      .Field("m_SucceedImage", &GameOverPanel::m_SucceedImage)
      .Field("m_FailImage", &GameOverPanel::m_FailImage)
      .Field("m_WatchMoneyBtn", &GameOverPanel::m_WatchMoneyBtn)
      .Field("m_SucceedMark", &GameOverPanel::m_SucceedMark)
      .Field("m_FailMark", &GameOverPanel::m_FailMark)
      .Field("m_NewBest", &GameOverPanel::m_NewBest)
      .Field("m_InfoRows", &GameOverPanel::m_InfoRows)
      .Field("m_ActionRows", &GameOverPanel::m_ActionRows)
      .Field("m_RowGap", &GameOverPanel::m_RowGap);
  types.Register<GradePanel>("GradePanel")
      .Base<GameShow>()
      .Field("m_Stars", &GradePanel::m_Stars)
      .Field("m_Enable", &GradePanel::m_Enable)
      .Field("m_Disable", &GradePanel::m_Disable);
  types.Register<WinLosePanel>("WinLosePanel")
      .Base<GameShow>()
      .Field("m_winText", &WinLosePanel::m_winText)
      .Field("m_loseText", &WinLosePanel::m_loseText);
  // The names a scene can give for m_type. A new EMessageType value needs a pair here as well,
  // otherwise scenes have no name for it. The strings repeat the enum's spelling, so a scene has
  // to write MessionPos, not MissionPos.
  types.RegisterEnum<MessageBox::EMessageType>({{"Unkown", MessageBox::EMessageType::Unkown},
                                                {"MessionPos", MessageBox::EMessageType::MessionPos},
                                                {"MessionMerge", MessageBox::EMessageType::MessionMerge},
                                                {"MessionHave", MessageBox::EMessageType::MessionHave},
                                                {"Help", MessageBox::EMessageType::Help},
                                                {"UnlockBox", MessageBox::EMessageType::UnlockBox}});
  // The private members m_StateBeforeHelp and m_Activated are run-time state and cannot be named
  // from this free function. m_TextKeys goes by the type's number: the key for Help, 4, is the
  // fifth entry, and dropping an entry before it would hand Help the key of UnlockBox.
  types.Register<MessageBox>("MessageBox")
      .Base<GameShow>()
      .Field("m_type", &MessageBox::m_type)
      .Field("m_Bg", &MessageBox::m_Bg)
      .Field("m_Text", &MessageBox::m_Text)
      .Field("m_Sure", &MessageBox::m_Sure)
      .Field("m_Close", &MessageBox::m_Close)
      .Field("m_CloseOut", &MessageBox::m_CloseOut)
      .Field("m_CoinImage", &MessageBox::m_CoinImage)
      .Field("m_SureText", &MessageBox::m_SureText)
      .Field("m_TextTweener", &MessageBox::m_TextTweener)
      .Field("m_help", &MessageBox::m_help)
      .Field("m_SureCaption", &MessageBox::m_SureCaption)
      .Field("m_TextKeys", &MessageBox::m_TextKeys);
  types.Register<Agreement>("Agreement")
      .Base<GameShow>()
      .Field("Age_text", &Agreement::Age_text)
      .Field("AcceptBtn", &Agreement::AcceptBtn)
      .Field("accepttext", &Agreement::accepttext)
      .Field("m_PrivacyURL", &Agreement::m_PrivacyURL);
  types.Register<LoadPanel>("LoadPanel")
      .Base<GameShow>()
      .Field("m_Text", &LoadPanel::m_Text)
      .Field("m_ShowTime", &LoadPanel::m_ShowTime)
      .Field("m_ShowIntervale", &LoadPanel::m_ShowIntervale);
  // m_OwnBackground is left out because SetPausedFrame fills it while the game runs and Hide
  // empties it again. The scene gives its picture through the Image that imageBackGround points
  // to.
  types.Register<PausePanel>("PausePanel")
      .Base<GameShow>()
      .Field("imageBackGround", &PausePanel::imageBackGround)
      .Field("m_Audio", &PausePanel::m_Audio)
      .Field("m_NOAudio", &PausePanel::m_NOAudio)
      .Field("m_ScoreText", &PausePanel::m_ScoreText)
      .Field("m_rank", &PausePanel::m_rank)
      .Field("m_LevelSelect", &PausePanel::m_LevelSelect)
      .Field("m_ScoreCaption", &PausePanel::m_ScoreCaption)
      .Field("m_LevelCaption", &PausePanel::m_LevelCaption);
  types.Register<PopPanel>("PopPanel").Base<GameShow>().Field("scoreText", &PopPanel::scoreText);
  // Names for the easing curves, needed by fields such as MoneyAnimManager's inEase and outEase. A
  // curve missing from this list can still be used from C++ but has no name for a scene to give.
  types.RegisterEnum<qv::Ease>({{"Linear", qv::Ease::Linear},
                                {"InQuad", qv::Ease::InQuad},
                                {"OutQuad", qv::Ease::OutQuad},
                                {"InOutCubic", qv::Ease::InOutCubic},
                                {"InQuart", qv::Ease::InQuart},
                                {"OutQuart", qv::Ease::OutQuart},
                                {"InBack", qv::Ease::InBack},
                                {"OutBack", qv::Ease::OutBack},
                                {"InOutBack", qv::Ease::InOutBack}});
  types.Register<GameOverWatch>("GameOverWatch")
      .Base<GameShow>()
      .Field("m_close", &GameOverWatch::m_close)
      .Field("m_fetchTip", &GameOverWatch::m_fetchTip)
      .Field("m_loading", &GameOverWatch::m_loading)
      .Field("m_chrysanthemum", &GameOverWatch::m_chrysanthemum)
      .Field("ease", &GameOverWatch::ease);

  // These panel fields are the way from a button to its panel: the handlers below go through
  // m_Continue, m_Pop, m_Grade and others. A panel can be present in the scene and still be out of
  // reach of its buttons if its field here is not set.
  types.Register<GameUIManager>("GameUIManager")
      .Field("m_Course", &GameUIManager::m_Course)
      .Field("m_LoadingPanel", &GameUIManager::m_LoadingPanel)
      .Field("m_Home", &GameUIManager::m_Home)
      .Field("m_Agree", &GameUIManager::m_Agree)
      .Field("m_Continue", &GameUIManager::m_Continue)
      .Field("m_Purchase", &GameUIManager::m_Purchase)
      .Field("m_Pause", &GameUIManager::m_Pause)
      .Field("m_GameOver", &GameUIManager::m_GameOver)
      .Field("m_Store", &GameUIManager::m_Store)
      .Field("m_Grade", &GameUIManager::m_Grade)
      .Field("m_Loading", &GameUIManager::m_Loading)
      .Field("m_Load", &GameUIManager::m_Load)
      .Field("m_Pop", &GameUIManager::m_Pop)
      .Field("m_Achievement", &GameUIManager::m_Achievement)
      .Field("m_gameOverWatch", &GameUIManager::m_gameOverWatch)
      .Field("m_levelSelectPanel", &GameUIManager::m_levelSelectPanel)
      .Field("m_WinLosePanel", &GameUIManager::m_WinLosePanel)
      .Field("m_messageBox", &GameUIManager::m_messageBox)
      .Field("m_systemPrompt", &GameUIManager::m_systemPrompt)
      .Field("m_PromptText", &GameUIManager::m_PromptText)
      .Field("m_CoinImage", &GameUIManager::m_CoinImage)
      .Field("m_gameTime", &GameUIManager::m_gameTime)
      .Field("m_MissionRoot", &GameUIManager::m_MissionRoot);
  types.Register<Skin>("Skin")
      .Field("m_Image", &Skin::m_Image)
      .Field("m_UseBtn", &Skin::m_UseBtn)
      .Field("m_Use", &Skin::m_Use)
      .Field("m_Unlock", &Skin::m_Unlock)
      .Field("m_Price", &Skin::m_Price)
      .Field("m_Type", &Skin::m_Type)
      .Field("m_Red", &Skin::m_Red)
      .Field("m_UseText", &Skin::m_UseText)
      .Field("m_SkinPrice", &Skin::m_SkinPrice);
  // DelayShowTime is a compile-time constant and so has no entry, while Duration can be set by the
  // scene. homeStartPos and homeEndPos default to (-220, 0) and (-180, 0), so a scene that leaves
  // them out still gets a move of 40 units along x.
  types.Register<MoneyAnimManager>("MoneyAnimManager")
      .Field("Duration", &MoneyAnimManager::Duration)
      .Field("startPos", &MoneyAnimManager::startPos)
      .Field("endPos", &MoneyAnimManager::endPos)
      .Field("allStartPos", &MoneyAnimManager::allStartPos)
      .Field("allEndPos", &MoneyAnimManager::allEndPos)
      .Field("homeStartPos", &MoneyAnimManager::homeStartPos)
      .Field("homeEndPos", &MoneyAnimManager::homeEndPos)
      .Field("inEase", &MoneyAnimManager::inEase)
      .Field("outEase", &MoneyAnimManager::outEase)
      .Field("m_GetMoney", &MoneyAnimManager::m_GetMoney)
      .Field("m_Money", &MoneyAnimManager::m_Money)
      .Field("m_HomeMoney", &MoneyAnimManager::m_HomeMoney);
}

void RegisterPanelHandlers(qv::Handlers& handlers) {
  // The router field and the panel method are template arguments, so a pair is fixed when the code
  // is built and only the name is passed at run time. The name has to fit the pair by hand:
  // ContinuePanel.NoThanks goes with m_Continue and ContinuePanel::NoThanks.
  RegisterButton<&GameUIManager::m_Continue, &ContinuePanel::ReviveByMoney>(handlers, "ContinuePanel.ReviveByMoney");
  RegisterButton<&GameUIManager::m_Continue, &ContinuePanel::NoThanks>(handlers, "ContinuePanel.NoThanks");
  RegisterButton<&GameUIManager::m_Continue, &ContinuePanel::WatchAd>(handlers, "ContinuePanel.WatchAd");
  RegisterButton<&GameUIManager::m_Achievement, &AchievementPanel::Continue>(handlers, "AchievementPanel.Continue");
  RegisterButton<&GameUIManager::m_Pop, &PopPanel::Home>(handlers, "PopPanel.Home");
  RegisterButton<&GameUIManager::m_Pop, &PopPanel::Continue>(handlers, "PopPanel.Continue");
  RegisterButton<&GameUIManager::m_Pop, &PopPanel::NewGame>(handlers, "PopPanel.NewGame");
  RegisterButton<&GameUIManager::m_Pause, &PausePanel::Continue>(handlers, "PausePanel.Continue");
  RegisterButton<&GameUIManager::m_Pause, &PausePanel::Restart>(handlers, "PausePanel.Restart");
  RegisterButton<&GameUIManager::m_Pause, &PausePanel::Home>(handlers, "PausePanel.Home");
  RegisterButton<&GameUIManager::m_Pause, &PausePanel::Rank>(handlers, "PausePanel.Rank");
  RegisterButton<&GameUIManager::m_Pause, &PausePanel::GameAudio>(handlers, "PausePanel.GameAudio");
  RegisterButton<&GameUIManager::m_Pause, &PausePanel::GameNoAudio>(handlers, "PausePanel.GameNoAudio");
  // Written out because it takes a number and calls the router itself instead of a panel. The cast
  // checks no range, so the binding has to carry the number of an existing ESystemType value.
  handlers.Register("GameUIManager.SystemTips", [](int type) {
    GameUIManager::Instance()->SystemTips(static_cast<GameUIManager::ESystemType>(type));
  });
  RegisterButton<&GameUIManager::m_gameOverWatch, &GameOverWatch::OnClickCloseWatch>(handlers,
                                                                                      "GameOverWatch.OnClickCloseWatch");
  RegisterButton<&GameUIManager::m_GameOver, &GameOverPanel::OnClickGameOverDoubleMoney>(
      handlers, "GameOverPanel.OnClickGameOverDoubleMoney");
  RegisterButton<&GameUIManager::m_GameOver, &GameOverPanel::CloseWatchBtn>(handlers, "GameOverPanel.CloseWatchBtn");
  RegisterButton<&GameUIManager::m_Grade, &GradePanel::GradeIt>(handlers, "GradePanel.GradeIt");
  RegisterButton<&GameUIManager::m_Grade, &GradePanel::GradeLater>(handlers, "GradePanel.GradeLater");
  // The count comes from the binding, so several star buttons can share this one name and differ
  // in their number. Without a grade panel in the router the press does nothing.
  handlers.Register("GradePanel.ChooseStar", [](int count) {
    if (GradePanel* panel = GameUIManager::Instance()->m_Grade.get()) panel->ChooseStar(count);
  });
  RegisterButton<&GameUIManager::m_messageBox, &MessageBox::OnClickSure>(handlers, "MessageBox.OnClickSure");
  RegisterButton<&GameUIManager::m_messageBox, &MessageBox::OnClickCloseSelf>(handlers, "MessageBox.OnClickCloseSelf");
  RegisterButton<&GameUIManager::m_Agree, &Agreement::Deletenum>(handlers, "Agreement.Deletenum");
  RegisterButton<&GameUIManager::m_Agree, &Agreement::AcceptAge>(handlers, "Agreement.AcceptAge");
  RegisterButton<&GameUIManager::m_Agree, &Agreement::OpenURL>(handlers, "Agreement.OpenURL");
  // The argument arrives as text and is passed on unchanged, so a binding of 07 reaches Addnum
  // with its leading zero. With m_Agree unset the press is dropped.
  handlers.Register("Agreement.Addnum", [](const std::string& num) {
    if (Agreement* gate = GameUIManager::Instance()->m_Agree.get()) gate->Addnum(num);
  });
  // The gear of whichever panel is open: the home panel's, else the game-over panel's.
  handlers.Register("SettingBtns.Setting", [] {
    const GameUIManager& ui = *GameUIManager::Instance();
    SettingBtns* settings = nullptr;
    // The home panel is asked first and wins if both are open. A set m_GameOver does not mean that
    // panel is open, hence the test of UIState: with home closed and UIState false, settings stays
    // null and the press has no effect.
    if (ui.IsHomeState()) {
      settings = ui.m_Home->m_SettingBtns.get();
    } else if (const GameOverPanel* gameOver = ui.m_GameOver.get(); gameOver && gameOver->UIState) {
      settings = gameOver->m_SettingBtns.get();
    }
    if (settings) settings->Setting();
  });
  // RegisterItemButton is given only the method: the router has no field that leads to a Skin, so
  // there is none to name here as there is for the panels.
  RegisterItemButton(handlers, "Skin.UseSkin", &Skin::UseSkin);
  RegisterItemButton(handlers, "Skin.UnlockSkin", &Skin::UnlockSkin);
}
