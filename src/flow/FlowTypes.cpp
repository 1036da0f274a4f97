/*
 * Connects names used by scene files and buttons to the C++ members behind them. One function
 * registers GameManager with its two text fields; the other registers the operations that buttons
 * call. Each operation passes through a small template that turns a member function into a plain
 * static function, which finds the manager's instance when the button is pressed. The strings are
 * lookup keys, so an entry's string must stay as it is, odd spelling included, even if the C++
 * member is renamed.
 */
#include "flow/FlowTypes.h"

#include "ads/GAEvent.h"
#include "flow/GameManager.h"
#include "platform/scene/Handlers.h"
#include "platform/scene/TypeRegistry.h"
#include "ui/GameUIManager.h"
#include "ui/MoneyAnimManager.h"

namespace {

// A manager's operation called as a button's handler, with the button's
// arguments if it takes any.
template <auto Method>
struct Call;
// Manager and Args are deduced from the member pointer: &GameManager::GradeGame gives GameManager
// and int, so Run takes one int. Only member functions returning void match. The primary template
// has no body, so registering one that returns a value, such as GameManager::Grade with its bool,
// does not compile.
template <class Manager, class... Args, void (Manager::*Method)(Args...)>
struct Call<Method> {
  // The instance is looked up on each press, so handlers can be registered before the managers
  // exist, but the manager must exist by the time its button is pressed.
  static void Run(Args... args) { (Manager::Instance()->*Method)(args...); }
};

template <auto Method>
void RegisterCall(qv::Handlers& handlers, const char* name) {
  // Run is static, so its address is an ordinary function pointer whose parameter list tells
  // Register which arguments the handler takes.
  handlers.Register(name, &Call<Method>::Run);
}

}  // namespace

void RegisterFlowTypes(qv::TypeRegistry& types) {
  // The fields are given as member pointers, so no GameManager instance is needed here.
  types.Register<GameManager>("GameManager")
      .Field("m_StorePage", &GameManager::m_StorePage)
      .Field("m_GameLink", &GameManager::m_GameLink);
}

// Operations that panels reach through the GameFlow hook, such as UseSkin, UnlockSkin and
// ShowVideo, have no entry here. Several others, such as ContinueGame and GameRestart, can be
// reached both ways and end in the same method.
void RegisterGameFlowHandlers(qv::Handlers& handlers) {
  // clang-format off
  RegisterCall<&GameManager::GameStart>(           handlers, "GameManager.GameStart");
  RegisterCall<&GameManager::GradeGame>(           handlers, "GameManager.GradeGame");
  RegisterCall<&GameManager::PopContinueGame>(     handlers, "GameManager.PopContinueGame");
  RegisterCall<&GameManager::PopNewGame>(          handlers, "GameManager.PopNewGame");
  RegisterCall<&GameManager::PopGameHome>(         handlers, "GameManager.PopGameHome");
  // This is the manager's own version, which captures a screenshot before the panel opens, not the
  // router's method of the same name.
  RegisterCall<&GameManager::OpenContinuePanel>(   handlers, "GameManager.OpenContinuePanel");
  RegisterCall<&GameManager::ContinueGame>(        handlers, "GameManager.ContinueGame");
  RegisterCall<&GameManager::ContinueToGameOver>(  handlers, "GameManager.ContinueToGameOver");
  RegisterCall<&GameManager::WatchAD>(             handlers, "GameManager.WatchAD");
  RegisterCall<&GameManager::AchievementContinue>( handlers, "GameManager.AchievementContinue");
  RegisterCall<&GameManager::GameRestart>(         handlers, "GameManager.GameRestart");
  RegisterCall<&GameManager::GameHome>(            handlers, "GameManager.GameHome");
  RegisterCall<&GameManager::GamePause>(           handlers, "GameManager.GamePause");
  RegisterCall<&GameManager::GamePlay>(            handlers, "GameManager.GamePlay");
  RegisterCall<&GameManager::PauseContinue>(       handlers, "GameManager.PauseContinue");
  RegisterCall<&GameManager::PuaseHome>(           handlers, "GameManager.PuaseHome");
  RegisterCall<&GameManager::PauseRank>(           handlers, "GameManager.PauseRank");
  RegisterCall<&GameManager::GameAudio>(           handlers, "GameManager.GameAudio");
  RegisterCall<&GameManager::GameNoAudio>(         handlers, "GameManager.GameNoAudio");
  RegisterCall<&GameManager::GamePhoneShake>(      handlers, "GameManager.GamePhoneShake");
  RegisterCall<&GameManager::GameNOPhoneShake>(    handlers, "GameManager.GameNOPhoneShake");
  RegisterCall<&GameManager::GameReduceMotion>(    handlers, "GameManager.GameReduceMotion");
  RegisterCall<&GameManager::GameFullMotion>(      handlers, "GameManager.GameFullMotion");
  RegisterCall<&GameManager::GameStore>(           handlers, "GameManager.GameStore");
  RegisterCall<&GameManager::CloseGameStore>(      handlers, "GameManager.CloseGameStore");
  RegisterCall<&GameManager::RateGame>(            handlers, "GameManager.RateGame");
  RegisterCall<&GameManager::WatchVideoGetMoney>(  handlers, "GameManager.WatchVideoGetMoney");
  RegisterCall<&GameManager::GameOvertoWatch>(     handlers, "GameManager.GameOvertoWatch");
  RegisterCall<&GameManager::OnClickOpenWatch>(    handlers, "GameManager.OnClickOpenWatch");
  RegisterCall<&GameManager::GameShare>(           handlers, "GameManager.GameShare");
  RegisterCall<&GameManager::ShareScreenshotInAnroid>(handlers, "GameManager.ShareScreenshotInAnroid");
  RegisterCall<&GameManager::OnClickSendMail>(     handlers, "GameManager.OnClickSendMail");
  RegisterCall<&GameManager::GameRank>(            handlers, "GameManager.GameRank");
  // From here on the entries belong to other managers. RegisterCall needs no change for them,
  // because the class is taken from the member pointer.
  RegisterCall<&GAEvent::End_Share>(               handlers, "GAEvent.End_Share");
  RegisterCall<&GameUIManager::OnClickNextLevel>(  handlers, "GameUIManager.OnClickNextLevel");
  RegisterCall<&GameUIManager::OnClickContinueHeart>(handlers, "GameUIManager.OnClickContinueHeart");
  RegisterCall<&GameUIManager::OnClickOpenLevelSelect>(handlers, "GameUIManager.OnClickOpenLevelSelect");
  RegisterCall<&GameUIManager::OnClickOpenMessageBox>(handlers, "GameUIManager.OnClickOpenMessageBox");
  RegisterCall<&GameUIManager::OnclickOpenMessionHelp>(handlers, "GameUIManager.OnclickOpenMessionHelp");
  RegisterCall<&MoneyAnimManager::ShowDoubleMoney>(handlers, "MoneyAnimManager.ShowDoubleMoney");
  RegisterCall<&MoneyAnimManager::ShowAddMoney>(   handlers, "MoneyAnimManager.ShowAddMoney");
  // clang-format on
}
