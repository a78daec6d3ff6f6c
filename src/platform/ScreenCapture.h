#pragma once
// Where the device's screen pictures come from. The program sets the reader of its backend (the
// window, or the off-screen picture of a headless run); the engine keeps it, so it lives exactly
// as long as the engine and the backend it reads from. Without one a share gets a plain picture.

#include <functional>
#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/art/Image.h"
#include "platform/DeviceBridge.h"

namespace rusket {

class ScreenCapture {
 public:
  /// What the screen shows in the area after the frame has been drawn; nothing when unavailable.
  using Reader = std::function<std::optional<rk::Image>(const ScreenRect& area)>;

  explicit ScreenCapture(rk::Engine& /*engine*/) {}
  static ScreenCapture& Of(rk::Engine& engine) { return engine.Subsystem<ScreenCapture>(); }

  void SetReader(Reader reader) { reader_ = std::move(reader); }
  bool HasReader() const { return static_cast<bool>(reader_); }
  std::optional<rk::Image> Read(const ScreenRect& area) const {
    return reader_ ? reader_(area) : std::nullopt;
  }

 private:
  Reader reader_;
};

}  // namespace rusket
