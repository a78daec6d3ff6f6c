// Any text given to the save reader is either refused with a SaveFormatError or read; what it
// reads, written back, reads again to the same document.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "state/SaveDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string written;
  try {
    written = rusket::SaveDocument::Write(rusket::SaveDocument::Read(text));
  } catch (const rusket::SaveFormatError&) {
    return 0;
  }
  // Anything but the same text again is a fault; an exception escaping here is one too.
  if (rusket::SaveDocument::Write(rusket::SaveDocument::Read(written)) != written) std::abort();
  return 0;
}
