// A picture read from its file is decoded straight into its texture with the
// software renderer, so no surface holds its pixels a second time. It must
// draw exactly as the same pixels handed over as a surface do: at its own
// size, scaled to a size of its own, and again once every texture was lost
// or its full-size texture was let go while only a sized copy was drawn. A
// picture asked at a new size only now and then is decoded for that copy
// alone; one whose size keeps changing keeps its full-size texture.
#include <cstdint>
#include <fstream>

#include "assetgen/PngFile.h"
#include "platform/resources/PngCodec.h"
#include "render/RenderFixture.h"

namespace qv::test {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

// A 9 x 7 picture of every pixel different, with translucent and clear ones.
SurfacePtr Pattern() {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 9, 7, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      auto* p = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + 4 * x;
      p[0] = static_cast<std::uint8_t>(28 * x);
      p[1] = static_cast<std::uint8_t>(36 * y);
      p[2] = static_cast<std::uint8_t>(255 - 20 * (x + y));
      p[3] = static_cast<std::uint8_t>((x + y) % 3 == 0 ? 255 : (x + y) % 3 == 1 ? 128 : 0);
    }
  }
  return surface;
}

class PictureOnFileTest : public RenderFixture {
 protected:
  PictureOnFileTest() {
    const SurfacePtr pattern = Pattern();
    std::filesystem::create_directories(root() / "UI");
    const auto bytes = assetgen::EncodePng(*pattern);
    for (const char* name : {"pattern.png", "pattern2.png"}) {
      std::ofstream(root() / "UI" / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    }
    onFile_ = engine().resources().LoadSprite("UI/pattern");
    auto given = std::make_shared<Sprite>();
    given->pixels.reset(Pattern().release());
    given_ = given;
    // Over a grey ground, so blending shows; the file's picture on the left.
    Picture("Ground", {0, 0}, {720, 1280}, {0.5f, 0.5f, 0.5f, 1});
    left_ = &Picture("FromFile", {-180, 0}, {18, 14}, kWhite);
    left_->sprite = onFile_;
    right_ = &Picture("Given", {180, 0}, {18, 14}, kWhite);
    right_->sprite = given_;
  }

  void Resize(Vec2 size) {
    for (Image* image : {left_, right_}) image->gameObject().GetComponent<RectTransform>()->size = size;
  }

  // Both halves of the frame are mirror images in content: each pixel on the
  // left equals the one 180 design units (90 pixels) to its right.
  void ExpectHalvesEqual(const char* when) {
    SCOPED_TRACE(when);
    int compared = 0;
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth / 2; ++x) {
        const Rgba a = PixelOf(*frame(), x, y);
        const Rgba b = PixelOf(*frame(), x + kWidth / 2, y);
        ++compared;
        if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << "of " << compared;
    EXPECT_GT(CountIn({-189, -7, 18, 14}, [](Rgba p) { return p.r != 128 || p.g != 128 || p.b != 128; }), 0)
        << "the picture was not drawn at all";
  }

  SpritePtr onFile_;
  SpritePtr given_;
  Image* left_ = nullptr;
  Image* right_ = nullptr;
};

TEST_F(PictureOnFileTest, DrawsAsTheSamePixelsGivenAsASurfaceAndKeepsNoSurface) {
  ASSERT_NE(onFile_, nullptr);
  const struct {
    const char* what;
    Vec2 size;   // design units; the renderer draws at half of it
    bool lost;   // every texture lost first
    int frames;  // drawn this many times
    // Full-size textures kept after. The given picture, whose pixels are in
    // memory, keeps one only once drawn at its own size; at other sizes it
    // is scaled from its pixels.
    size_t fullSizeHeld;
  } steps[] = {
      {"at its own size", {18, 14}, false, 1, 2},
      {"scaled up to a size of its own", {90, 70}, false, 1, 2},
      {"scaled down", {10, 8}, false, 1, 2},
      {"after every texture was lost: decoded (or scaled from memory) for the copy alone", {90, 70}, true, 1, 0},
      {"at a new size at once: resizing, so its full-size texture stays", {54, 42}, false, 1, 1},
      {"a long while at one size: the file's full-size texture goes", {54, 42}, false, 150, 0},
      {"at a new size after that: decoded again, for the copy alone", {36, 28}, false, 1, 0},
      {"back at its own size", {18, 14}, false, 1, 2},
  };
  for (const auto& step : steps) {
    if (step.lost) renderer().TexturesLost(true);
    Resize(step.size);
    for (int i = 0; i < step.frames; ++i) Draw();
    ExpectHalvesEqual(step.what);
    EXPECT_EQ(renderer().fullSizeTexturesHeld(), step.fullSizeHeld) << step.what;
    EXPECT_FALSE(onFile_->pixels.decoded()) << step.what << ": the texture should hold the only copy";
  }
  EXPECT_FALSE(engine().log.Contains("cannot"));
}

// The launch picture arrives decoded from another thread. Drawn at another
// size, its copy is scaled from those pixels with no full-size texture made
// for it; the pixels then go, and its own size reads the file again.
TEST_F(PictureOnFileTest, PixelsDecodedAheadScaleWithoutAFullSizeTextureAndThenGo) {
  ASSERT_NE(onFile_, nullptr);
  std::string problem;
  std::optional<RgbaPicture> ahead = DecodePngFile(root() / "UI" / "pattern.png", problem);
  ASSERT_TRUE(ahead) << problem;
  onFile_->pixels.Prime(std::move(*ahead));
  ASSERT_NE(onFile_->pixels.primed(), nullptr);

  Resize({54, 42});
  Draw();
  ExpectHalvesEqual("scaled from the pixels decoded ahead");
  EXPECT_EQ(renderer().fullSizeTexturesHeld(), 0u) << "both scaled from pixels in memory, none uploaded whole";
  EXPECT_EQ(onFile_->pixels.primed(), nullptr) << "kept beside the copy made from them";

  Resize({18, 14});
  Draw();
  ExpectHalvesEqual("at its own size, from the file");
  EXPECT_EQ(renderer().fullSizeTexturesHeld(), 2u);
  EXPECT_FALSE(engine().log.Contains("cannot"));
}

// A part of the scene just hidden has its pictures decoded ahead over the
// quiet frames that follow, once their copies have gone, so that the frame
// showing it again scales them without reading the file; what its first
// frames shown do not take (a picture still hidden inside the part) goes then.
TEST_F(PictureOnFileTest, AHiddenPartsPicturesAreDecodedAheadForItsReturn) {
  ASSERT_NE(onFile_, nullptr);
  GameObject& part = left_->gameObject();
  Image& inner = Picture("Inner", {0, 0}, {18, 14}, kWhite, &part);
  inner.sprite = engine().resources().LoadSprite("UI/pattern2");
  ASSERT_NE(inner.sprite, nullptr);
  inner.gameObject().SetActive(false);
  Resize({54, 42});
  Draw();
  ASSERT_EQ(onFile_->pixels.primed(), nullptr);

  part.SetActive(false);
  renderer().PrepareAheadFor(part);
  Draw();  // the copy drawn last goes at its end
  Draw();
  Draw();
  EXPECT_NE(onFile_->pixels.primed(), nullptr);
  EXPECT_NE(inner.sprite->pixels.primed(), nullptr);

  std::filesystem::remove(root() / "UI" / "pattern.png");
  part.SetActive(true);
  Draw();
  ExpectHalvesEqual("scaled from the pixels decoded ahead");
  EXPECT_EQ(onFile_->pixels.primed(), nullptr) << "taken by the frame that shows it";
  for (int frame = 2; frame < AheadPreparer::kTakingFrames; ++frame) Draw();
  EXPECT_NE(inner.sprite->pixels.primed(), nullptr) << "kept while the part may still take it";
  Draw();
  EXPECT_EQ(inner.sprite->pixels.primed(), nullptr) << "not drawn, let go";
  EXPECT_FALSE(engine().log.Contains("cannot"));
}

TEST_F(PictureOnFileTest, AFileThatNoLongerDecodesDrawsAsItsRectangleWithOneErrorLine) {
  std::ofstream(root() / "UI" / "pattern.png", std::ios::binary | std::ios::trunc) << "damaged";
  Draw();
  Draw();
  EXPECT_TRUE(onFile_->pixels.empty());
  int lines = 0;
  for (const LogLine& line : engine().log.Captured())
    lines += line.text.find("cannot read picture") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_RGB(At({-180, 0}), 255, 255, 255);  // the white rectangle of a picture without pixels
}

}  // namespace
}  // namespace qv::test
