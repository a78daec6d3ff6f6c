/*
 * Reads a whole file into a string in binary mode, so the bytes arrive unchanged, and reports
 * failures on stderr.
 */
#include "FileText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace rusket {

std::optional<std::string> ReadFileText(const std::string& file, const char* what) {
  std::error_code ec;
  // Checked first because opening a directory as a stream can succeed on Linux. With `ec` a
  // missing path does not throw; it falls through to the open below.
  if (std::filesystem::is_directory(file, ec)) {
    std::fprintf(stderr, "rusket: %s %s is a directory, not a file\n", what, file.c_str());
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "rusket: cannot read %s %s: %s\n", what, file.c_str(), std::strerror(errno));
    return std::nullopt;
  }
  std::string text(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) {
    std::fprintf(stderr, "rusket: cannot read %s %s\n", what, file.c_str());
    return std::nullopt;
  }
  return text;
}

}  // namespace rusket
