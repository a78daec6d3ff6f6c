#pragma once
// The save document: a SaveData as compact JSON, members in a fixed order.
//
// Writing: floats and doubles in the shortest form that reads back to the same value, a
// mission's kind by its member name, a 64-bit integer beyond a double's exact range as a
// string of digits. Reading: members by name, unknown ones skipped, missing ones left at their
// defaults, numbers bare or quoted. Anything else (not JSON, not an object, nested deeper than
// kMaxDepth, a member of the wrong kind, a number its member cannot hold or one that is not
// finite) is a SaveFormatError: such a document is refused, never half-read.

#include <stdexcept>
#include <string>
#include <string_view>

#include "state/SaveData.h"

namespace rusket {

class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SaveDocument {
 public:
  /// Save documents nest four levels; this leaves room for what older or newer ones add.
  static constexpr int kMaxDepth = 32;
  static std::string Write(const SaveData& data);
  /// Throws SaveFormatError.
  static SaveData Read(std::string_view text);
};

}  // namespace rusket
