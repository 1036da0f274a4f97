// The end-of-game screen capture.
#include "platform/Engine.h"
#include "skins/ConfigeManager.h"

void ConfigeManager::CaptureScreenshot(std::function<void()> action) {
  // Later: the picture of the frame just drawn and its file beside the
  // player's data; until then the action runs where the capture would end.
  engine().routines.AtEndOfFrame(std::move(action), this);
}
