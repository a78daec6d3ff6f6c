#pragma once
// The desktop window: the 720 x 1280 design screen letterboxed in a resizable window, the
// mouse (and touch, which SDL turns into mouse events) as the finger, Escape and the Android
// back key as the back key, SDL text input, hiding or minimising as the application pause (the
// game goes to the background: it saves), closing as the quit, and the clipboard and URL handler
// of the desktop. A window out of focus (alt-tab) is not in the background: it is still seen, so
// it goes on drawing, a few frames a second.
//
// Where the machine has no GPU the software renderer draws straight into the window's surface,
// one thread and no OpenGL, and only the regions a frame changed are drawn and sent to the
// display; an unchanged frame costs nothing. A page always draws so, into a frame of device
// pixels that goes to the canvas (CanvasFrame). SDL_RENDER_DRIVER still picks a renderer by name.
//
// Text input arrives as Text events; two control texts stand for editing keys: "\b" (backspace)
// and "\n" (return: submit).

#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/backend/sdl/CanvasFrame.h"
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

  /// Draws what changed since the frame shown and shows it; an unchanged frame is not drawn.
  void Render() override;
  /// Frames a second while the window is out of focus.
  static constexpr int kUnfocusedFrameRate = 10;

  bool Shown() const override { return !hidden_ && !minimized_; }
  int DrawRate() const override;
  void WaitForNextFrame() override;
  /// Writes the latest frame as a 720 x 1280 PNG (drawn off-screen at design size).
  bool Screenshot(const std::string& path, std::string* error) override;
  /// Draws the latest frame again at the window's size and reads the area back.
  std::optional<Image> Capture(const PixelRect& area) override;
  bool VSync() const { return vsync_; }
  /// True when drawing into the window's own surface (the software renderer), where only the
  /// damaged regions are drawn and sent.
  bool DrawsDamageOnly() const { return surface_; }
  const char* RendererName() const { return rendererName_; }

 private:
  WindowBackend() = default;
  /// In a page: the frame and the canvas at the canvas's size in device pixels (all drawn again
  /// when that changed).
  void FitCanvas();

  std::unique_ptr<Subsystem> video_;
  std::unique_ptr<Libraries> libraries_;
  std::unique_ptr<FontLibrary> fonts_;
  SpriteCatalogue catalogue_;
  Window window_;
  Surface canvasBase_;  // the page's renderer's own surface; it outlives the renderer
  Renderer renderer_;
#ifdef __EMSCRIPTEN__
  std::unique_ptr<CanvasFrame> canvas_;  // goes before the renderer
#endif
  std::unique_ptr<TtfEmoji> emoji_;
  std::unique_ptr<SpriteAtlas> atlas_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<FrameRenderer> frame_;
  std::unique_ptr<SdlAudio> audio_;
  DrawList latest_;
  FrameDamage damage_;
  bool vsync_ = false;
  bool surface_ = false;
  bool presented_ = false;
  std::vector<SDL_Rect> rects_;
  bool hidden_ = false;
  bool focused_ = true;
  bool paused_ = false;
  bool minimized_ = false;
  bool pressed_ = false;
  const char* rendererName_ = "";
  Uint64 nextFrame_ = 0;  // performance counter ticks
};

}  // namespace rk::sdl
