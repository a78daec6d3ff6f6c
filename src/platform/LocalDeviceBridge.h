#pragma once
// The desktop's device: links and mail through the backend's URL handler, the backend's
// clipboard, shared pictures written as PNG files into "<data directory>/shared", every
// permission granted, no other apps. Screen pictures come from the engine's ScreenCapture, which
// the program points at its backend; without a reader a plain picture of the asked size stands in.
// Web requests are not sent: this build has no web client, so a ping is only counted.

#include <filesystem>
#include <vector>

#include "platform/DeviceBridge.h"

namespace rk {
class Engine;
}

namespace rusket {

class LocalDeviceBridge final : public DeviceBridge {
 public:
  LocalDeviceBridge(rk::Engine& engine, std::filesystem::path dataDirectory);

  bool OpenUrl(std::string_view url) override;
  void SetClipboard(std::string text) override;
  std::optional<rk::Image> Capture(const ScreenRect& rect) override;
  bool SharePicture(const rk::Image& picture, std::string_view title, std::string_view text) override;
  bool IsFacebookInstalled() const override { return false; }
  bool IsPermissionGranted(std::string_view) const override { return true; }
  void RequestPermission(std::string_view) override {}
  bool IsPackageInstalled(std::string_view) const override { return false; }
  bool StartApplication(std::string_view) override { return false; }
  void SetImmersive(bool) override {}
  void Ping(std::string_view url) override;

  /// Files written by SharePicture, oldest first.
  const std::vector<std::filesystem::path>& SharedFiles() const { return shared_; }
  const std::vector<std::string>& Pings() const { return pings_; }

 private:
  rk::Engine& engine_;
  std::filesystem::path directory_;
  std::vector<std::filesystem::path> shared_;
  std::vector<std::string> pings_;
};

}  // namespace rusket
