/*
 * Boots a GameApp from the options and plays it by hand: pointer calls feed the input in screen
 * pixels, and RunFrames lets game time pass. Shoot and Settle are built on Play, which parses
 * script text and hands it to a ScriptRunner on the same app.
 */
#include "support/GameDriver.h"

#include <cmath>
#include <sstream>

#include "app/DeveloperStart.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "platform/render/Renderer.h"

GameDriver::GameDriver(DriverOptions options) {
  qv::EngineOptions engine;
  engine.headless = true;
  engine.seed = options.seed;
  engine.windowWidth = options.width;
  engine.windowHeight = options.height;
  engine.language = options.language;
  engine.pinnedDate = options.date;
  engine.ads = options.ads;
  engine.resourcesDir = options.resourcesDir;
  engine.quietLog = true;
  // Without a store on disk the device still wants a data folder for files.
  engine.memoryStore = !options.diskStore && options.dataDir.empty();
  // scratch_ is declared before app_ and so destroyed after it: the folder outlasts the game that
  // uses it.
  dataDir_ = options.dataDir.empty() ? scratch_.path() : options.dataDir;
  engine.dataDir = dataDir_;
  app_ = std::make_unique<GameApp>(engine);
  // The age gate's key first: stored data a test brings may say otherwise.
  if (options.ageGatePassed) prefs().SetInt("userID", 1);
  if (options.storedData) options.storedData(prefs());
  prefs().Save();
  // A failed boot does not throw; it shows only in booted(), and the start mode is then skipped.
  booted_ = app_->Boot(options.scene);
  if (booted_ && options.startMode) DeveloperStart::AddTo(scene(), *options.startMode);
}

GameDriver::~GameDriver() = default;

qv::PreferenceStore& GameDriver::prefs() { return engine().prefs(); }

void GameDriver::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) app_->loop().Frame(0);
}

void GameDriver::RunSeconds(double seconds) {
  // Rounds up to whole steps; the 1e-9 absorbs floating-point error. With a step of 1/60 s, 0.11 s
  // gives 7 frames, and 0.1 s stays at 6 even if the quotient comes out as 6.0000000001.
  RunFrames(static_cast<int>(std::ceil(seconds / qv::Clock::kStepSeconds - 1e-9)));
}

qv::Vec2 GameDriver::ToScreen(qv::Vec2 design) { return engine().renderer().mapping().DesignToScreen(design); }

qv::Vec2 GameDriver::ViewportToDesign(qv::Vec2 viewport) {
  return engine().renderer().mapping().ScreenToDesign(engine().input.ViewportToScreen(viewport));
}

void GameDriver::Press(qv::Vec2 design) { engine().input.PointerDown(ToScreen(design)); }
void GameDriver::Move(qv::Vec2 design) { engine().input.PointerMove(ToScreen(design)); }
// Lifts the pointer where it last was, so a drag ends at the position of its last Move.
void GameDriver::Release() { engine().input.PointerUp(engine().input.pointerPosition()); }

void GameDriver::Tap(qv::Vec2 design) {
  Press(design);
  // The frame between keeps press and release in separate frames.
  RunFrames(1);
  Release();
  RunFrames(1);
}

std::string GameDriver::Play(std::string_view script) {
  std::string error;
  const auto commands = ParseScript(script, error);
  std::ostringstream out;
  ScriptRunner runner(*app_, out, StateDump());
  // The whole script is checked before its first command runs, so an error found here returns
  // alone, with nothing played. An error while running comes after the output printed so far.
  if (!commands || !runner.Check(*commands, error)) return error;
  if (!runner.Run(*commands, error)) out << error << '\n';
  return out.str();
}

int GameDriver::CountLines(std::string_view text) {
  int count = 0;
  // Counts lines and not occurrences: a line holding the text twice adds 1.
  for (const qv::LogLine& line : log()) count += line.text.find(text) != std::string::npos ? 1 : 0;
  return count;
}

std::vector<std::string> GameDriver::ErrorLines() {
  std::vector<std::string> lines;
  for (const qv::LogLine& line : log()) {
    if (line.level == qv::LogLevel::Error) lines.push_back(line.text);
  }
  return lines;
}

void GameDriver::Shoot(int column) { Play("shoot " + std::to_string(column)); }
void GameDriver::Settle() { Play("settle"); }

qv::SpritePtr GameDriver::Capture() {
  // Draws first so that the capture shows the present state; no frame is run, so game time stands
  // still.
  app_->loop().Render();
  return engine().renderer().Capture();
}
