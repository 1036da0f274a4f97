/*
 * Checks that one face is chosen for a whole string, the CJK one as soon as a single character
 * needs it, and that UTF-8 text survives decoding and encoding.
 */
#include "platform/render/FontSet.h"

#include "platform/render/Utf8.h"
#include "render/RenderFixture.h"

namespace qv::test {
namespace {

using FontSetTest = RenderFixture;

TEST_F(FontSetTest, PicksTheCjkFaceOnlyForCharactersTheLatinFaceLacks) {
  FontSet fonts(engine().log, engine().resources());
  using Face = FontSet::Face;
  struct Case {
    const char* text;
    bool bold;
    Face face;
  };
  // Bold chooses between the Latin faces only: the bold mixed string still expects Cjk, and an
  // empty string falls to LatinRegular.
  const Case cases[] = {
      {"SCORE 2048", false, Face::LatinRegular}, {"Best!\n12", true, Face::LatinBold},
      {"分数", false, Face::Cjk},                 {"Level 3 关卡", true, Face::Cjk},
      {"スコア", false, Face::Cjk},               {"", false, Face::LatinRegular},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(fonts.FaceFor(DecodeUtf8(c.text), c.bold, 32), c.face);
  }
  EXPECT_NE(fonts.Get(Face::Cjk, 32), nullptr);
  EXPECT_NE(fonts.Get(Face::LatinBold, 32, 2), fonts.Get(Face::LatinBold, 32));  // an outline face is its own
}

TEST(Utf8, DecodesAndEncodesBackTheSameText) {
  const std::string text = "a\xC3\xA9\xE5\x88\x86\xF0\x9F\x8E\x89";  // a, é, 分, 🎉
  const std::u32string points = DecodeUtf8(text);
  EXPECT_EQ(points, (std::u32string{U'a', U'\u00E9', U'\u5206', U'\U0001F389'}));
  EXPECT_EQ(EncodeUtf8(points), text);
  // E5 opens a three-byte sequence but only 88 follows, so each of the two bytes becomes its own
  // U+FFFD.
  EXPECT_EQ(DecodeUtf8("\xE5\x88"), (std::u32string{U'\uFFFD', U'\uFFFD'}));  // cut short
}

}  // namespace
}  // namespace qv::test
