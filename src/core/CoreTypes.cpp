/*
 * Ties text names to code for the scene: component types by class name, and button operations by
 * "Class.Method" strings. Operations without arguments go through one template that works out the
 * manager from the method pointer, while those taking a number have their own lambdas. Registering
 * touches no manager, since each handler looks its manager up when it is called.
 */
#include "core/CoreTypes.h"

#include "core/FPSLimit.h"
#include "core/GameManager.h"
#include "platform/scene/Handlers.h"
#include "platform/scene/TypeRegistry.h"
#include "ui/GameUIManager.h"

namespace {

// Left undefined, so a method that takes arguments, returns a value or is const fails to compile
// in RegisterCall.
template <class Method>
struct ManagerOf;
// For &GameManager::GameHome the pointer type is void (GameManager::*)(), so type is GameManager.
template <class Manager>
struct ManagerOf<void (Manager::*)()> {
  using type = Manager;
};

// A button's handler that calls a manager's operation without arguments.
template <auto Method>
void RegisterCall(qv::Handlers& handlers, const char* name) {
  using Manager = typename ManagerOf<decltype(Method)>::type;
  // Method is a template argument, so the lambda captures nothing and holds no manager pointer
  // that could go stale.
  handlers.Register(name, [] { (Manager::Instance()->*Method)(); });
}

}  // namespace

void RegisterCoreTypes(qv::TypeRegistry& types) {
  types.Register<FPSLimit>("FPSLimit");
  types.Register<GameManager>("GameManager");
}

void RegisterGameFlowHandlers(qv::Handlers& handlers) {
  // The int comes from the button, which RegisterCall's argumentless handlers could not pass on.
  handlers.Register("GameManager.GameStart", [](int mode) { GameManager::Instance()->GameStart(mode); });
  handlers.Register("GameManager.GradeGame", [](int starCount) { GameManager::Instance()->GradeGame(starCount); });
  // clang-format off
  RegisterCall<&GameManager::PopContinueGame>(     handlers, "GameManager.PopContinueGame");
  RegisterCall<&GameManager::PopNewGame>(          handlers, "GameManager.PopNewGame");
  RegisterCall<&GameManager::PopGameHome>(         handlers, "GameManager.PopGameHome");
  RegisterCall<&GameManager::OpenContinuePanel>(   handlers, "GameManager.OpenContinuePanel");
  RegisterCall<&GameManager::ContinueGame>(        handlers, "GameManager.ContinueGame");
  RegisterCall<&GameManager::ContinueToGameOver>(  handlers, "GameManager.ContinueToGameOver");
  RegisterCall<&GameManager::WatchAD>(             handlers, "GameManager.WatchAD");
  RegisterCall<&GameManager::AchievementContinue>( handlers, "GameManager.AchievementContinue");
  RegisterCall<&GameManager::GameRestart>(         handlers, "GameManager.GameRestart");
  RegisterCall<&GameManager::GameHome>(            handlers, "GameManager.GameHome");
  RegisterCall<&GameManager::RateGame>(            handlers, "GameManager.RateGame");
  RegisterCall<&GameManager::WatchVideoGetMoney>(  handlers, "GameManager.WatchVideoGetMoney");
  RegisterCall<&GameManager::GameOvertoWatch>(     handlers, "GameManager.GameOvertoWatch");
  RegisterCall<&GameManager::OnClickOpenWatch>(    handlers, "GameManager.OnClickOpenWatch");
  RegisterCall<&GameUIManager::OnClickNextLevel>(  handlers, "GameUIManager.OnClickNextLevel");
  RegisterCall<&GameUIManager::OnClickContinueHeart>(handlers, "GameUIManager.OnClickContinueHeart");
  // clang-format on
}
