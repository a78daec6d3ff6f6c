// The input-script parser takes any text: a script or a line-numbered error.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "engine/script/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = rk::InputScript::Parse(text);
  if (const auto* error = std::get_if<rk::ScriptError>(&parsed)) {
    // An error quotes a line's worth of the input at most, however long the line.
    if (error->Text().size() > 400) std::abort();
  }
  return 0;
}
