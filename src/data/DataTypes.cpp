/*
 * Ties the names used in scene files to the class and member.
 */
#include "data/DataTypes.h"

#include "data/GameDataManager.h"
#include "platform/scene/TypeRegistry.h"

void RegisterDataTypes(qv::TypeRegistry& types) {
  types.Register<GameDataManager>("GameDataManager").Field("IsCheating", &GameDataManager::IsCheating);
}
