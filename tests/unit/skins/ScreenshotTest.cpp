// The end-of-game screenshot: taken once the frame is drawn, kept for the
// game-over panel, written to the data folder, and followed by its action
// whatever became of the capture.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "render/RenderFixture.h"
#include "skins/ConfigeManager.h"
#include "support/EngineFixture.h"
#include "support/TestFiles.h"

namespace qv::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// A headless engine whose data folder is a fresh temporary one, with the
// skin manager on an empty scene and the frame loop that draws it.
class ScreenshotTest : public ::testing::Test {
 public:  // the failure cases below end frames through it
  ScreenshotTest() {
    engine_.log.SetEcho(false);
    engine_.log.SetCapture(true);
    skins_ = scene_->CreateObject("Managers").AddComponent<ConfigeManager>();
  }
  ~ScreenshotTest() override { scene_.reset(); }

  EngineOptions Options() {
    EngineOptions options = HeadlessOptions();
    options.dataDir = data_.path();
    return options;
  }

  // One frame with the screen cleared to the colour.
  void FrameOf(Color color) {
    engine_.renderer().SetClearColor(color);
    loop_.Frame(0);
  }

  std::filesystem::path File() const { return data_.path() / "Quorvex-GameOver-Screen.png"; }

  static Rgba Corner(const Sprite& picture) { return PixelOf(picture, 0, 0); }
  static Rgba CornerOfFile(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) return {-1, -1, -1, -1};
    Sprite picture;
    picture.pixels.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return Corner(picture);
  }

  bool Logged(const std::string& text) { return engine_.log.Contains(text); }

  TempFolder data_;
  Engine engine_{Options()};
  std::unique_ptr<Scene> scene_ = std::make_unique<Scene>(engine_);
  FrameLoop loop_{engine_, *scene_};
  ConfigeManager* skins_ = nullptr;
};

TEST_F(ScreenshotTest, TheDrawnFrameIsKeptAndWrittenBeforeTheActionRuns) {
  int runs = 0;
  bool fileBeforeAction = false;
  bool pictureBeforeAction = false;
  skins_->CaptureScreenshot([&] {
    ++runs;
    fileBeforeAction = std::filesystem::exists(File());
    pictureBeforeAction = skins_->WinTexture() != nullptr;
  });
  EXPECT_EQ(runs, 0) << "the capture waits for the end of the frame";
  FrameOf(kRed);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(fileBeforeAction);
  EXPECT_TRUE(pictureBeforeAction);

  const SpritePtr& picture = skins_->WinTexture();
  ASSERT_NE(picture, nullptr);
  const Vec2 screen = engine_.renderer().outputSize();
  EXPECT_EQ(picture->width(), static_cast<int>(screen.x));
  EXPECT_EQ(picture->height(), static_cast<int>(screen.y));
  EXPECT_RGB(Corner(*picture), 255, 0, 0);
  EXPECT_RGB(CornerOfFile(File()), 255, 0, 0);

  FrameOf(kBlue);
  FrameOf(kBlue);
  EXPECT_EQ(runs, 1) << "an action runs once, however many frames follow";
  EXPECT_FALSE(Logged("ConfigeManager"));
}

TEST_F(ScreenshotTest, ACaptureWithoutAnActionStillWritesTheFile) {
  skins_->CaptureScreenshot(nullptr);
  FrameOf(kRed);
  EXPECT_RGB(CornerOfFile(File()), 255, 0, 0);
  EXPECT_NE(skins_->WinTexture(), nullptr);
}

TEST_F(ScreenshotTest, EachCaptureRunsItsOwnActionAndTheLaterPictureReplacesTheEarlier) {
  std::vector<std::string> ran;
  skins_->CaptureScreenshot([&] { ran.push_back("first"); });
  skins_->CaptureScreenshot([&] { ran.push_back("second"); });
  FrameOf(kRed);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));

  const std::weak_ptr<const Sprite> earlier = skins_->WinTexture();
  ASSERT_FALSE(earlier.expired());
  skins_->CaptureScreenshot([&] { ran.push_back("third"); });
  FrameOf(kBlue);
  EXPECT_EQ(ran.back(), "third");
  EXPECT_TRUE(earlier.expired()) << "the previous picture is freed";
  ASSERT_NE(skins_->WinTexture(), nullptr);
  EXPECT_RGB(Corner(*skins_->WinTexture()), 0, 0, 255);
  EXPECT_RGB(CornerOfFile(File()), 0, 0, 255);
}

// In a window the file is written beside the frames that follow the capture
// (encoding a full window takes tens of milliseconds); what reads it asks
// for it through WrittenScreenshotPath, which waits until it is whole.
TEST(WindowScreenshotTest, TheFileIsWrittenBesideTheFramesAndWholeWhenAskedFor) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  TempFolder data;
  EngineOptions options;
  options.memoryStore = true;
  options.dataDir = data.path();
  Engine engine(options);
  engine.log.SetEcho(false);
  engine.log.SetCapture(true);
  if (!engine.renderer().window()) GTEST_SKIP() << "no off-screen video driver here";
  auto scene = std::make_unique<Scene>(engine);
  FrameLoop loop(engine, *scene);
  auto* skins = scene->CreateObject("Managers").AddComponent<ConfigeManager>();
  const std::filesystem::path file = data.path() / "Quorvex-GameOver-Screen.png";
  for (const auto& [colour, red, blue] : {std::tuple{kRed, 255, 0}, std::tuple{kBlue, 0, 255}}) {
    skins->CaptureScreenshot(nullptr);
    engine.renderer().SetClearColor(colour);
    loop.Frame(0);
    EXPECT_EQ(skins->WrittenScreenshotPath(), file);
    const Rgba corner = ScreenshotTest::CornerOfFile(file);
    EXPECT_EQ(corner.r, red);
    EXPECT_EQ(corner.b, blue);
  }
  // A write that fails is told when it is waited for.
  std::filesystem::remove_all(data.path());
  skins->CaptureScreenshot(nullptr);
  loop.Frame(0);
  skins->WrittenScreenshotPath();
  EXPECT_TRUE(engine.log.Contains("ConfigeManager.WriteResultToLocal the screenshot could not be written"));
  scene.reset();
}

// A capture that fails, and how the frame in which it was asked for ends.
struct FailedCapture {
  const char* name;
  std::function<void(ScreenshotTest&)> endFrame;
  const char* error;
  bool keepsPicture;  // the screen was read, only the file failed
};
// Rows are named after their case in test listings.
void PrintTo(const FailedCapture& row, std::ostream* out) { *out << row.name; }

class ScreenshotFailureTest : public ScreenshotTest, public ::testing::WithParamInterface<FailedCapture> {};

TEST_P(ScreenshotFailureTest, IsLoggedAndItsActionStillRuns) {
  const FailedCapture& c = GetParam();
  // An older game's picture and file stand from before.
  auto older = std::make_shared<Sprite>();
  older->pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
  skins_->m_WinTexture = older;
  WriteBytes(File(), "an older game's screen");

  int runs = 0;
  skins_->CaptureScreenshot([&] { ++runs; });
  c.endFrame(*this);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(Logged(c.error));
  ASSERT_NE(skins_->WinTexture(), older) << "the older picture is not kept";
  if (c.keepsPicture) {
    ASSERT_NE(skins_->WinTexture(), nullptr);
    EXPECT_RGB(Corner(*skins_->WinTexture()), 255, 0, 0);
  } else {
    EXPECT_EQ(skins_->WinTexture(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(File())) << "no older file stands in for this game's";
  }
  FrameOf(kBlue);
  EXPECT_EQ(runs, 1) << "a failed capture is not tried again";
}

INSTANTIATE_TEST_SUITE_P(
    Screenshot, ScreenshotFailureTest,
    ::testing::Values(
        // The end of a frame that drew nothing: there is no screen to read.
        FailedCapture{"NothingDrawn", [](ScreenshotTest& fixture) { fixture.engine_.routines.RunEndOfFrame(); },
                      "ConfigeManager.CaptureScreenshot the screen could not be read", false},
        FailedCapture{"FileCannotBeWritten",
                      [](ScreenshotTest& fixture) {
                        std::filesystem::remove(fixture.File());
                        std::filesystem::create_directory(fixture.File());  // a folder where the file goes
                        fixture.FrameOf(kRed);
                      },
                      "ConfigeManager.WriteResultToLocal the screenshot could not be written", true}),
    [](const ::testing::TestParamInfo<FailedCapture>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace qv::test
