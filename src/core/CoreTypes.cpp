#include "core/CoreTypes.h"

#include "core/FPSLimit.h"
#include "core/GameManager.h"
#include "platform/scene/Handlers.h"
#include "platform/scene/TypeRegistry.h"

void RegisterCoreTypes(qv::TypeRegistry& types) {
  types.Register<FPSLimit>("FPSLimit");
  types.Register<GameManager>("GameManager");
}

void RegisterGameFlowHandlers(qv::Handlers& handlers) {
  handlers.Register("GameManager.GameStart", [](int mode) { GameManager::Instance()->GameStart(mode); });
  handlers.Register("GameManager.PopContinueGame", [] { GameManager::Instance()->PopContinueGame(); });
  handlers.Register("GameManager.PopNewGame", [] { GameManager::Instance()->PopNewGame(); });
  handlers.Register("GameManager.PopGameHome", [] { GameManager::Instance()->PopGameHome(); });
}
