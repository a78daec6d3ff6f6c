/*
 * Converts between rk::Image and PNG through libpng's png_image interface. Both directions use
 * 8-bit RGBA with tightly packed rows, so a pixel buffer holds width x height x 4 bytes. Failures
 * come back as false or an empty optional, after libpng's state has been released.
 */
#include "platform/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace rusket {

bool WritePng(const rk::Image& picture, const std::filesystem::path& path, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = path.string() + ": " + why;
    return false;
  };
  // libpng gets a bare pointer with no length, so the buffer must match the dimensions: 2 x 3
  // pixels need exactly 24 bytes.
  if (picture.Empty() || picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4)
    return fail("no picture to write");
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return fail("cannot open for writing");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  const bool ok = png_image_write_to_stdio(&image, file.get(), 0, picture.rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  // The message is an array inside png_image, so it is still readable after png_image_free.
  if (!ok) return fail(image.message[0] != '\0' ? image.message : "cannot encode");
  return true;
}

std::optional<rk::Image> DecodePng(std::span<const std::uint8_t> bytes, std::size_t maxPixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (bytes.empty() || png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
  // Must stay ahead of the Image constructor, which allocates from these header values.
  if (image.width == 0 || image.height == 0 || pixels > maxPixels) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  rk::Image picture(static_cast<int>(image.width), static_cast<int>(image.height));
  const bool ok = png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  if (!ok) return std::nullopt;
  return picture;
}

}  // namespace rusket
