/*
 * Hooks the click sound to the button on the same object on the first frame; without a button it
 * only logs an error.
 */
#include "audio/ButtonSound.h"

#include "audio/AudioManager.h"
#include "core/DebugManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

void ButtonSound::OnFirstFrame() {
  qv::Button* button = gameObject().GetComponent<qv::Button>();
  if (!button) {
    DebugManager::Instance()->LogError("ButtonSound has no button on " + gameObject().name());
    return;
  }
  button->onClick.AddListener([] { AudioManager::Instance()->PlayButtonSound(); });
}
