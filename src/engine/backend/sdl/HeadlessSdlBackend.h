#pragma once
// A headless backend that measures text with the real fonts and can picture any frame:
// for `--headless --screenshot` runs. Input comes only from what is queued; no sound.

#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/backend/sdl/SdlBackends.h"

namespace rk::sdl {

class HeadlessSdlBackend final : public PictureBackend {
 public:
  HeadlessSdlBackend();
  ~HeadlessSdlBackend() override;

  void PollEvents(std::vector<InputEvent>& out) override;
  void Present(const DrawList&) override {}
  glm::vec2 ScreenSize() const override { return {720.f, 1280.f}; }
  bool IsHeadless() const override { return true; }
  TextMetrics& Text() override { return fonts_; }
  AudioDevice& Audio() override { return audio_; }

  void Push(InputEvent e) { pending_.push_back(std::move(e)); }
  /// Writes the frame as a 720 x 1280 PNG. The atlas is painted on the first call.
  bool Screenshot(const DrawList& frame, const std::string& path, std::string* error) override;
  std::optional<Image> Capture(const DrawList& frame, const PixelRect& area) override;
  OffscreenRenderer& Offscreen();

 private:
  Libraries libraries_;
  FontLibrary fonts_;
  SpriteCatalogue catalogue_;
  NullAudio audio_;
  std::vector<InputEvent> pending_;
  std::unique_ptr<OffscreenRenderer> offscreen_;
};

}  // namespace rk::sdl
