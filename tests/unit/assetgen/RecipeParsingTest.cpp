// A broken recipe must be reported by file and field, and add nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "assetgen/Recipes.h"

namespace qv::assetgen {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// Feeds recipe texts held in memory to LoadRecipeText and checks the error lines left in
// Diagnostics and the pictures, fonts and sounds left in Recipes. Rows of this type drive the
// table of broken recipes: one loop loads each row's text and looks for its field in the single
// line reported. The later tests write their recipes inline and cover several faults at once,
// blocks turned into pictures, and looks, where one recipe is repeated with different values.
struct BrokenRecipe {
  const char* what;
  const char* text;
  // Matched as a substring, so a row may stop early: "field 'size'" passes whatever reason follows
  // it. Rows about looks start at "(look UI/A)", so the look's name is checked together with the
  // field.
  const char* field;  // what the error line must name
};

// A row must hold exactly one fault, because the test accepts exactly one line; everything else in
// its text has to be valid. That is why the subset and face rows name real system fonts: a source
// that does not exist is a fault of its own. Limits are crossed by a value that breaks only them:
// "C4 -" with a step of 40 takes 2 x 40 = 80 seconds, over the 60 allowed, while one such step
// would fit. Indices in the paths count from 0.
constexpr BrokenRecipe kBroken[] = {
    {"not JSON", R"({"kind": "pictures",)", "not valid JSON"},
    {"not an object", R"([1, 2])", "must be a JSON object"},
    {"no kind", R"({"folder": "UI/X"})", "field 'kind': missing"},
    {"unknown kind", R"({"kind": "movies"})", "field 'kind': unknown recipe kind \"movies\""},
    {"bad colour deep down",
     R"({"kind": "pictures", "folder": "UI/X", "pictures": [{"name": "a", "width": 8, "height": 8,
        "layers": [{"shape": "rect", "paint": {"type": "vertical", "top": "#fff", "bottom": "brown"}}]}]})",
     "field 'pictures[0].layers[0].paint.bottom': expected a colour"},
    {"number given as text",
     R"({"kind": "pictures", "folder": "UI/X", "pictures": [{"name": "a", "width": "8", "height": 8, "layers": []}]})",
     "field 'pictures[0].width': expected a whole number"},
    {"unknown shape",
     R"({"kind": "pictures", "folder": "UI/X", "pictures": [{"name": "a", "width": 8, "height": 8,
        "layers": [{"shape": "blob", "paint": "#fff"}]}]})",
     "field 'pictures[0].layers[0].shape': unknown shape \"blob\""},
    {"scatter of no pieces",
     R"({"kind": "pictures", "folder": "UI/X", "pictures": [{"name": "a", "width": 8, "height": 8,
        "layers": [{"shape": "scatter", "count": 0, "r": 2, "paint": "#fff"}]}]})",
     "field 'pictures[0].layers[0].count': expected a whole number from 1"},
    {"unknown paint",
     R"({"kind": "pictures", "folder": "UI/X", "pictures": [{"name": "a", "width": 8, "height": 8,
        "layers": [{"shape": "rect", "paint": {"type": "plaid"}}]}]})",
     "field 'pictures[0].layers[0].paint.type': unknown paint \"plaid\""},
    {"layer not an object",
     R"({"kind": "pictures", "folder": "UI/X", "pictures": [{"name": "a", "width": 8, "height": 8, "layers": [7]}]})",
     "field 'pictures[0].layers[0]': expected an object"},
    {"polygon of two points",
     R"({"kind": "pictures", "folder": "UI/X", "pictures": [{"name": "a", "width": 8, "height": 8,
        "layers": [{"shape": "polygon", "points": [[0, 0], [4, 4]], "paint": "#fff"}]}]})",
     "field 'pictures[0].layers[0].points': a polygon needs at least three points"},
    {"arc without its band width",
     R"({"kind": "pictures", "folder": "UI/X", "pictures": [{"name": "a", "width": 8, "height": 8,
        "layers": [{"shape": "arc", "cx": 4, "cy": 4, "r": 3, "from": 0, "to": 90, "paint": "#fff"}]}]})",
     "field 'pictures[0].layers[0].width': missing"},
    {"heart without its size",
     R"({"kind": "pictures", "folder": "UI/X", "pictures": [{"name": "a", "width": 8, "height": 8,
        "layers": [{"shape": "heart", "cx": 4, "cy": 4, "paint": "#fff"}]}]})",
     "field 'pictures[0].layers[0].r': missing"},
    {"name climbing out",
     R"({"kind": "pictures", "folder": "UI/X", "pictures": [{"name": "../../etc/a", "width": 8, "height": 8, "layers": []}]})",
     "field 'pictures[0].name'"},
    {"oversized picture",
     R"({"kind": "pictures", "folder": "UI/X", "pictures": [{"name": "a", "width": 100000, "height": 8, "layers": []}]})",
     "field 'pictures[0].width': expected a whole number from 1 to 4096"},
    {"block without colours",
     R"({"kind": "blocks", "folder": "UI/X", "size": 64, "font": "F.ttf", "blocks": [{"value": 2, "top": "#fff", "text": "#000"}]})",
     "field 'blocks[0].bottom': missing"},
    {"block size missing", R"({"kind": "blocks", "folder": "UI/X", "font": "F.ttf", "blocks": []})", "field 'size'"},
    {"missing font file",
     R"({"kind": "fonts", "fonts": [{"source": "/no/such/font.ttf", "out": "Fonts/a.ttf", "package": "fonts-none"}]})",
     "field 'fonts[0].source': font file '/no/such/font.ttf' not found (install the Debian package fonts-none)"},
    {"subset given as text",
     R"({"kind": "fonts", "fonts": [{"source": "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "out": "F/a.ttf", "subset": "yes"}]})",
     "field 'fonts[0].subset': expected true or false"},
    {"face of a collection below 0",
     R"({"kind": "fonts", "fonts": [{"source": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "out": "F/a.ttf", "face": -1}]})",
     "field 'fonts[0].face': expected a whole number from 0 to 255"},
    {"unknown wave",
     R"({"kind": "sounds", "folder": "S", "sounds": [{"name": "a", "voices": [{"wave": "organ", "notes": "C4", "step": 1}]}]})",
     "field 'sounds[0].voices[0].wave': unknown wave \"organ\""},
    {"not a note",
     R"({"kind": "sounds", "folder": "S", "sounds": [{"name": "a", "voices": [{"wave": "sine", "notes": "C4 H4", "step": 1}]}]})",
     "field 'sounds[0].voices[0].notes': \"H4\" is not a note"},
    {"a pitched note in a noise voice",
     R"({"kind": "sounds", "folder": "S", "sounds": [{"name": "a", "voices": [{"wave": "noise", "notes": "C4", "step": 1}]}]})",
     "field 'sounds[0].voices[0].notes': \"C4\" in a noise voice"},
    {"a noise hit in a chord of a tone",
     R"({"kind": "sounds", "folder": "S", "sounds": [{"name": "a", "voices": [{"wave": "sine", "notes": "C4+x", "step": 1}]}]})",
     "field 'sounds[0].voices[0].notes': \"x\" is not a note"},
    {"step of no time",
     R"({"kind": "sounds", "folder": "S", "sounds": [{"name": "a", "voices": [{"wave": "sine", "notes": "C4", "step": 0}]}]})",
     "field 'sounds[0].voices[0].step': must be above 0"},
    {"a loop without its length",
     R"({"kind": "sounds", "folder": "S", "sounds": [{"name": "a", "loop": true, "voices": []}]})",
     "field 'sounds[0].seconds': a loop needs its length"},
    {"loop given as text",
     R"({"kind": "sounds", "folder": "S", "sounds": [{"name": "a", "loop": "yes", "seconds": 1, "voices": []}]})",
     "field 'sounds[0].loop': expected true or false"},
    {"unknown sound format",
     R"({"kind": "sounds", "folder": "S", "sounds": [{"name": "a", "format": "mp3", "voices": []}]})",
     "field 'sounds[0].format': unknown format \"mp3\""},
    {"peak above full scale",
     R"({"kind": "sounds", "folder": "S", "sounds": [{"name": "a", "peak": 1.5, "voices": []}]})",
     "field 'sounds[0].peak': must be above 0 and at most 1"},
    {"notes running for minutes",
     R"({"kind": "sounds", "folder": "S", "sounds": [{"name": "a", "voices": [{"wave": "sine", "notes": "C4 -", "step": 40}]}]})",
     "field 'sounds[0].voices': a sound lasts from 0 to 60 seconds"},
    {"transpose not in semitones",
     R"({"kind": "sounds", "folder": "S", "sounds": [{"name": "a", "transpose": [0, "up"], "voices": []}]})",
     "field 'sounds[0].transpose': expected a list of whole numbers"},
    {"sample rate out of range",
     R"({"kind": "sounds", "folder": "S", "rate": 1000, "sounds": []})", "field 'rate': expected a whole number from 8000"},
    {"looks that are not a list",
     R"({"kind": "pictures", "looks": {"folder": "UI/A"}, "pictures": []})", "field 'looks': expected a list"},
    {"no look at all", R"({"kind": "pictures", "looks": [], "pictures": []})", "field 'looks': a list of at least one look"},
    {"a look without its values",
     R"({"kind": "pictures", "looks": [{"folder": "UI/A"}], "pictures": []})", "field 'looks[0].values': expected an object"},
    {"a value the look lacks",
     R"({"kind": "pictures", "looks": [{"folder": "UI/A", "values": {"ink": "#fff"}}],
        "pictures": [{"name": "a", "width": 8, "height": 8, "layers": [{"shape": "rect", "paint": "$paper"}]}]})",
     "(look UI/A): field 'pictures[0].layers[0].paint': the look has no value \"paper\""},
    {"a look's value of the wrong kind",
     R"({"kind": "pictures", "looks": [{"folder": "UI/A", "values": {"side": "wide"}}],
        "pictures": [{"name": "a", "width": "$side", "height": 8, "layers": []}]})",
     "(look UI/A): field 'pictures[0].width': expected a whole number"},
    {"sound name climbing out",
     R"({"kind": "sounds", "folder": "S", "sounds": [{"name": "../../a", "voices": []}]})", "field 'sounds[0].name'"},
};

TEST(RecipeParsing, BrokenRecipesNameTheFileAndTheField) {
  for (const BrokenRecipe& broken : kBroken) {
    // Puts the row's name into each failure below; all rows fail at the same source lines and
    // could not be told apart without it.
    SCOPED_TRACE(broken.what);
    // Both are made anew for each row, so a line or picture left by one row cannot be counted in
    // the next.
    Diagnostics diagnostics;
    Recipes recipes;
    LoadRecipeText(broken.text, "skins/X/recipe.json", diagnostics, recipes);
    // Guards the [0] below. ASSERT leaves the whole test, not just this pass of the loop, so a row
    // with no line or two lines also keeps the rows after it from running.
    ASSERT_THAT(diagnostics.Lines(), SizeIs(1));
    // The path is only a label handed over with the text; the line must carry it unchanged.
    EXPECT_THAT(diagnostics.Lines()[0], HasSubstr("skins/X/recipe.json"));
    EXPECT_THAT(diagnostics.Lines()[0], HasSubstr(broken.field));
    // The kinds fill different lists (blocks end up in pictures, too), so all three are checked
    // whatever the row's kind.
    EXPECT_TRUE(recipes.pictures.empty());
    EXPECT_TRUE(recipes.fonts.empty());
    EXPECT_TRUE(recipes.sounds.empty());
  }
}

// The faults sit in two different blocks: "#ff" has two digits where a short colour has three, and
// the second text is the number 3 instead of a string. Reading must therefore go on past the first
// fault.
TEST(RecipeParsing, EveryFaultOfARecipeIsReported) {
  Diagnostics diagnostics;
  Recipes recipes;
  LoadRecipeText(R"({"kind": "blocks", "folder": "UI/X", "size": 64, "font": "F.ttf", "blocks": [
      {"value": 2, "top": "#ff", "bottom": "#fff", "text": "#000"},
      {"value": 4, "top": "#fff", "bottom": "#fff", "text": 3}]})",
                 "b.json", diagnostics, recipes);
  // ElementsAre wants exactly these two lines in this order, that of the blocks. The closing quote
  // is part of the match, so a longer path that merely begins with 'blocks[0].top' does not pass.
  EXPECT_THAT(diagnostics.Lines(), ElementsAre(HasSubstr("'blocks[0].top'"), HasSubstr("'blocks[1].text'")));
}

TEST(RecipeParsing, BlocksBecomeOnePicturePerValueWithTheirNumber) {
  Diagnostics diagnostics;
  Recipes recipes;
  LoadRecipeText(R"({"kind": "blocks", "folder": "UI/Night", "size": 64, "font": "Fonts/B.ttf",
      "tile": {"margin": 2, "radius": 8, "outline_width": 1},
      "number": {"outline_width": 2},
      "blocks": [
        {"value": 2048, "top": "#fff", "bottom": "#ccc", "text": "#000", "text_outline": "#fff"},
        {"value": -1, "top": "#0ff", "bottom": "#088", "text": "#fff", "text_outline": "#000",
         "layers": [{"shape": "star", "cx": 32, "cy": 32, "r": 20, "paint": "#fc0"}]}]})",
                 "blocks.json", diagnostics, recipes);
  // Stops here if the recipe was refused, before the elements below are reached; the matcher
  // prints the unexpected lines.
  ASSERT_THAT(diagnostics.Lines(), SizeIs(0));
  ASSERT_THAT(recipes.pictures, SizeIs(2));

  const Picture& block = recipes.pictures[0];
  EXPECT_EQ(block.output, "UI/Night/2048.png");
  EXPECT_EQ(block.width, 64);
  // The number must be the last layer. get_if gives null when that layer is of another kind, which
  // the next line turns into a plain failure before the pointer is used.
  const auto* number = std::get_if<TextLayer>(&block.layers.back());
  ASSERT_NE(number, nullptr);
  // The recipe gives the value as a JSON number; both this text and the file name are made from
  // it.
  EXPECT_EQ(number->text, "2048");
  EXPECT_EQ(number->font, "Fonts/B.ttf");
  // The number is centred on the tile.
  EXPECT_FLOAT_EQ(number->box.left + number->box.right, 64);
  // Two edges that add up to the size have their middle at half of it, here 32. A box from 10 to
  // 54 passes as well as one from 0 to 64, so the margin can change without touching this test.
  EXPECT_FLOAT_EQ(number->box.top + number->box.bottom, 64);

  const Picture& bonus = recipes.pictures[1];
  EXPECT_EQ(bonus.output, "UI/Night/-1.png");
  // The bonus block carries its star and no number.
  ASSERT_TRUE(std::holds_alternative<ShapeLayer>(bonus.layers[bonus.layers.size() - 2]));
  // The bonus block still ends in a text layer, which is why its star is looked for one place
  // before the last.
  EXPECT_EQ(std::get<TextLayer>(bonus.layers.back()).text, "");
}

// One picture and two looks give two pictures, in the order of the looks. Each look's own folder
// is used, and the recipe's "UI/Ignored" appears in neither output.
TEST(RecipeParsing, ARecipeWithLooksIsDrawnOnceALookInItsFolderWithItsValues) {
  Diagnostics diagnostics;
  Recipes recipes;
  // A "$name" is replaced by the value itself, with its JSON type: "$size" becomes the number 10,
  // which a width needs, since a width given as text is a fault. "$glow" becomes a whole object in
  // one look and null in the other.
  LoadRecipeText(R"({"kind": "pictures", "folder": "UI/Ignored",
      "looks": [
        {"folder": "UI/Day", "values": {"ink": "#ffffff", "glow": {"color": "#ffff00", "blur": 3}, "size": 10}},
        {"folder": "UI/Night", "values": {"ink": "#000080", "glow": null, "size": 10}}],
      "pictures": [{"name": "dot", "width": "$size", "height": 10,
        "layers": [{"shape": "circle", "cx": 5, "cy": 5, "r": 4, "paint": "$ink", "shadow": "$glow"},
                   {"shape": "text", "text": "$5 off", "font": "F.ttf", "color": "$ink"}]}]})",
                 "looks.json", diagnostics, recipes);
  ASSERT_THAT(diagnostics.Lines(), SizeIs(0));
  ASSERT_THAT(recipes.pictures, SizeIs(2));

  struct Expected {
    const char* output;
    const char* ink;
    bool glows;
  };
  // Kept in the order of the looks above, as the loop pairs the entries with the pictures by
  // index.
  const Expected expected[] = {{"UI/Day/dot.png", "#ffffff", true}, {"UI/Night/dot.png", "#000080", false}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(expected[i].output);
    const Picture& picture = recipes.pictures[i];
    EXPECT_EQ(picture.output, expected[i].output);
    // The plain file name, without the "(look ...)" that error lines add to it.
    EXPECT_EQ(picture.recipe, "looks.json");
    EXPECT_EQ(picture.width, 10);
    const auto& dot = std::get<ShapeLayer>(picture.layers[0]);
    // The inks differ between the looks, so values carried over from one look to the other would
    // fail here. Both sides are parsed colours, not texts.
    EXPECT_EQ(std::get<SolidPaint>(dot.paint.kind).color, ParseColor(expected[i].ink));
    // A value of null leaves the field out: no shadow, and no error for it.
    EXPECT_EQ(dot.shadow.has_value(), expected[i].glows);
    // A text that is not a single name stands as it is.
    EXPECT_EQ(std::get<TextLayer>(picture.layers[1]).text, "$5 off");
  }
}

// The sound look comes first on purpose: its picture can be made before the second look fails, and
// must still not reach the recipes.
TEST(RecipeParsing, AFaultInOneLookKeepsEveryLookOut) {
  Diagnostics diagnostics;
  Recipes recipes;
  // "white" is reported where the picture uses it, at the layer's paint, not where the look
  // defines it.
  LoadRecipeText(R"({"kind": "pictures",
      "looks": [{"folder": "UI/Good", "values": {"ink": "#fff"}}, {"folder": "UI/Bad", "values": {"ink": "white"}}],
      "pictures": [{"name": "a", "width": 8, "height": 8, "layers": [{"shape": "rect", "paint": "$ink"}]}]})",
                 "looks.json", diagnostics, recipes);
  // Exactly one line, naming the look at fault; the other look adds none, though both go through
  // the same layer.
  EXPECT_THAT(diagnostics.Lines(),
              ElementsAre(HasSubstr("looks.json (look UI/Bad): field 'pictures[0].layers[0].paint'")));
  EXPECT_TRUE(recipes.pictures.empty());
}

}  // namespace
}  // namespace qv::assetgen
