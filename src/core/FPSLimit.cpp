#include "core/FPSLimit.h"

#include "platform/Engine.h"

// Asks the engine clock for 60 frames per second, once.
void FPSLimit::OnFirstFrame() { engine().clock.SetTargetFrameRate(60); }
