// The end-of-game screenshot: the finished frame kept as a picture and as a
// PNG file in the player's data folder.
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "core/DebugManager.h"
#include "platform/Engine.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/resources/PngCodec.h"
#include "platform/time/Beside.h"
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

std::filesystem::path ConfigeManager::WrittenScreenshotPath() {
  AwaitScreenshotFile();
  return ScreenshotPath();
}

void ConfigeManager::TakeScreenshot() {
  AwaitScreenshotFile();  // an earlier picture lands before this one replaces it
  m_WinTexture = engine().renderer().Capture();
  if (!m_WinTexture) {
    DebugManager::Instance()->LogError("ConfigeManager.CaptureScreenshot the screen could not be read");
    // An older game's picture must not stand in for this one's.
    std::error_code ignored;
    std::filesystem::remove(ScreenshotPath(), ignored);
    return;
  }
  // Headless, the file is whole when the frame ends, so runs repeat exactly.
  if (engine().options().headless) {
    WriteResultToLocal();
    return;
  }
  // The browser has no threads: there the file is written here, at once.
  auto problem = std::make_shared<std::string>();
  m_ScreenshotProblem = problem;
  m_ScreenshotWriter = qv::RunBeside([picture = m_WinTexture, path = ScreenshotPath(), problem] {
    if (std::string why; !qv::WritePng(*picture->pixels, path, why))
      *problem = "cannot write " + path.string() + ": " + why;
  });
}

void ConfigeManager::AwaitScreenshotFile() {
  if (m_ScreenshotWriter.joinable()) m_ScreenshotWriter.join();
  const std::shared_ptr<std::string> problem = std::exchange(m_ScreenshotProblem, nullptr);
  if (!problem || problem->empty()) return;
  engine().log.Error("Renderer: " + *problem);
  DebugManager::Instance()->LogError("ConfigeManager.WriteResultToLocal the screenshot could not be written");
}

ConfigeManager::~ConfigeManager() {
  if (m_ScreenshotWriter.joinable()) m_ScreenshotWriter.join();
}

bool ConfigeManager::WriteResultToLocal() {
  if (m_WinTexture && engine().renderer().SavePng(*m_WinTexture, ScreenshotPath())) return true;
  DebugManager::Instance()->LogError("ConfigeManager.WriteResultToLocal the screenshot could not be written");
  return false;
}

void ConfigeManager::OnRelease() {
  // A game quit just after it ended still leaves its picture.
  AwaitScreenshotFile();
  Toolkit::MonoSingleton<ConfigeManager>::OnRelease();
}
