#pragma once
// What the game asks of the device: mail and links, the clipboard, screen pictures and sharing,
// permissions, other apps, and fire-and-forget web requests. LarkCommon and its neighbours are
// the callers; LocalDeviceBridge is the desktop's answer.

#include <optional>
#include <string>
#include <string_view>

#include "engine/art/Image.h"

namespace rusket {

struct ScreenRect {
  int x = 0;  // screen pixels, origin bottom-left
  int y = 0;
  int width = 0;
  int height = 0;
};

class DeviceBridge {
 public:
  virtual ~DeviceBridge() = default;

  /// Opens a web or mailto address with the device's handler; false when it cannot.
  virtual bool OpenUrl(std::string_view url) = 0;
  virtual void SetClipboard(std::string text) = 0;
  /// The pixels of a screen rectangle after the frame has been drawn; nothing when unavailable.
  virtual std::optional<rk::Image> Capture(const ScreenRect& rect) = 0;
  /// Hands a picture with a title and a text to the share sheet; false when it could not.
  virtual bool SharePicture(const rk::Image& picture, std::string_view title, std::string_view text) = 0;
  virtual bool IsFacebookInstalled() const = 0;
  virtual bool IsPermissionGranted(std::string_view permission) const = 0;
  virtual void RequestPermission(std::string_view permission) = 0;
  virtual bool IsPackageInstalled(std::string_view packageId) const = 0;
  virtual bool StartApplication(std::string_view packageId) = 0;
  virtual void SetImmersive(bool on) = 0;
  /// Sends a request whose answer nobody reads.
  virtual void Ping(std::string_view url) = 0;
};

}  // namespace rusket
