// Pictures are read in two steps: loading reads the file's header (size,
// whether it can be translucent), the first use decodes the pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "assetgen/PngFile.h"
#include "platform/resources/PngCodec.h"
#include "platform/resources/PngHeader.h"
#include "platform/resources/Resources.h"
#include "support/TestFiles.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Gives each case an empty resources folder, a captured log and helpers that make small pictures
// and store them. A file written as UI/<name>.png is loaded as "UI/<name>", without the extension.
class LazyPictureTest : public ::testing::Test {
 protected:
  LazyPictureTest() : root_(folder_.path() / "resources"), resources_(log_, root_) {
    log_.SetEcho(false);
    log_.SetCapture(true);
    fs::create_directories(root_ / "UI");
  }

  // A 5x3 picture of the given pixel (rgba) in every place but one, which takes `odd`.
  static SurfacePtr Picture(const std::uint8_t (&pixel)[4], const std::uint8_t (&odd)[4]) {
    // Four bytes a pixel in the order r, g, b, a, so the arrays can be copied in and compared byte
    // by byte.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) {
        // Rows are stepped by pitch, which may be larger than the 20 bytes of five pixels. The odd
        // pixel goes to column 2 of row 1.
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + 4 * x,
                    x == 2 && y == 1 ? odd : pixel, 4);
      }
    }
    return surface;
  }

  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before a test reads it.
    std::ofstream(root_ / "UI" / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  test::TempFolder folder_;
  Log log_;
  fs::path root_;
  Resources resources_;
};

// The order of the checks matters: size and opacity are read while the pixels are still undecoded,
// and get() then triggers the decoding. The odd pixel alone decides opacity, so a single
// translucent pixel makes the sprite not opaque.
TEST_F(LazyPictureTest, LoadingReadsTheSizeAndOpacityAndTheFirstUseDecodesThePixels) {
  const struct {
    const char* what;
    std::uint8_t pixel[4];
    std::uint8_t odd[4];
    bool opaque;
  } cases[] = {
      {"opaque, many colours (RGB)", {10, 20, 30, 255}, {200, 100, 0, 255}, true},
      {"a hole (palette with transparency)", {10, 20, 30, 255}, {0, 0, 0, 0}, false},
      {"soft edge (palette with transparency)", {10, 20, 30, 255}, {10, 20, 30, 128}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SurfacePtr picture = Picture(c.pixel, c.odd);
    // The description also serves as the file name, which gives every case its own picture.
    WriteFile(c.what, *assetgen::EncodePng(*picture));
    const SpritePtr sprite = resources_.LoadSprite(std::string("UI/") + c.what);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->pixels.decoded());
    EXPECT_EQ(sprite->width(), 5);
    EXPECT_EQ(sprite->height(), 3);
    EXPECT_EQ(sprite->opaque, c.opaque);
    const SDL_Surface* pixels = sprite->pixels.get();
    ASSERT_NE(pixels, nullptr);
    EXPECT_TRUE(sprite->pixels.decoded());
    ASSERT_EQ(pixels->format->format, SDL_PIXELFORMAT_RGBA32);
    // One pitch down and two pixels of four bytes across: the place where Picture puts the odd
    // pixel.
    const auto* odd = static_cast<const std::uint8_t*>(pixels->pixels) + pixels->pitch + 4 * 2;
    EXPECT_EQ(std::memcmp(odd, c.odd, 4), 0);
    EXPECT_EQ(std::memcmp(pixels->pixels, c.pixel, 4), 0);
  }
  EXPECT_TRUE(log_.Captured().empty());
}

TEST_F(LazyPictureTest, APictureWhosePixelsTurnOutBrokenSaysSoOnceAndDrawsNothing) {
  const std::uint8_t pixel[4] = {1, 2, 3, 255};
  const std::uint8_t odd[4] = {9, 8, 7, 255};
  std::vector<std::uint8_t> bytes = *assetgen::EncodePng(*Picture(pixel, odd));
  bytes.resize(bytes.size() - 20);  // the header stands, the pixel data is cut short
  WriteFile("cut", bytes);
  const SpritePtr sprite = resources_.LoadSprite("UI/cut");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->pixels.get(), nullptr);
  // Asked a second time on purpose: the failure is remembered, and the log below must still hold a
  // single line.
  EXPECT_EQ(sprite->pixels.get(), nullptr);
  EXPECT_EQ(sprite->width(), 5) << "the size stays what the header said";
  ASSERT_EQ(log_.Captured().size(), 1u);
  EXPECT_NE(log_.Captured()[0].text.find("cannot read picture"), std::string::npos);
}

// Each case damages a good file in one way and expects its own message. The header is read
// straight from the path, so the same file can be overwritten for each case.
TEST_F(LazyPictureTest, AHeaderThatIsNotAPngOnesIsNamed) {
  const std::uint8_t pixel[4] = {1, 2, 3, 255};
  const std::vector<std::uint8_t> good = *assetgen::EncodePng(*Picture(pixel, pixel));
  // Keeps the first bytes of the good file; the size must not exceed its length.
  auto cut = [&](std::size_t size) { return std::vector<std::uint8_t>(good.begin(), good.begin() + size); };
  std::vector<std::uint8_t> zeroWidth = good;
  // A PNG starts with 8 signature bytes, then 4 of chunk length and 4 of chunk type, so the width
  // is at 16 to 19. The height after it stays 3, hence "0x3" in the message.
  for (std::size_t i = 16; i < 20; ++i) zeroWidth.at(i) = 0;  // the width
  std::vector<std::uint8_t> otherChunkFirst = good;
  // Bytes 12 to 15 name the first chunk, which has to be IHDR.
  std::memcpy(otherChunkFirst.data() + 12, "tEXt", 4);
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* problem;
  } cases[] = {
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'p', 'n', 'g'}, "not a PNG file"},
      {"signature only", cut(8), "the PNG file ends before its pixels"},
      {"header cut short", cut(20), "the PNG file ends inside its header"},
      {"no size", zeroWidth, "a PNG size of 0x3"},
      {"header not first", otherChunkFirst, "the PNG file does not begin with its header"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("bad", c.bytes);
    std::string problem;
    EXPECT_FALSE(ReadPngHeader(root_ / "UI" / "bad.png", problem));
    EXPECT_EQ(problem, c.problem);
  }
}

// The launch picture is decoded on another thread and handed over: the first
// decode takes those pixels instead of reading the file, once.
TEST_F(LazyPictureTest, PixelsDecodedAheadAreTakenByTheFirstDecodeAndThenTheFileAgain) {
  // The file and the pixels handed over differ in colour, so the first pixel of a decode tells
  // where it came from.
  const std::uint8_t onFile[4] = {10, 20, 30, 255};
  const std::uint8_t ahead[4] = {200, 100, 0, 255};
  WriteFile("ahead", *assetgen::EncodePng(*Picture(onFile, onFile)));
  std::string problem;
  const std::optional<RgbaPicture> decoded = DecodePngFile(root_ / "UI" / "ahead.png", problem);
  ASSERT_TRUE(decoded) << problem;
  EXPECT_EQ(decoded->width, 5);
  EXPECT_EQ(decoded->height, 3);
  ASSERT_EQ(decoded->bytes.size(), 5u * 3 * 4);
  EXPECT_EQ(std::memcmp(decoded->bytes.data(), onFile, 4), 0);

  const SpritePtr sprite = resources_.LoadSprite("UI/ahead");
  ASSERT_NE(sprite, nullptr);
  // Decodes into a buffer of its own on each call, with rows of 20 bytes, and returns the top left
  // pixel. Calling it again therefore shows whether the handed-over pixels are still in use.
  const auto firstPixelOfDecode = [&] {
    std::uint8_t pixels[5 * 3 * 4] = {};
    EXPECT_TRUE(sprite->pixels.DecodeInto(pixels, 5 * 4));
    return std::vector<std::uint8_t>(pixels, pixels + 4);
  };
  const std::vector<std::uint8_t> fromFile(onFile, onFile + 4);
  const std::vector<std::uint8_t> fromAhead(ahead, ahead + 4);
  // Makes a picture of one colour whose byte count fits its size.
  const auto aheadOfSize = [&](int width, int height) {
    RgbaPicture picture{width, height, {}};
    for (int i = 0; i < width * height; ++i) picture.bytes.insert(picture.bytes.end(), ahead, ahead + 4);
    return picture;
  };
  sprite->pixels.Prime(aheadOfSize(5, 3));
  EXPECT_EQ(firstPixelOfDecode(), fromAhead);
  EXPECT_EQ(firstPixelOfDecode(), fromFile) << "pixels decoded ahead are taken once";

  // Four columns instead of five: the picture is dropped and the decode still succeeds from the
  // file.
  sprite->pixels.Prime(aheadOfSize(4, 3));
  EXPECT_EQ(firstPixelOfDecode(), fromFile) << "pixels of another size are not the file's";
  RgbaPicture short_ = aheadOfSize(5, 3);
  // One pixel short: 56 bytes where 5 x 3 x 4 needs 60.
  short_.bytes.resize(short_.bytes.size() - 4);
  sprite->pixels.Prime(std::move(short_));
  EXPECT_EQ(firstPixelOfDecode(), fromFile) << "too few bytes for the size they claim";

  // Asked for as a surface, the sprite takes the pixels decoded ahead.
  sprite->pixels.Prime(aheadOfSize(5, 3));
  ASSERT_NE(sprite->pixels.get(), nullptr);
  EXPECT_EQ(std::memcmp(sprite->pixels->pixels, ahead, 4), 0);
  // Refusing a handed-over picture is no error: the file is used and nothing is logged.
  EXPECT_TRUE(log_.Captured().empty());

  std::vector<std::uint8_t> cut = *assetgen::EncodePng(*Picture(onFile, onFile));
  cut.resize(cut.size() - 20);  // the header stands, the pixel data is cut short
  WriteFile("cut", cut);
  // DecodePngFile takes no log, so a failure is told by an empty result and the text in problem.
  EXPECT_FALSE(DecodePngFile(root_ / "UI" / "cut.png", problem));
  EXPECT_FALSE(problem.empty());
}

}  // namespace
}  // namespace qv
