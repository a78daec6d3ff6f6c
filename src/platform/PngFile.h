#pragma once
// Writes an RGBA picture as a PNG file (libpng).

#include <filesystem>
#include <string>

#include "engine/art/Image.h"

namespace rusket {

/// False, with the reason in `error`, when the file cannot be written.
bool WritePng(const rk::Image& picture, const std::filesystem::path& path, std::string* error);

}  // namespace rusket
