#pragma once
// The desktop window: the 720 x 1280 design screen letterboxed in a resizable window, the
// mouse (and touch, which SDL turns into mouse events) as the finger, Escape and the Android
// back key as the back key, SDL text input, focus loss or minimising as the application pause,
// closing as the quit, and the clipboard and URL handler of the desktop.
//
// Text input arrives as Text events; two control texts stand for editing keys: "\b" (backspace)
// and "\n" (return: submit).

#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/backend/sdl/FrameRenderer.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlBackends.h"

namespace rk::sdl {

class WindowBackend final : public DesktopWindow {
 public:
  /// Opens the window, or returns null and says why (no display, no renderer).
  static std::unique_ptr<WindowBackend> Open(std::string* error);
  ~WindowBackend() override;

  void PollEvents(std::vector<InputEvent>& out) override;
  /// Keeps the frame; Render() shows the latest one (the game may step several times a frame).
  void Present(const DrawList& frame) override;
  glm::vec2 ScreenSize() const override;
  bool IsHeadless() const override { return false; }
  TextMetrics& Text() override { return *fonts_; }
  AudioDevice& Audio() override { return *audio_; }

  void SetScreenSleep(bool allowed) override;
  void SetClipboard(std::string text) override;
  std::string Clipboard() const override;
  bool OpenUrl(std::string_view url) override;

  /// Draws the latest frame and shows it, waiting for the display's refresh (or capping the
  /// rate at FrameRate() without vertical sync, and idling while minimised).
  void Render() override;
  /// Writes the latest frame as a 720 x 1280 PNG (drawn off-screen at design size).
  bool Screenshot(const std::string& path, std::string* error) override;
  /// Draws the latest frame again at the window's size and reads the area back.
  std::optional<Image> Capture(const PixelRect& area) override;
  bool VSync() const { return vsync_; }
  const char* RendererName() const { return rendererName_; }

 private:
  WindowBackend() = default;

  std::unique_ptr<Subsystem> video_;
  std::unique_ptr<Libraries> libraries_;
  std::unique_ptr<FontLibrary> fonts_;
  SpriteCatalogue catalogue_;
  Window window_;
  Renderer renderer_;
  std::unique_ptr<TtfEmoji> emoji_;
  std::unique_ptr<SpriteAtlas> atlas_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<FrameRenderer> frame_;
  std::unique_ptr<SdlAudio> audio_;
  DrawList latest_;
  bool vsync_ = false;
  bool paused_ = false;
  bool minimized_ = false;
  bool pressed_ = false;
  const char* rendererName_ = "";
  Uint64 lastFrame_ = 0;
};

}  // namespace rk::sdl
