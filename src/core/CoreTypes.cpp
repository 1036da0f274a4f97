#include "core/CoreTypes.h"

#include "core/FPSLimit.h"
#include "platform/scene/TypeRegistry.h"

void RegisterCoreTypes(qv::TypeRegistry& types) { types.Register<FPSLimit>("FPSLimit"); }
