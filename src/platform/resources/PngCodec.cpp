/*
 * Moves RGBA32 pixels between PNG files and memory with libpng's simplified API, keeping no state
 * between calls. DecodePngFile reads the header to size a buffer, then has DecodePng open the file
 * again and fill it. WritePng goes the other way, first converting a surface whose format differs.
 */
#include "platform/resources/PngCodec.h"

#include <png.h>

#include "platform/resources/PngHeader.h"
#include "platform/resources/SpritePixels.h"

namespace qv {
namespace {

// The simplified API's error text, or a fallback when it has none.
std::string Reason(const png_image& image, const char* fallback) {
  return image.message[0] != '\0' ? std::string(image.message) : std::string(fallback);
}

}  // namespace

bool DecodePng(const std::filesystem::path& file, int width, int height, void* pixels, int pitch,
               std::string& problem) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
    problem = Reason(image, "not a PNG file");
    return false;
  }
  // The caller sized its memory from an earlier look at the file, so a picture that has since
  // grown would be written past its end. Leaving before png_image_finish_read means the image must
  // be freed by hand.
  if (static_cast<int>(image.width) != width || static_cast<int>(image.height) != height) {
    png_image_free(&image);
    problem = "the file changed size since it was loaded";
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  // libpng frees the image here on success and failure alike. After a failure some rows may
  // already be written.
  if (png_image_finish_read(&image, nullptr, pixels, pitch, nullptr) == 0) {
    problem = Reason(image, "the pixels cannot be decoded");
    return false;
  }
  return true;
}

std::optional<RgbaPicture> DecodePngFile(const std::filesystem::path& file, std::string& problem) {
  const std::optional<PngHeader> header = ReadPngHeader(file, problem);
  if (!header) return std::nullopt;
  RgbaPicture picture{header->width, header->height, {}};
  // The cast comes first so the product is computed in size_t: 30000 x 30000 x 4 is 3,600,000,000,
  // too big for a 32-bit int.
  picture.bytes.resize(static_cast<size_t>(header->width) * header->height * 4);
  if (!DecodePng(file, header->width, header->height, picture.bytes.data(), header->width * 4, problem)) {
    return std::nullopt;
  }
  return picture;
}

bool WritePng(SDL_Surface& surface, const std::filesystem::path& file, std::string& problem) {
  // Owns the converted copy, if one is made, until the write is over; `rgba` only points at it or
  // at the caller's surface.
  SurfacePtr converted;
  SDL_Surface* rgba = &surface;
  if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
      problem = SDL_GetError();
      return false;
    }
    rgba = converted.get();
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(rgba->w);
  image.height = static_cast<png_uint_32>(rgba->h);
  image.format = PNG_FORMAT_RGBA;
  // Speed before size: the end-of-game picture is written while its frame
  // is drawn (a full window at 1080x1920 took 100 ms the default way).
  image.flags = PNG_IMAGE_FLAG_FAST;
  if (png_image_write_to_file(&image, file.c_str(), 0, rgba->pixels, rgba->pitch, nullptr) == 0) {
    problem = Reason(image, "cannot write the file");
    return false;
  }
  return true;
}

}  // namespace qv
