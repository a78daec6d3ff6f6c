#pragma once
// The SDL backends as the program sees them, without SDL's headers.

#include <memory>
#include <optional>
#include <string>

#include "engine/Backend.h"
#include "engine/DrawList.h"
#include "engine/art/Image.h"

namespace rk::sdl {

/// A rectangle of screen pixels, origin at the bottom-left like pointer positions.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Headless, but with the real fonts for text metrics and a picture of any frame on request.
class PictureBackend : public Backend {
 public:
  /// Writes the frame as a 720 x 1280 PNG; on failure says why in `error`.
  virtual bool Screenshot(const DrawList& frame, const std::string& path, std::string* error) = 0;
  /// The pixels `frame` gives the area of the 720 x 1280 screen, cut to the screen; nothing when
  /// none of the area is on it.
  virtual std::optional<Image> Capture(const DrawList& frame, const PixelRect& area) = 0;
};

/// A desktop window that shows the frames the engine presents.
class DesktopWindow : public Backend {
 public:
  /// Draws the latest presented frame where it differs from the one shown, and shows it.
  virtual void Render() = 0;
  /// False while the window is hidden or minimised (the application in the background): nothing
  /// is drawn then. A window out of focus is still on the desktop, so it is shown.
  virtual bool Shown() const = 0;
  /// Frames a second the window draws now: FrameRate() in focus, fewer out of focus, 0 while
  /// not shown.
  virtual int DrawRate() const = 0;
  /// Waits until the next frame is due: the display's refresh or 1/DrawRate() after the last,
  /// or, while the window is not shown, until an event arrives or a tenth of a second passes.
  virtual void WaitForNextFrame() = 0;
  /// Writes the latest frame as a 720 x 1280 PNG.
  virtual bool Screenshot(const std::string& path, std::string* error) = 0;
  /// What the window shows in the area (bars included), cut to the window; nothing when none of
  /// the area is on it.
  virtual std::optional<Image> Capture(const PixelRect& area) = 0;
};

std::unique_ptr<PictureBackend> MakePictureBackend();
/// Opens the window, or returns null and says why (no display, no renderer).
std::unique_ptr<DesktopWindow> OpenWindow(std::string* error);

}  // namespace rk::sdl
