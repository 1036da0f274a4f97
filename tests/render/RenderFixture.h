/*
 * Gives render tests an engine without a window, a scene to fill and a way to look at the
 * resulting pixels. A test adds widgets, calls Draw, and then reads the captured frame with At or
 * CountIn; both take design coordinates and convert them through the renderer's mapping. Draw
 * replaces the kept frame, so readings show the scene as of the last Draw, not later changes.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace qv::test {

// Channels run from 0 to 255 but are held as int, so that differences can go negative and values
// print as numbers rather than characters.
struct Rgba {
  int r = 0;
  int g = 0;
  int b = 0;
  int a = 0;
};

// One pixel of a 32-bit picture.
inline Rgba PixelOf(const Sprite& picture, int x, int y) {
  // Rows are found by pitch, which counts bytes and may include padding. The four-byte step makes
  // 32-bit surfaces a requirement, and x and y must lie inside the picture.
  const SDL_Surface& s = *picture.pixels;
  Uint8 r = 0, g = 0, b = 0, a = 0;
  const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
  SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + x * 4), s.format, &r, &g, &b, &a);
  return {r, g, b, a};
}

// A headless engine whose renderer draws at half the design size (so design units and pixels
// differ) over a scene, with the game's fonts in a resources folder of its
// own, and helpers that read the drawn frame back at design points.
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 640;

  explicit RenderFixture(bool withFonts = true) {
    // The process id and the test's name keep tests that run in parallel out of each other's
    // folders.
    root_ = std::filesystem::path(::testing::TempDir()) / ("qv-render-" + std::to_string(getpid()) + "-" +
                                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "Fonts");
    if (withFonts) {
      for (const char* font : {"comfortaa/Comfortaa-Bold.ttf", "comfortaa/Comfortaa-Regular.ttf", "wqy/wqy-microhei.ttc"}) {
        const std::filesystem::path from = std::filesystem::path("/usr/share/fonts/truetype") / font;
        // This overload throws when the source is absent, so a font that is not installed fails
        // the test here instead of in a later pixel check.
        std::filesystem::copy_file(from, root_ / "Fonts" / from.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
      }
    }
    EngineOptions options;
    options.headless = true;
    options.memoryStore = true;
    options.resourcesDir = root_;
    options.windowWidth = kWidth;
    options.windowHeight = kHeight;
    engine_ = std::make_unique<Engine>(options);
    engine_->log.SetEcho(false);
    engine_->log.SetCapture(true);
    renderer().SetClearColor({0, 0, 0, 1});
    scene_ = std::make_unique<Scene>(*engine_);
  }
  ~RenderFixture() override {
    scene_.reset();
    // With an error code, a failed clean-up is ignored rather than thrown out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  Engine& engine() { return *engine_; }
  Scene& scene() { return *scene_; }
  Renderer& renderer() const { return engine_->renderer(); }
  const std::filesystem::path& root() const { return root_; }

  GameObject& Widget(const std::string& name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
    GameObject& object = scene_->CreateObject(name, parent);
    object.SetLocalPosition(position);
    object.AddComponent<RectTransform>()->size = size;
    return object;
  }
  Image& Picture(const std::string& name, Vec2 position, Vec2 size, Color color, GameObject* parent = nullptr) {
    Image& image = *Widget(name, position, size, parent).AddComponent<Image>();
    image.color = color;
    return image;
  }

  // Draws a frame and keeps it for the readers below.
  void Draw() {
    renderer().Render(*scene_);
    frame_ = renderer().Capture();
    ASSERT_TRUE(frame_);
  }

  // Fractions of a pixel are cut off. For example, (-100, 0) maps to pixel (130, 320). Needs a
  // Draw first.
  Rgba At(Vec2 design) const {
    const Vec2 p = renderer().mapping().DesignToPixel(design);
    return PixelOf(*frame_, static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // How many pixels inside a design rectangle pass the test.
  template <class Pred>
  int CountIn(const Rect& design, Pred pred) const {
    // Design y grows upwards and pixel rows downwards, so the top-left pixel comes from y + h. The
    // rectangle {-300, 100, 600, 200} covers columns 30 to 329 and rows 170 to 269; parts outside
    // the frame are clipped.
    const Vec2 a = renderer().mapping().DesignToPixel({design.x, design.y + design.h});
    const Vec2 b = renderer().mapping().DesignToPixel({design.x + design.w, design.y});
    int count = 0;
    for (int y = std::max(0, static_cast<int>(a.y)); y < std::min(kHeight, static_cast<int>(b.y)); ++y) {
      for (int x = std::max(0, static_cast<int>(a.x)); x < std::min(kWidth, static_cast<int>(b.x)); ++x) {
        if (pred(PixelOf(*frame_, x, y))) ++count;
      }
    }
    return count;
  }
  const SpritePtr& frame() const { return frame_; }

 private:
  std::filesystem::path root_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Scene> scene_;
  SpritePtr frame_;
};

// Compares colour only; alpha is left out. A channel may differ by the tolerance itself.
inline bool Near(Rgba p, Rgba want, int tolerance = 3) {
  return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance && std::abs(p.b - want.b) <= tolerance;
}

// Stores the pixel first so that the expression is evaluated once, though it is used in both the
// check and the message.
#define EXPECT_RGB(pixel, R, G, B)                                                                       \
  do {                                                                                                   \
    const ::qv::test::Rgba got_ = (pixel);                                                               \
    EXPECT_TRUE(::qv::test::Near(got_, {R, G, B, 255})) << "got " << got_.r << "," << got_.g << "," << got_.b; \
  } while (0)

}  // namespace qv::test
