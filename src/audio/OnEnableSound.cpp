/*
 * Asks the audio manager for the sound at each enable.
 */
#include "audio/OnEnableSound.h"

#include "audio/AudioManager.h"

void OnEnableSound::OnEnable() { AudioManager::Instance()->PlayCaidaiAudio(); }
