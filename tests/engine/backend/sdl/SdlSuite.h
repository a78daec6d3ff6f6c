#pragma once
// SDL and the fonts, opened once per test suite (finding and opening the fonts is slow).

#include <memory>

#include "engine/backend/sdl/OffscreenRenderer.h"

namespace rktest {

class SdlSuite {
 public:
  static void Open() {
    libraries_ = std::make_unique<rk::sdl::Libraries>();
    fonts_ = std::make_unique<rk::sdl::FontLibrary>();
  }
  static void Close() {
    fonts_.reset();  // before the libraries it was opened with
    libraries_.reset();
  }
  static rk::sdl::FontLibrary& Fonts() { return *fonts_; }

 private:
  static inline std::unique_ptr<rk::sdl::Libraries> libraries_;
  static inline std::unique_ptr<rk::sdl::FontLibrary> fonts_;
};

}  // namespace rktest
