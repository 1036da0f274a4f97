/*
 * Registers GameLevelManger with the type registry, binding no fields.
 */
#include "data/LevelTypes.h"

#include "data/GameLevelManger.h"
#include "platform/scene/TypeRegistry.h"

void RegisterLevelTypes(qv::TypeRegistry& types) { types.Register<GameLevelManger>("GameLevelManger"); }
