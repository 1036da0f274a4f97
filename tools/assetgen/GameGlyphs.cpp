/*
 * Gathers characters into one sorted set and joins them into a string. JsonFiles lists the files
 * of a folder, AddTexts walks each parsed document down to its strings, and AddCharacters cuts
 * those into characters; the set drops repeats across all of them. A file that does not parse adds
 * an error line and the rest still counts.
 */
#include "assetgen/GameGlyphs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <vector>

namespace qv::assetgen {

namespace fs = std::filesystem;

namespace {

// Splits UTF-8 into characters: a lead byte and the continuation bytes after
// it. Control characters (line breaks and the like) draw nothing and are left out.
void AddCharacters(const std::string& text, std::set<std::string>& glyphs) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    // Plain char may be signed, so without the cast a lead byte such as 0xC3 would be negative and
    // its character would be dropped.
    if (static_cast<unsigned char>(text[i]) >= 0x20 && text[i] != 0x7F) glyphs.insert(text.substr(i, end - i));
    i = end;
  }
}

void AddTexts(const nlohmann::json& node, std::set<std::string>& glyphs) {
  if (node.is_string()) {
    AddCharacters(node.get_ref<const std::string&>(), glyphs);
  } else if (node.is_structured()) {
    // Iterating an object visits its values, so keys add no characters.
    for (const nlohmann::json& value : node) AddTexts(value, glyphs);
  }
}

std::vector<fs::path> JsonFiles(const fs::path& folder, Diagnostics& diagnostics) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  }
  if (error) diagnostics.Error("cannot list the texts in '" + folder.string() + "': " + error.message());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::string GameGlyphs(std::span<const fs::path> folders, Diagnostics& diagnostics) {
  std::set<std::string> glyphs;
  for (char c = 0x20; c < 0x7F; ++c) glyphs.insert(std::string(1, c));
  glyphs.insert("\xEF\xBF\xBD");  // U+FFFD
  for (const fs::path& folder : folders) {
    for (const fs::path& file : JsonFiles(folder, diagnostics)) {
      std::ifstream in(file, std::ios::binary);
      // With exceptions off, bad JSON gives a discarded value, and so does a file that could not
      // be opened.
      const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
      if (doc.is_discarded()) {
        diagnostics.Error("cannot read the texts of '" + file.string() + "': not valid JSON");
        continue;
      }
      AddTexts(doc, glyphs);
    }
  }
  std::string all;
  for (const std::string& glyph : glyphs) all += glyph;
  return all;
}

}  // namespace qv::assetgen
