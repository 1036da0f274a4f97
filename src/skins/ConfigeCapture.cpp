// The end-of-game screenshot: the finished frame kept as a picture and as a
// PNG file in the player's data folder.
#include <system_error>
#include <utility>

#include "core/DebugManager.h"
#include "platform/Engine.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "skins/ConfigeManager.h"

std::filesystem::path ConfigeManager::ScreenshotPath() const {
  return engine().device().dataFolder() / "Quorvex-GameOver-Screen.png";
}

void ConfigeManager::CaptureScreenshot(std::function<void()> action) {
  // The action travels with its own routine, so a second capture in the same
  // frame cannot take the place of the first one's.
  engine().routines.AtEndOfFrame(
      [this, action = std::move(action)] {
        TakeScreenshot();
        if (action) action();
      },
      this);
}

void ConfigeManager::TakeScreenshot() {
  m_WinTexture = engine().renderer().Capture();
  if (m_WinTexture) {
    WriteResultToLocal();
    return;
  }
  DebugManager::Instance()->LogError("ConfigeManager.CaptureScreenshot the screen could not be read");
  // An older game's picture must not stand in for this one's.
  std::error_code ignored;
  std::filesystem::remove(ScreenshotPath(), ignored);
}

bool ConfigeManager::WriteResultToLocal() {
  if (m_WinTexture && engine().renderer().SavePng(*m_WinTexture, ScreenshotPath())) return true;
  DebugManager::Instance()->LogError("ConfigeManager.WriteResultToLocal the screenshot could not be written");
  return false;
}
