/*
 * Decodes a JPEG into an RGBA picture, one row at a time, and turns libjpeg's fatal errors into an
 * empty result. DecodeJpeg owns the decompressor, picture and row buffer, while Read works on them
 * behind a setjmp, so cleanup happens in one place whether Read returns normally or through a
 * jump.
 */
#include "platform/JpegFile.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace rusket {

namespace {

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back.
struct ErrorManager {
  // Must stay the first member: Fail casts libjpeg's pointer to base back to the whole
  // ErrorManager.
  jpeg_error_mgr base;
  std::jmp_buf back;
};

[[noreturn]] void Fail(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->back, 1);
}

// Replaces libjpeg's default output, which prints messages to stderr.
void Quiet(j_common_ptr /*info*/) {}

// The part that a libjpeg error may jump out of: everything it changes lives in the caller.
bool Read(jpeg_decompress_struct& info, ErrorManager& errors, std::span<const std::uint8_t> bytes,
          std::size_t maxPixels, rk::Image& picture, std::vector<std::uint8_t>& row) {
  // Set before the first libjpeg call, since error_exit jumps here; the second arrival yields 1
  // and reports failure.
  if (setjmp(errors.back) != 0) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  if (info.image_width == 0 || info.image_height == 0 ||
      static_cast<std::size_t>(info.image_width) * info.image_height > maxPixels)
    return false;
  // Asks for three bytes per pixel, which the row size and the copy below rely on; grayscale input
  // is expanded too.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  picture = rk::Image(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  row.resize(static_cast<std::size_t>(info.output_width) * 3);
  while (info.output_scanline < info.output_height) {
    // Taken before reading, because jpeg_read_scanlines advances output_scanline.
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    if (jpeg_read_scanlines(&info, rows, 1) != 1) return false;
    for (int x = 0; x < picture.width; ++x) {
      std::uint8_t* p = picture.At(x, y);
      // Pixel x starts at byte 3x of the row: x = 2 reads bytes 6, 7 and 8.
      const std::size_t at = static_cast<std::size_t>(x) * 3;
      p[0] = row[at];
      p[1] = row[at + 1];
      p[2] = row[at + 2];
      p[3] = 255;
    }
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

std::optional<rk::Image> DecodeJpeg(std::span<const std::uint8_t> bytes, std::size_t maxPixels) {
  // A JPEG stream starts with the marker FF D8; other input is refused before libjpeg is set up.
  if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
  rk::Image picture;
  std::vector<std::uint8_t> row;
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = &Fail;
  errors.base.output_message = &Quiet;
  const bool ok = Read(info, errors, bytes, maxPixels, picture, row);
  jpeg_destroy_decompress(&info);
  if (!ok) return std::nullopt;
  return picture;
}

}  // namespace rusket
