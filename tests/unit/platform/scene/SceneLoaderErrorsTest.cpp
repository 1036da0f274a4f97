/*
 * Feeds the scene loader files that are wrong in one known way and compares the complete list of
 * error lines it writes. Two tables drive parameterized tests: one splices a bad object into an
 * otherwise good scene, the other gives the whole text of the file. In both, the load must return
 * false and leave the scene root without children. The last group covers pictures that are missing
 * or cannot be decoded: there the load succeeds, the field gets the placeholder, and a line is
 * written for each use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace qv::test {
namespace {

// A row's scene text is spliced between kPrefix and kSuffix into the children list of
// Canvas/Board. It may therefore hold several objects separated by commas, as ObjectWithoutName
// does to put its mistake at children[1].
struct BrokenFile {
  // Becomes part of the test's name, so GoogleTest needs it to be unique in the table and made of
  // letters, digits and underscores only.
  const char* name;
  const char* scene;     // Scenes/Broken.json
  // Compared whole, so wording and punctuation count. A mistake inside a template starts with the
  // template's file and ends with the place in the scene that asked for it.
  const char* error;     // the one error line the load must write
};
// Rows are named after their case in test listings.
void PrintTo(const BrokenFile& row, std::ostream* out) { *out << row.name; }

// Every case but the malformed ones is well-formed JSON with one mistake, on an
// object two levels down where the path matters.
constexpr const char* kPrefix = R"json({ "objects": [ { "name": "Canvas", "children": [ { "name": "Board", "children": [ )json";
// Closes Board and Canvas, then adds a second root, Other, which is correct. Its Probe would write
// to the journal if any engine call ran, which gives the empty-journal check below something to
// catch.
constexpr const char* kSuffix = R"json( ] } ] }, { "name": "Other", "components": [ { "type": "Probe" } ] } ] })json";

// An object is named by its path from the root, or by its index in the parent's list when the file
// gives it no name: a placed template without "name" is children[0], even though the template's
// own root has one. Inside a component, list items add their index from 0 and map entries their
// key, so Kinds.entries[1].m_Type is the second record and Kinds.byNumber[x1] the entry with key
// "x1".
const BrokenFile kBrokenFiles[] = {
    {"UnknownComponentType", R"json({ "name": "Score", "components": [ { "type": "Probe" }, { "type": "Imag" } ] })json",
     R"(Scenes/Broken.json: Canvas/Board/Score: components[1]: unknown component type "Imag")"},
    {"ComponentWithoutType", R"json({ "name": "Score", "components": [ { "tag": "x" } ] })json",
     R"(Scenes/Broken.json: Canvas/Board/Score: components[0]: expected "type": a component type name)"},
    {"UnknownComponentField", R"json({ "name": "Score", "components": [ { "type": "Kinds", "cuont": 3 } ] })json",
     "Scenes/Broken.json: Canvas/Board/Score: Kinds.cuont: unknown field"},
    {"UnknownObjectField", R"json({ "name": "Score", "postion": [1, 2] })json",
     "Scenes/Broken.json: Canvas/Board/Score: postion: unknown field"},
    {"ObjectWithoutName", R"json({ "name": "Score" }, { "active": true })json",
     "Scenes/Broken.json: Canvas/Board/children[1]: name: missing"},
    {"WrongTypeOfField", R"json({ "name": "Score", "components": [ { "type": "Kinds", "count": "3" } ] })json",
     "Scenes/Broken.json: Canvas/Board/Score: Kinds.count: expected an integer"},
    {"FractionForInteger", R"json({ "name": "Score", "components": [ { "type": "Kinds", "count": 2.5 } ] })json",
     "Scenes/Broken.json: Canvas/Board/Score: Kinds.count: expected an integer"},
    {"WrongTypeOfObjectField", R"json({ "name": "Score", "position": [1] })json",
     "Scenes/Broken.json: Canvas/Board/Score: position: expected [x, y]"},
    {"WrongTypeInsideListRecord",
     R"json({ "name": "Score", "components": [ { "type": "Kinds", "entries": [ {}, { "m_Type": true } ] } ] })json",
     "Scenes/Broken.json: Canvas/Board/Score: Kinds.entries[1].m_Type: expected an integer"},
    {"UnknownFieldInsideRecord",
     R"json({ "name": "Score", "components": [ { "type": "Kinds", "entries": [ { "m_Typo": 1 } ] } ] })json",
     "Scenes/Broken.json: Canvas/Board/Score: Kinds.entries[0].m_Typo: unknown field"},
    {"BadColour", R"json({ "name": "Score", "components": [ { "type": "Kinds", "hex": "#12345" } ] })json",
     R"(Scenes/Broken.json: Canvas/Board/Score: Kinds.hex: "#12345" is not a colour)"},
    {"BadEnumName", R"json({ "name": "Score", "components": [ { "type": "Kinds", "mood": "Happy" } ] })json",
     R"(Scenes/Broken.json: Canvas/Board/Score: Kinds.mood: "Happy" is not one of Calm, Angry)"},
    {"BadEnumNumber", R"json({ "name": "Score", "components": [ { "type": "Kinds", "mood": 3 } ] })json",
     "Scenes/Broken.json: Canvas/Board/Score: Kinds.mood: 3 is not a value of this enum"},
    {"BadMapKey", R"json({ "name": "Score", "components": [ { "type": "Kinds", "byNumber": { "x1": "a" } } ] })json",
     R"(Scenes/Broken.json: Canvas/Board/Score: Kinds.byNumber[x1]: key "x1" is not an integer)"},
    {"ReferenceThatDoesNotResolve",
     R"json({ "name": "Score", "components": [ { "type": "Kinds", "target": "@Canvas/Bored" } ] })json",
     R"(Scenes/Broken.json: Canvas/Board/Score: Kinds.target: no object at "@Canvas/Bored")"},
    {"RelativeReferenceThatDoesNotResolve",
     R"json({ "name": "Score", "components": [ { "type": "Kinds", "entries": [ { "m_Target": "@./Missing" } ] } ] })json",
     R"(Scenes/Broken.json: Canvas/Board/Score: Kinds.entries[0].m_Target: no object at "@./Missing")"},
    {"ReferenceWithoutAt", R"json({ "name": "Score", "components": [ { "type": "Kinds", "target": "Canvas" } ] })json",
     R"(Scenes/Broken.json: Canvas/Board/Score: Kinds.target: expected a reference "@path")"},
    {"ComponentRefToObjectWithoutIt",
     R"json({ "name": "Score", "components": [ { "type": "Kinds", "probe": "@Canvas/Board" } ] })json",
     "Scenes/Broken.json: Canvas/Board/Score: Kinds.probe: Canvas/Board has no Probe"},
    // A sprite path whose picture is missing is no failure (see MissingPictures below); a value that is
    // no path at all is.
    {"SpriteThatIsNotAPath", R"json({ "name": "Score", "components": [ { "type": "Image", "sprite": 7 } ] })json",
     "Scenes/Broken.json: Canvas/Board/Score: Image.sprite: expected a sprite path"},
    {"ClickOfUnregisteredHandler",
     R"json({ "name": "Score", "components": [ { "type": "Kinds", "clicks": [ "Game.Start(1)", "Game.Stop()" ] } ] })json",
     "Scenes/Broken.json: Canvas/Board/Score: Kinds.clicks[1]: unknown handler Game.Stop"},
    {"ClickWithWrongArguments",
     R"json({ "name": "Score", "components": [ { "type": "Kinds", "click": "Game.Start(\"one\")" } ] })json",
     "Scenes/Broken.json: Canvas/Board/Score: Kinds.click: Game.Start argument 1 must be an integer"},
    {"MissingTemplate", R"json({ "template": "Prefabs/nothing", "name": "Cell" })json",
     "Scenes/Broken.json: Canvas/Board/Cell: template: Prefabs/nothing: no such file"},
    {"UnknownInstanceField", R"json({ "template": "Prefabs/cell", "components": [] })json",
     "Scenes/Broken.json: Canvas/Board/children[0]: components: unknown field"},
    {"MistakeInsidePlacedTemplate", R"json({ "template": "Prefabs/badcell", "name": "Cell3" })json",
     "Prefabs/badcell.json: badcell/Bg: Kinds.target: no object at \"@badcell/Nope\" "
     "(placed at Scenes/Broken.json: Canvas/Board/Cell3)"},
    {"TemplateThatContainsItself", R"json({ "template": "Prefabs/loop" })json",
     "Prefabs/loop.json: loop/children[0]: template: Prefabs/loop.json contains itself "
     "(placed at Scenes/Broken.json: Canvas/Board/children[0])"},
};

// SceneFixture already brings the ::testing::Test base, so only WithParamInterface is added;
// TestWithParam would bring in that base a second time.
class SceneLoaderErrors : public SceneFixture, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(SceneLoaderErrors, FailWithOneLineAndLoadNothing) {
  const BrokenFile& c = GetParam();
  // All three templates are written for every row, though few rows place one. This one is correct,
  // so UnknownInstanceField can fail only over its stray "components" key.
  WriteResource("Prefabs/cell.json", R"json({ "object": { "name": "cell" } })json");
  // The bad reference sits one level below the template's root, so the expected line can tell the
  // path inside the template, badcell/Bg, from the place in the scene, Canvas/Board/Cell3.
  WriteResource("Prefabs/badcell.json", R"json({ "object": { "name": "badcell", "children": [
      { "name": "Bg", "components": [ { "type": "Kinds", "target": "@badcell/Nope" } ] } ] } })json");
  // Places itself as its own child. The loader has to notice this and stop, or it would go on
  // building copies without end; the line names the inner placement, loop/children[0], and then
  // the outer one.
  WriteResource("Prefabs/loop.json", R"json({ "object": { "name": "loop", "children": [ { "template": "Prefabs/loop" } ] } })json");
  // The std::string is needed because two const char pointers cannot be added; from there on each
  // + appends to a string.
  WriteResource("Scenes/Broken.json", std::string(kPrefix) + c.scene + kSuffix);

  EXPECT_FALSE(loader_.LoadScene("Scenes/Broken"));
  // ElementsAre with one matcher also fixes the count: a second line following from the first
  // mistake fails the test as surely as a missing one.
  EXPECT_THAT(Errors(), ::testing::ElementsAre(c.error));
  // Nothing stays in the scene and no engine call ran, not even for the
  // objects that were fine.
  EXPECT_EQ(scene_->root().childCount(), 0u);
  EXPECT_THAT(Probe::journal, ::testing::IsEmpty());
}

// Without this function the cases would be numbered; with it one is called
// Table/SceneLoaderErrors.FailWithOneLineAndLoadNothing/BadColour and can be picked by a filter.
INSTANTIATE_TEST_SUITE_P(Table, SceneLoaderErrors, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& row) { return std::string(row.param.name); });

struct MalformedFile {
  const char* name;
  // The whole file, without kPrefix and kSuffix, so that the outermost object can itself be wrong.
  const char* text;
  const char* error;
};
// Rows are named after their case in test listings.
void PrintTo(const MalformedFile& row, std::ostream* out) { *out << row.name; }

// Byte positions count from 1. In TrailingComma the "]" is the 19th byte; the text of
// UnclosedObject is 28 bytes long and its error is at 29, one past the end. Each text is a single
// line, so the column equals the byte. The part from "[json.exception" on is the JSON library's
// own wording, so these two rows must follow if a new release of it changes its messages.
const MalformedFile kMalformedFiles[] = {
    {"UnclosedObject", R"json({ "objects": [ { "name": "A")json",
     "Scenes/Broken.json: malformed JSON at byte 29: [json.exception.parse_error.101] parse error at line 1, column 29: "
     "syntax error while parsing object - unexpected end of input; expected '}'"},
    {"TrailingComma", "{ \"objects\": [ 1, ] }",
     "Scenes/Broken.json: malformed JSON at byte 19: [json.exception.parse_error.101] parse error at line 1, column 19: "
     "syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal"},
    {"ObjectsNotAList", R"json({ "objects": { "name": "A" } })json",
     "Scenes/Broken.json: objects: expected a list of objects"},
    {"StrayTopLevelKey", R"json({ "objects": [], "object": {} })json", "Scenes/Broken.json: object: unknown field"},
    {"TopLevelObjectWithBadField", R"json({ "objects": [ { "name": "A" }, { "name": "B", "active": 1 } ] })json",
     "Scenes/Broken.json: B: active: expected true or false"},
    {"TopLevelInstanceWithBadOverride",
     R"json({ "objects": [ { "template": "Prefabs/cell", "name": "C", "position": "left" } ] })json",
     "Scenes/Broken.json: C: position: expected [x, y]"},
    {"NotAnObject", R"json([1, 2])json", R"(Scenes/Broken.json: expected an object with "objects")"},
};

// Mistakes in the file as a whole or at its top level.
class SceneLoaderMalformed : public SceneFixture, public ::testing::WithParamInterface<MalformedFile> {};

TEST_P(SceneLoaderMalformed, FailWithOneLine) {
  // Needed by TopLevelInstanceWithBadOverride alone: with the template in place, the bad position
  // is the only mistake left to report.
  WriteResource("Prefabs/cell.json", R"json({ "object": { "name": "cell" } })json");
  WriteResource("Scenes/Broken.json", GetParam().text);
  EXPECT_FALSE(loader_.LoadScene("Scenes/Broken"));
  EXPECT_THAT(Errors(), ::testing::ElementsAre(GetParam().error));
  // In TopLevelObjectWithBadField the correct object A comes before B, so a count of zero shows
  // that objects read before the mistake are dropped as well.
  EXPECT_EQ(scene_->root().childCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, SceneLoaderMalformed, ::testing::ValuesIn(kMalformedFiles),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SceneFixture, AMissingSceneFileIsOneErrorLine) {
  EXPECT_FALSE(loader_.LoadScene("Scenes/Nowhere"));
  // The path is repeated as it was asked for, without ".json"; mistakes inside a file that was
  // found are reported with the extension.
  EXPECT_THAT(Errors(), ::testing::ElementsAre("Scenes/Nowhere: no such file"));
}

// A picture missing from the resources never stops a load: it is one error
// line naming file, object path, field and picture path, and the field gets
// the resources' one shared placeholder.
class MissingPictures : public SceneFixture {
 protected:
  // Null means either that no object is at the path or that it has no Image.
  const Image* ImageAt(std::string_view path) const {
    const GameObject* object = At(path);
    return object ? object->GetComponent<Image>() : nullptr;
  }
  SpritePtr Placeholder() { return engine_.resources().Placeholder(); }
};

TEST_F(MissingPictures, InASceneFileAreOneLineAndThePlaceholder) {
  WritePicture("UI/Day/coin");
  // The missing picture comes before the one that exists, so Coin also shows that pictures after a
  // failed one are still loaded.
  WriteResource("Scenes/Main.json", std::string(kPrefix) + R"json(
      { "name": "Score", "components": [ { "type": "Image", "sprite": "UI/Day/nothing" } ] },
      { "name": "Coin", "components": [ { "type": "Image", "sprite": "UI/Day/coin" } ] })json" + kSuffix);

  ASSERT_TRUE(loader_.LoadScene("Scenes/Main"));
  EXPECT_THAT(Errors(), ::testing::ElementsAre(
                            R"(Scenes/Main.json: Canvas/Board/Score: Image.sprite: picture "UI/Day/nothing": )"
                            "no such file; a placeholder is drawn instead"));
  const Image* score = ImageAt("Canvas/Board/Score");
  ASSERT_NE(score, nullptr);
  // Checked before the comparison, since a null sprite would equal a null placeholder and the next
  // check would pass with nothing to draw.
  ASSERT_NE(score->sprite, nullptr);
  EXPECT_EQ(score->sprite, Placeholder());
  EXPECT_EQ(ImageAt("Canvas/Board/Coin")->sprite->name, "coin") << "the pictures that are there load as ever";
  // The load went on to its end: every object is up and the engine calls ran.
  EXPECT_TRUE(At("Canvas/Board/Score")->activeInHierarchy());
  // The only Probe in this scene is the one kSuffix puts on Other. It has no tag, which is why two
  // spaces follow "create" and a blank ends "enable ".
  EXPECT_THAT(Probe::journal, ::testing::ElementsAre("create  peer=- peerTag=-", "enable "));
}

TEST_F(MissingPictures, InATemplateAreOneLinePerInstanceNamingWhereItIsPlaced) {
  WriteResource("Prefabs/tile.json", R"json({ "object": { "name": "tile", "children": [
      { "name": "Bg", "components": [ { "type": "Image", "sprite": "UI/Day/nothing" } ] } ] } })json");
  WriteResource("Scenes/Main.json", std::string(kPrefix) + R"json(
      { "template": "Prefabs/tile", "name": "Tile1" }, { "template": "Prefabs/tile", "name": "Tile2" })json" + kSuffix);

  ASSERT_TRUE(loader_.LoadScene("Scenes/Main"));
  // Made after the load and with Other as its parent, so no scene file places this copy and its
  // line must end without a "(placed at" part.
  GameObject* later = loader_.Instantiate("Prefabs/tile", At("Other"));
  ASSERT_NE(later, nullptr);
  constexpr const char* kLine =
      R"(Prefabs/tile.json: tile/Bg: Image.sprite: picture "UI/Day/nothing": )"
      "no such file; a placeholder is drawn instead";
  // Three uses of one missing picture give three lines, in the order the copies are made. The
  // loader may not fall silent after the first report, even though all of them share a
  // placeholder.
  EXPECT_THAT(Errors(), ::testing::ElementsAre(std::string(kLine) + " (placed at Scenes/Main.json: Canvas/Board/Tile1)",
                                               std::string(kLine) + " (placed at Scenes/Main.json: Canvas/Board/Tile2)",
                                               kLine));
  // One placeholder for every use.
  EXPECT_EQ(ImageAt("Canvas/Board/Tile1/Bg")->sprite, Placeholder());
  EXPECT_EQ(ImageAt("Canvas/Board/Tile2/Bg")->sprite, Placeholder());
  // Child(0) is Bg, the only child of the template's root.
  EXPECT_EQ(later->Child(0)->GetComponent<Image>()->sprite, Placeholder());
  EXPECT_TRUE(At("Canvas/Board/Tile2/Bg")->activeInHierarchy());
}

TEST_F(MissingPictures, AFileThatCannotBeDecodedIsOneLineToo) {
  // Plain text under a picture's name: the file is found and fails only when it is decoded, which
  // is a different path from "no such file".
  WriteResource("UI/Day/broken.png", "not a picture");
  WriteResource("Scenes/Main.json", std::string(kPrefix) + R"json(
      { "name": "Score", "components": [ { "type": "Image", "sprite": "UI/Day/broken" } ] })json" + kSuffix);

  ASSERT_TRUE(loader_.LoadScene("Scenes/Main"));
  // The decoder's own reason stands between the two fixed parts, so only the start and the end of
  // the line are matched.
  EXPECT_THAT(Errors(), ::testing::ElementsAre(::testing::AllOf(
                            ::testing::StartsWith(R"(Scenes/Main.json: Canvas/Board/Score: Image.sprite: picture )"
                                                  R"("UI/Day/broken": cannot be decoded: )"),
                            ::testing::EndsWith("; a placeholder is drawn instead"))));
  EXPECT_EQ(ImageAt("Canvas/Board/Score")->sprite, Placeholder());
}

// A missing picture does not cover a real mistake later in the file: that
// one still fails the load, on a line of its own.
TEST_F(MissingPictures, DoNotHideAFailureOfTheSameLoad) {
  // The harmless mistake comes first and the fatal one second. Were they swapped, the load could
  // stop at the bad count and never reach the picture.
  WriteResource("Scenes/Main.json", std::string(kPrefix) + R"json(
      { "name": "Score", "components": [ { "type": "Image", "sprite": "UI/Day/nothing" } ] },
      { "name": "Bad", "components": [ { "type": "Kinds", "count": "3" } ] })json" + kSuffix);

  EXPECT_FALSE(loader_.LoadScene("Scenes/Main"));
  // The first line is matched by a fragment because its full form is checked in the tests above;
  // the order is that of the file.
  EXPECT_THAT(Errors(), ::testing::ElementsAre(::testing::HasSubstr(R"(picture "UI/Day/nothing": no such file)"),
                                               "Scenes/Main.json: Canvas/Board/Bad: Kinds.count: expected an integer"));
  // Score had only a missing picture, yet it goes too: a failed load keeps none of the file's
  // objects.
  EXPECT_EQ(scene_->root().childCount(), 0u);
  EXPECT_THAT(Probe::journal, ::testing::IsEmpty());
}

}  // namespace
}  // namespace qv::test
