#pragma once
// Reads a JPEG picture from bytes (libjpeg).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/art/Image.h"

namespace rusket {

/// The picture in JPEG `bytes` as opaque RGBA; nothing when they are not a JPEG picture or it
/// has more than `maxPixels` pixels (checked from the header, before any pixel is decoded).
std::optional<rk::Image> DecodeJpeg(std::span<const std::uint8_t> bytes, std::size_t maxPixels);

}  // namespace rusket
