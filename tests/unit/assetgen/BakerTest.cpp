// A whole bake into a scratch folder: what lands where, what is left alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <vorbis/vorbisfile.h>

#include <cmath>

#include <filesystem>
#include <fstream>
#include <string>

#include "assetgen/Baker.h"
#include "assetgen/SdlHandles.h"
#include "assetgen/Synth.h"
#include "support/TestFiles.h"

namespace qv::assetgen {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Bakes small recipe and data trees end to end and checks the files, counts and messages that
// result. The base fixture lays out the inputs, and its Run() bakes them into an output folder,
// starting the messages and counts afresh so that they describe the latest bake alone. Derived
// fixtures put leftovers of an earlier bake, or a font recipe, on top of the same inputs. Many
// tests bake, change an input or the output folder, bake again and compare bytes, file times or
// counts. The command-line test at the end parses arguments and bakes nothing.
constexpr const char* kPictures = R"({"kind": "pictures", "folder": "UI/Test", "pictures": [
  {"name": "dot", "width": 20, "height": 10, "layers": [
    {"shape": "circle", "cx": 10, "cy": 5, "r": 4, "paint": "#ff0000", "shadow": {"color": "#00000080", "dy": 1, "blur": 2}}]}]})";

// The inputs hold two data files and one picture recipe, so a full bake makes three outputs:
// menu.json, table.json and dot.png. Tests that add a recipe or a data file change that count.
class BakeRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Recipes() / "skins");
    fs::create_directories(Data() / "Scenes" / "Menu");
    Write(Data() / "Scenes" / "Menu" / "menu.json", R"({"objects": []})");
    Write(Data() / "table.json", "[1, 2, 3]");
    Write(Recipes() / "skins" / "test.json", kPictures);
    // A file in the recipe tree that is no recipe must neither raise a message nor add to the
    // count of outputs.
    Write(Recipes() / "README.md", "not a recipe");
  }

  fs::path Recipes() const { return folder_.path() / "assets"; }
  fs::path Data() const { return folder_.path() / "resources"; }
  // SetUp() does not create this folder, so its absence after a run shows that the bake wrote
  // nothing.
  fs::path Out() const { return folder_.path() / "out"; }

  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next bake reads it. An existing file is replaced, the parent folder has to exist already, and
  // binary mode keeps line ends as given.
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

  bool Run() {
    // Without these two resets a second run in the same test would add to the first one's messages
    // and counts.
    diagnostics_ = Diagnostics{};
    tally_ = WriteTally{};
    return assetgen::Bake(BakeSettings{Recipes(), Data(), Out()}, diagnostics_, tally_);
  }

  test::TempFolder folder_;
  Diagnostics diagnostics_;
  WriteTally tally_;
};

TEST_F(BakeRun, CopiesTheDataTreeAndDrawsThePictures) {
  ASSERT_TRUE(Run());
  EXPECT_THAT(diagnostics_.Lines(), IsEmpty());
  EXPECT_EQ(ReadBytes(Out() / "Scenes" / "Menu" / "menu.json"), ReadBytes(Data() / "Scenes" / "Menu" / "menu.json"));
  EXPECT_TRUE(fs::exists(Out() / "table.json"));

  const SurfacePtr png(IMG_Load((Out() / "UI" / "Test" / "dot.png").string().c_str()));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->w, 20);
  EXPECT_EQ(png->h, 10);
  // Two copied data files and one drawn picture.
  EXPECT_EQ(tally_.written, 3);
}

TEST_F(BakeRun, ASecondBakeRewritesNothingAndGivesTheSameBytes) {
  ASSERT_TRUE(Run());
  const fs::path png = Out() / "UI" / "Test" / "dot.png";
  const auto firstBytes = ReadBytes(png);
  // The time catches a file that was written again with the same bytes, which comparing contents
  // would miss.
  const auto firstTime = fs::last_write_time(png);
  ASSERT_TRUE(Run());
  EXPECT_EQ(tally_.written, 0);
  // The same three outputs as in the first bake, now all found up to date.
  EXPECT_EQ(tally_.unchanged, 3);
  EXPECT_EQ(fs::last_write_time(png), firstTime);
  // A fresh output folder gets byte-identical pictures.
  fs::remove_all(Out());
  ASSERT_TRUE(Run());
  EXPECT_EQ(ReadBytes(png), firstBytes);
}

TEST_F(BakeRun, AChangedRecipeReplacesThePictureWithoutLeftovers) {
  ASSERT_TRUE(Run());
  const auto before = ReadBytes(Out() / "UI" / "Test" / "dot.png");
  std::string changed = kPictures;
  // Both colour texts are 7 characters long, so the recipe stays valid JSON and differs only in
  // the paint.
  changed.replace(changed.find("#ff0000"), 7, "#0000ff");
  Write(Recipes() / "skins" / "test.json", changed);
  ASSERT_TRUE(Run());
  // Only dot.png depends on the changed recipe; the two data files count as unchanged.
  EXPECT_EQ(tally_.written, 1);
  EXPECT_NE(ReadBytes(Out() / "UI" / "Test" / "dot.png"), before);
  for (const auto& entry : fs::recursive_directory_iterator(Out())) {
    // extension() gives the last suffix only, so a leftover named dot.png.tmp is caught here.
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }
}

// The sound recipe test.json sits beside the broken one. Its picture and the data files must stay
// unwritten too, which means that all recipes are read before the first output is made.
TEST_F(BakeRun, AMalformedRecipeStopsTheBakeBeforeAnythingIsWritten) {
  Write(Recipes() / "skins" / "broken.json", R"({"kind": "pictures", "folder": "UI/Test", "pictures": [
    {"name": "x", "width": 4, "height": 4, "layers": [{"shape": "rect", "paint": "#12"}]}]})");
  EXPECT_FALSE(Run());
  ASSERT_EQ(diagnostics_.Lines().size(), 1u);
  // The message leads to the exact spot: file name, then the path through the JSON with indices
  // counted from 0.
  EXPECT_THAT(diagnostics_.Lines()[0], HasSubstr("broken.json: field 'pictures[0].layers[0].paint'"));
  EXPECT_FALSE(fs::exists(Out()));
}

TEST_F(BakeRun, TwoRecipesMakingOneFileIsAnError) {
  // This copy lies at the top of the recipe tree and the first in skins/, so the clash is found
  // across folders, by output path. It gives one message, not one for each recipe.
  Write(Recipes() / "again.json", kPictures);
  EXPECT_FALSE(Run());
  ASSERT_EQ(diagnostics_.Lines().size(), 1u);
  EXPECT_THAT(diagnostics_.Lines()[0], HasSubstr("'UI/Test/dot.png' is also made by"));
}

TEST_F(BakeRun, AMissingFolderIsNamed) {
  fs::remove_all(Data());
  EXPECT_FALSE(Run());
  ASSERT_EQ(diagnostics_.Lines().size(), 1u);
  EXPECT_THAT(diagnostics_.Lines()[0], HasSubstr(Data().string()));
}

// Files an earlier bake left that this one no longer makes.
class StaleOutputs : public BakeRun {
 protected:
  void SetUp() override {
    BakeRun::SetUp();
    // A real bake comes first, so the leftovers added below lie among current outputs. If this
    // assertion fails, GoogleTest skips the test body.
    ASSERT_TRUE(Run());
    fs::create_directories(Out() / "Fonts");
    fs::create_directories(Out() / "UI" / "Gone");
    Write(Out() / "Fonts" / "old.ttc", "an old font");
    Write(Out() / "UI" / "Gone" / "x.png", "a picture no recipe draws");
    Write(Out() / "UI" / "Test" / "dot.png.tmp", "left by a killed bake");
    Write(folder_.path() / "beside.txt", "not the bake's");
    // This link leads to a file outside the output folder. Removing it must take the link and
    // leave its target.
    fs::create_symlink(folder_.path() / "beside.txt", Out() / "link.txt");
    // The target of this link does not exist, so a check that follows links would take the link
    // itself for missing.
    fs::create_symlink(folder_.path() / "gone.txt", Out() / "UI" / "dangling.txt");
  }
  // Marks the output folder as one the baker may clear. Run() does not leave this mark itself, so
  // a test that expects removals has to call this first.
  void Stamp() { Write(Out() / ".baked", ""); }
};

TEST_F(StaleOutputs, AfterACleanBakeWhatItNoLongerMakesIsRemoved) {
  Stamp();
  ASSERT_TRUE(Run());
  EXPECT_THAT(diagnostics_.Lines(), IsEmpty());
  const std::vector<fs::path> removed{"Fonts/old.ttc", "UI/Gone/x.png", "UI/Test/dot.png.tmp", "UI/dangling.txt",
                                      "link.txt"};
  // The order counts as well: paths are relative to the output folder and sorted with capitals
  // before small letters, so UI/Test comes before UI/dangling.txt and link.txt is last. Removed
  // folders are not listed.
  EXPECT_EQ(tally_.removed, removed);
  // symlink_status() looks at the link itself. Plain exists() would follow dangling.txt to its
  // missing target and report it gone even if the link were still there.
  for (const fs::path& file : removed) EXPECT_FALSE(fs::exists(fs::symlink_status(Out() / file))) << file;
  EXPECT_FALSE(fs::exists(Out() / "UI" / "Gone")) << "a folder left empty goes too";
  EXPECT_FALSE(fs::exists(Out() / "Fonts"));
  // What the bake copied or drew stays, and so do its stamp and what lies outside.
  for (const fs::path& kept : {Out() / "UI" / "Test" / "dot.png", Out() / "Scenes" / "Menu" / "menu.json",
                               Out() / "table.json", Out() / ".baked", folder_.path() / "beside.txt"}) {
    EXPECT_TRUE(fs::exists(kept)) << kept;
  }
  // The stamp is still in place, so this bake may remove files again; it finds none, and does not
  // count the stamp as a leftover.
  ASSERT_TRUE(Run());
  EXPECT_THAT(tally_.removed, IsEmpty());
}

TEST_F(StaleOutputs, AFolderWithoutTheStampLosesNothing) {
  // The leftovers are the same as in the test above; only the stamp is absent, so it alone decides
  // whether anything is removed.
  ASSERT_TRUE(Run());
  EXPECT_THAT(tally_.removed, IsEmpty());
  EXPECT_TRUE(fs::exists(Out() / "Fonts" / "old.ttc"));
  EXPECT_TRUE(fs::exists(Out() / "UI" / "Gone" / "x.png"));
}

TEST_F(StaleOutputs, ABakeWithErrorsRemovesNothing) {
  // With the stamp in place removal would be allowed, so it is the error that holds it back.
  Stamp();
  const struct {
    const char* what;
    const char* file;
    const char* recipe;
  } faults[] = {
      {"a recipe that does not read", "broken.json", R"({"kind": "pictures", "folder": "UI/Test", "pictures": 3})"},
      {"a font that cannot be copied", "fonts.json",
       R"({"kind": "fonts", "fonts": [{"source": "/no/such/font.ttf", "out": "Fonts/Gone.ttf"}]})"},
  };
  // The first recipe fails as it is read, having a number where a list belongs. The second has the
  // right form but names a source file that does not exist.
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.what);
    Write(Recipes() / fault.file, fault.recipe);
    EXPECT_FALSE(Run());
    EXPECT_THAT(tally_.removed, IsEmpty());
    EXPECT_TRUE(fs::exists(Out() / "Fonts" / "old.ttc"));
    EXPECT_TRUE(fs::exists(Out() / "UI" / "Gone" / "x.png"));
    // Each fault has to stand alone: if the first file stayed, the second round would fail because
    // of it and prove nothing about fonts.
    fs::remove(Recipes() / fault.file);
  }
}

TEST_F(BakeRun, SoundsAreWrittenOnceAndTheSameByteForByte) {
  Write(Recipes() / "sounds.json", R"({"kind": "sounds", "folder": "Sounds", "sounds": [
    {"name": "pop", "transpose": [0, 5], "voices": [{"wave": "sine", "notes": "C5 E5", "step": 0.05, "decay": 0.02},
                                                   {"wave": "noise", "notes": "x", "step": 0.02, "lowpass": 3000}]}]})");
  ASSERT_TRUE(Run());
  EXPECT_THAT(diagnostics_.Lines(), IsEmpty());
  // The two transpose entries give two files, numbered from 1, so this is the one raised by 5.
  const fs::path wav = Out() / "Sounds" / "pop2.wav";
  const auto firstBytes = ReadBytes(wav);
  ASSERT_TRUE(firstBytes);
  // 44 bytes of header and 0.1 s of 16-bit samples at 22050 a second.
  EXPECT_EQ(firstBytes->size(), 44u + 2 * 2205);
  EXPECT_NE(ReadBytes(Out() / "Sounds" / "pop1.wav"), firstBytes);
  const auto firstTime = fs::last_write_time(wav);
  ASSERT_TRUE(Run());
  EXPECT_EQ(tally_.written, 0);
  EXPECT_EQ(fs::last_write_time(wav), firstTime);
  fs::remove_all(Out());
  ASSERT_TRUE(Run());
  // One voice is noise, so this holds only if the noise comes out the same in every bake.
  EXPECT_EQ(ReadBytes(wav), firstBytes);
}

// The samples of an Ogg Vorbis file, decoded as the game's mixer decodes it.
std::vector<std::int16_t> DecodeOgg(const fs::path& file) {
  OggVorbis_File ogg;
  std::vector<std::int16_t> samples;
  // A file that cannot be opened gives an empty list, which the caller's length check turns into a
  // failure.
  if (ov_fopen(file.string().c_str(), &ogg) != 0) return samples;
  char buffer[4096];
  int section = 0;
  // The arguments ask for little-endian, 16-bit, signed samples. ov_read() returns the bytes it
  // delivered, 0 at the end and a negative number on an error, so the loop stops on both.
  for (long got; (got = ov_read(&ogg, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;) {
    const auto* read = reinterpret_cast<const std::int16_t*>(buffer);
    // got counts bytes and a sample takes two: a full buffer of 4096 bytes adds 2048 samples.
    samples.insert(samples.end(), read, read + got / 2);
  }
  // Closes the file as well as freeing the decoder's state.
  ov_clear(&ogg);
  return samples;
}

TEST_F(BakeRun, AnOggSoundKeepsItsLengthAndItsShapeAndIsTheSameByteForByte) {
  constexpr const char* kRecipe = R"({"kind": "sounds", "folder": "Sounds", "sounds": [
    {"name": "tune", "format": "ogg", "seconds": 1.5, "loop": true, "voices": [
      {"wave": "triangle", "notes": "C4 E4 G4", "step": 0.5, "release": 0.05, "lowpass": 2000}]}]})";
  Write(Recipes() / "sounds.json", kRecipe);
  ASSERT_TRUE(Run());
  EXPECT_THAT(diagnostics_.Lines(), IsEmpty());
  const fs::path ogg = Out() / "Sounds" / "tune.ogg";
  const std::vector<std::int16_t> decoded = DecodeOgg(ogg);

  Diagnostics diagnostics;
  // The namespace is needed because the fixture's Recipes() method hides the type of the same
  // name.
  assetgen::Recipes recipes;
  LoadRecipeText(kRecipe, "sounds.json", diagnostics, recipes);
  ASSERT_EQ(recipes.sounds.size(), 1u);
  // The reference is made from the same recipe text as the baked file, but never goes through the
  // Ogg encoder, so any difference comes from compression.
  const std::vector<std::int16_t> synthesized = Synthesize(recipes.sounds[0]);
  // Sample for sample as long, so a loop stays in time; close to the
  // original (a signal-to-noise ratio above 20 dB); a fraction of the WAV's bytes.
  ASSERT_EQ(decoded.size(), synthesized.size());
  double signal = 0;
  double noise = 0;
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    // Squares are summed as double, because an int would overflow after a few loud samples.
    signal += double(synthesized[i]) * synthesized[i];
    noise += double(decoded[i] - synthesized[i]) * (decoded[i] - synthesized[i]);
  }
  // 20 dB means the signal carries 100 times the energy of the error: 10 * log10(100) = 20.
  EXPECT_GT(10 * std::log10(signal / noise), 20.0);
  // Two bytes a sample, divided by four: the limit is a quarter of the uncompressed samples.
  EXPECT_LT(fs::file_size(ogg), synthesized.size() * 2 / 4);

  const auto firstBytes = ReadBytes(ogg);
  fs::remove_all(Out());
  ASSERT_TRUE(Run());
  // An Ogg stream carries a serial number in its pages, so equal bytes also require that number to
  // be the same in each bake.
  EXPECT_EQ(ReadBytes(ogg), firstBytes);
}

// The baked font is read back through SDL_ttf, as the game reads it.
class SubsetFontBake : public BakeRun {
 protected:
  // The font has to be installed at this path on the machine that runs the tests.
  static constexpr const char* kSource = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";

  void SetUp() override {
    BakeRun::SetUp();
    Write(Recipes() / "fonts.json", std::string(R"({"kind": "fonts", "fonts": [{"source": ")") + kSource +
                                        R"(", "out": "Fonts/Latin.ttf", "subset": true}]})");
    // A sheet text deep in the data tree, and a text a recipe draws into a picture.
    fs::create_directories(Data() / "Json");
    Write(Data() / "Json" / "Sheet1.json", R"({"Data": [{"Key": "a", "En": "Caf\u00e9", "Fr": ["na\u00efve"]}]})");
    Write(Recipes() / "label.json", R"({"kind": "pictures", "folder": "UI/Test", "pictures": [
      {"name": "label", "width": 40, "height": 20, "layers": [
        {"shape": "text", "text": "Stra\u00dfe", "font": "Fonts/Latin.ttf", "x": 0, "y": 0, "w": 40, "h": 20, "color": "#000000"}]}]})");
  }

  // Which of the code points the baked font draws, in order.
  std::vector<bool> Provided(std::u32string_view points) const {
    const TtfSession ttf;
    TTF_Font* font = TTF_OpenFont((Out() / "Fonts" / "Latin.ttf").string().c_str(), 20);
    std::vector<bool> provided;
    // An empty result matches no expected list, so a font that was not baked fails the comparison.
    if (font == nullptr) return provided;
    for (char32_t point : points) provided.push_back(TTF_GlyphIsProvided32(font, point) != 0);
    // The font is closed here, before the SDL_ttf session ends on return.
    TTF_CloseFont(font);
    return provided;
  }
};

TEST_F(SubsetFontBake, KeepsTheCharactersOfEveryTextAndDropsTheRest) {
  ASSERT_TRUE(Run());
  EXPECT_THAT(diagnostics_.Lines(), IsEmpty());
  // Printable ASCII always; é and ï from the sheet, ß from the recipe; ü, ñ
  // and € are in the whole font but in no text.
  const std::vector<bool> expected{true, true, true, true, true, true, true, false, false, false};
  // The results follow the order of the points: A, ~, space, 0, é, ï and ß are kept, while ü, ñ
  // and € are gone.
  EXPECT_EQ(Provided(U"A~ 0\u00e9\u00ef\u00df\u00fc\u00f1\u20ac"), expected);
  EXPECT_LT(fs::file_size(Out() / "Fonts" / "Latin.ttf"), fs::file_size(kSource) / 2);
}

TEST_F(SubsetFontBake, ANewTextGrowsTheFontAndTheBytesAreStable) {
  ASSERT_TRUE(Run());
  const auto first = ReadBytes(Out() / "Fonts" / "Latin.ttf");
  ASSERT_TRUE(Run());
  EXPECT_EQ(tally_.written, 0);
  fs::remove_all(Out());
  ASSERT_TRUE(Run());
  EXPECT_EQ(ReadBytes(Out() / "Fonts" / "Latin.ttf"), first);

  // ü is in none of the earlier texts, so the data tree alone, with no recipe changed, makes the
  // font grow.
  Write(Data() / "Json" / "Sheet2.json", R"({"Data": [{"Key": "b", "En": "\u00fcber"}]})");
  ASSERT_TRUE(Run());
  EXPECT_EQ(Provided(U"\u00fc"), std::vector<bool>{true});
  EXPECT_NE(ReadBytes(Out() / "Fonts" / "Latin.ttf"), first);
}

TEST_F(SubsetFontBake, ADataFileThatIsNotJsonIsNamedSinceItsTextsWouldGoMissing) {
  // The text breaks off inside a list, so it cannot be parsed and its characters cannot be
  // collected.
  Write(Data() / "Json" / "Broken.json", R"({"Data": [)");
  EXPECT_FALSE(Run());
  ASSERT_EQ(diagnostics_.Lines().size(), 1u);
  EXPECT_THAT(diagnostics_.Lines()[0], HasSubstr("Broken.json"));
}

TEST(CommandLine, NeedsAllThreeFolders) {
  const struct {
    const char* what;
    std::vector<std::string_view> args;
    bool ok;
  } cases[] = {
      {"complete", {"--recipes", "a", "--data", "b", "--out", "c"}, true},
      {"any order", {"--out", "c", "--recipes", "a", "--data", "b"}, true},
      {"no out", {"--recipes", "a", "--data", "b"}, false},
      {"flag without folder", {"--recipes", "a", "--data", "b", "--out"}, false},
      {"unknown flag", {"--recipes", "a", "--data", "b", "--out", "c", "--fast"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Diagnostics diagnostics;
    const auto settings = ParseCommandLine(c.args, diagnostics);
    EXPECT_EQ(settings.has_value(), c.ok);
    // Settings and errors exclude each other: a refused command line must also say why.
    EXPECT_EQ(diagnostics.HasErrors(), !c.ok);
    if (settings) {
      EXPECT_EQ(settings->recipes, "a");
      EXPECT_EQ(settings->data, "b");
      EXPECT_EQ(settings->out, "c");
    }
  }
}

}  // namespace
}  // namespace qv::assetgen
