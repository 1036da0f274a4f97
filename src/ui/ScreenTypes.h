#pragma once

#include "platform/scene/TypeRegistry.h"

// The screen's components: ScreenAdapt and TextSpacing.
void RegisterScreenTypes(qv::TypeRegistry& types);
