#pragma once
// A whole file given on the command line, read as text.

#include <optional>
#include <string>

namespace rusket {

/// The file's bytes; nothing, with one line on stderr naming `what` and the reason, when it is a
/// directory, is missing or cannot be read.
std::optional<std::string> ReadFileText(const std::string& file, const char* what);

}  // namespace rusket
