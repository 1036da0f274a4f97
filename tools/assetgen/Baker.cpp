/*
 * Turns a folder of recipes and a folder of game data into the output folder. Bake checks both
 * folders, loads the recipes and refuses outputs claimed twice before the first write; then it
 * copies the data, writes fonts, draws pictures and encodes sounds. The steps share one
 * Diagnostics for errors and one WriteTally for targets and their results. An error in one writing
 * step does not stop the next, so a single run can report several faults, but it does keep stale
 * outputs from being removed.
 */
#include "assetgen/Baker.h"

#include <array>

#include <algorithm>
#include <map>

#include "assetgen/ColourReduction.h"
#include "assetgen/FontSubset.h"
#include "assetgen/GameGlyphs.h"
#include "assetgen/OggFile.h"
#include "assetgen/Painter.h"
#include "assetgen/ParallelFor.h"
#include "assetgen/PngFile.h"
#include "assetgen/StaleOutputs.h"
#include "assetgen/Synth.h"
#include "assetgen/WavFile.h"

namespace qv::assetgen {

namespace fs = std::filesystem;

namespace {

// Two recipes writing one file would make the result depend on their order.
void RejectDuplicateOutputs(const Recipes& recipes, Diagnostics& diagnostics) {
  // Maps each output to the first recipe that claimed it.
  std::map<std::string, std::string> owners;
  auto claim = [&](const std::string& output, const std::string& recipe) {
    // emplace leaves an existing entry alone, so if A and then B claim one output, B is reported
    // and it->second still names A. A third claim is also reported against A.
    const auto [it, fresh] = owners.emplace(output, recipe);
    if (!fresh) diagnostics.Error(recipe + ": '" + output + "' is also made by " + it->second);
  };
  for (const FontCopy& font : recipes.fonts) claim(font.output, font.recipe);
  for (const Picture& picture : recipes.pictures) claim(picture.output, picture.recipe);
  for (const Sound& sound : recipes.sounds) claim(sound.output, sound.recipe);
}

// A subset font keeps the characters of the game's texts: the data folder's
// sheets, scenes and tables, and the recipes' own texts drawn into pictures.
void WriteFonts(const Recipes& recipes, const BakeSettings& settings, Diagnostics& diagnostics, WriteTally& tally) {
  // Gathered once, and just when some font is to be subset; all subset fonts then share the same
  // characters.
  std::string glyphs;
  if (std::any_of(recipes.fonts.begin(), recipes.fonts.end(), [](const FontCopy& font) { return font.subset; })) {
    const std::array folders{settings.data, settings.recipes};
    glyphs = GameGlyphs(folders, diagnostics);
  }
  for (const FontCopy& font : recipes.fonts) {
    const fs::path target = settings.out / font.output;
    if (!font.subset) {
      tally.Add(target, CopyIfChanged(font.source, target, diagnostics));
      continue;
    }
    // += appends to the file name without a separator, so "a.ttf" gives "a.ttf.subset" beside the
    // target.
    fs::path scratch = target;
    scratch += ".subset";
    const auto bytes = SubsetFont({font.source, font.faceIndex, glyphs, scratch}, diagnostics);
    tally.Add(target, bytes ? WriteIfChanged(target, *bytes, diagnostics) : WriteResult::Failed);
  }
}

// Works in three passes: draw in turn, reduce and encode in parallel, write in turn. The parallel
// pass touches neither diagnostics nor tally, so those need no lock and encoding errors come out
// in recipe order.
void DrawPictures(const Recipes& recipes, const fs::path& out, Diagnostics& diagnostics, WriteTally& tally) {
  // Declared before the painter, so it is destroyed after it and SDL_ttf outlasts the painter's
  // use of fonts.
  const TtfSession ttf;
  if (!ttf.Ok()) {
    diagnostics.Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    return;
  }
  // Drawing shares the fonts and runs in turn; encoding at zlib's best
  // compression is most of a bake's time and runs on every core.
  Painter painter(out, diagnostics);
  // Index i means the same picture here, in pngs, in problems and in recipes.pictures; a failed
  // drawing keeps its place as an empty entry.
  std::vector<std::optional<Image>> images;
  for (const Picture& picture : recipes.pictures) images.push_back(painter.Draw(picture));
  // Sized before the workers start, so each writes just its own elements and nothing reallocates
  // under another.
  std::vector<std::optional<std::vector<std::uint8_t>>> pngs(images.size());
  std::vector<std::string> problems(images.size());
  ParallelFor(images.size(), [&](std::size_t i) {
    if (!images[i]) return;
    const SurfacePtr surface = ToSurface(*images[i]);
    // Set ahead of the check so a null surface has a reason to report. After a successful encode
    // the text left here is ignored, as problems are read just for pictures without a PNG.
    problems[i] = "no memory for the picture";
    if (!surface) return;
    if (recipes.pictures[i].colours > 0) ReduceColours(*surface, recipes.pictures[i].colours);
    pngs[i] = EncodePng(*surface, &problems[i]);
    // Frees the raw pixels as soon as they are encoded, instead of holding every picture until the
    // writing pass.
    images[i].reset();
  });
  for (std::size_t i = 0; i < images.size(); ++i) {
    const Picture& picture = recipes.pictures[i];
    const fs::path target = out / picture.output;
    if (!pngs[i]) {
      // A picture that could not be drawn has its error line already.
      if (!problems[i].empty()) diagnostics.Error(picture.recipe + ": cannot encode '" + picture.output + "': " + problems[i]);
      tally.Add(target, WriteResult::Failed);
      continue;
    }
    tally.Add(target, WriteIfChanged(target, *pngs[i], diagnostics));
  }
}

void WriteSounds(const Recipes& recipes, const fs::path& out, Diagnostics& diagnostics, WriteTally& tally) {
  for (const Sound& sound : recipes.sounds) {
    const std::vector<std::int16_t> samples = Synthesize(sound);
    const fs::path target = out / sound.output;
    if (sound.format == SoundFormat::Wav) {
      tally.Add(target, WriteIfChanged(target, EncodeWav(samples, sound.rate), diagnostics));
      continue;
    }
    std::string problem;
    const auto ogg = EncodeOgg(samples, sound.rate, &problem);
    // The error gives the reason, while the tally below still records the target as failed.
    if (!ogg) diagnostics.Error(sound.recipe + ": cannot encode '" + sound.output + "': " + problem);
    tally.Add(target, ogg ? WriteIfChanged(target, *ogg, diagnostics) : WriteResult::Failed);
  }
}

}  // namespace

Recipes LoadRecipes(const fs::path& folder, Diagnostics& diagnostics) {
  Recipes recipes;
  std::error_code error;
  std::vector<fs::path> files;
  // The error_code forms make a failed listing end the loop instead of throwing; the check below
  // then returns no recipes rather than a partial list.
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  }
  if (error) {
    diagnostics.Error("cannot list the recipes in '" + folder.string() + "': " + error.message());
    return recipes;
  }
  // Directory iteration has no specified order. Sorting also settles which of two clashing recipes
  // counts as the first owner.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) LoadRecipeFile(file, file.string(), diagnostics, recipes);
  return recipes;
}

bool Bake(const BakeSettings& settings, Diagnostics& diagnostics, WriteTally& tally) {
  std::error_code error;
  // Both folders are checked before returning, so one run reports both if both are wrong.
  for (const fs::path& folder : {settings.recipes, settings.data}) {
    if (!fs::is_directory(folder, error)) diagnostics.Error("'" + folder.string() + "' is not a folder");
  }
  if (diagnostics.HasErrors()) return false;

  const Recipes recipes = LoadRecipes(settings.recipes, diagnostics);
  RejectDuplicateOutputs(recipes, diagnostics);
  if (diagnostics.HasErrors()) return false;

  CopyTree(settings.data, settings.out, diagnostics, tally);
  // Fonts first: the pictures set their text in the baked fonts.
  WriteFonts(recipes, settings, diagnostics, tally);
  DrawPictures(recipes, settings.out, diagnostics, tally);
  WriteSounds(recipes, settings.out, diagnostics, tally);
  if (diagnostics.HasErrors()) return false;
  // Only after a clean bake: a failed one may not have made all it should.
  RemoveStaleOutputs(settings.out, diagnostics, tally);
  // Removing stale outputs can report errors of its own, so they are asked for again.
  return !diagnostics.HasErrors();
}

}  // namespace qv::assetgen
