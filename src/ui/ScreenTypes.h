#pragma once

#include "platform/scene/TypeRegistry.h"

// The screen's components: ScreenAdapt.
void RegisterScreenTypes(qv::TypeRegistry& types);
