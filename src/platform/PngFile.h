#pragma once
// Writes an RGBA picture as a PNG file and reads one from bytes (libpng).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/art/Image.h"

namespace rusket {

/// False, with the reason in `error`, when the file cannot be written.
bool WritePng(const rk::Image& picture, const std::filesystem::path& path, std::string* error);
/// The picture in PNG `bytes`; nothing when they are not a PNG picture or it has more than
/// `maxPixels` pixels (checked from the header, before any pixel is decoded).
std::optional<rk::Image> DecodePng(std::span<const std::uint8_t> bytes, std::size_t maxPixels);

}  // namespace rusket
