/*
 * Opens fonts on first use and keeps them by face, pixel size and outline. FaceFor goes through
 * the same Get to ask the Latin font about a string's characters.
 */
#include "platform/render/FontSet.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace qv {
namespace {

const char* ResourcePath(FontSet::Face face) {
  switch (face) {
    case FontSet::Face::LatinRegular: return "Fonts/Comfortaa-Regular";
    case FontSet::Face::LatinBold: return "Fonts/Comfortaa-Bold";
    case FontSet::Face::Cjk: return "Fonts/wqy-microhei";
  }
  return "";
}

}  // namespace

TTF_Font* FontSet::Get(Face face, int pixelSize, int outline) {
  // One failed open rules out the face at every size, even sizes already open, because this test
  // comes before the lookup. A size of 0 or less gives null without marking the face.
  if (missing_.contains(face) || pixelSize <= 0) return nullptr;
  const Key key{face, pixelSize, outline};
  if (auto it = open_.find(key); it != open_.end()) return it->second.get();
  const auto file = resources_->Locate(ResourcePath(face), {".ttf", ".ttc", ".otf"});
  FontPtr font(file ? TTF_OpenFont(file->c_str(), pixelSize) : nullptr);
  if (!font) {
    missing_.insert(face);
    log_->Error(std::string("Renderer: cannot open font ") + ResourcePath(face) + (file ? std::string(": ") + TTF_GetError() : ""));
    return nullptr;
  }
  // The outline is a setting of the font object itself, which is why it is part of the key:
  // sharing one font would change it for other users.
  TTF_SetFontOutline(font.get(), outline);
  return open_.emplace(key, std::move(font)).first->second.get();
}

FontSet::Face FontSet::FaceFor(std::u32string_view text, bool bold, int pixelSize) {
  const Face latin = bold ? Face::LatinBold : Face::LatinRegular;
  TTF_Font* font = Get(latin, pixelSize);
  // Cjk is returned without being opened here, so Get may still give null for it.
  if (!font) return Face::Cjk;
  for (char32_t cp : text) {
    if (cp < 0x20) continue;  // line breaks and other controls draw nothing
    if (!TTF_GlyphIsProvided32(font, cp)) return Face::Cjk;
  }
  return latin;
}

}  // namespace qv
