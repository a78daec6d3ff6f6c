/*
 * Carries out device requests on the desktop. Links and clipboard text go straight to the engine's
 * backend, while captures come from the ScreenCapture subsystem if one has a reader. Sharing turns
 * a picture into a new file and records its path only after the write succeeded.
 */
#include "platform/LocalDeviceBridge.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include "engine/Engine.h"
#include "platform/PngFile.h"
#include "platform/ScreenCapture.h"

namespace rusket {

LocalDeviceBridge::LocalDeviceBridge(rk::Engine& engine, std::filesystem::path dataDirectory)
    : engine_(engine), directory_(std::move(dataDirectory) / "shared") {}

bool LocalDeviceBridge::OpenUrl(std::string_view url) { return engine_.GetBackend().OpenUrl(url); }

void LocalDeviceBridge::SetClipboard(std::string text) { engine_.GetBackend().SetClipboard(std::move(text)); }

std::optional<rk::Image> LocalDeviceBridge::Capture(const ScreenRect& rect) {
  if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
  if (const ScreenCapture* screen = engine_.FindSubsystem<ScreenCapture>(); screen && screen->HasReader())
    return screen->Read(rect);
  rk::Image plain(rect.width, rect.height);
  for (std::size_t i = 0; i < plain.rgba.size(); i += 4) {
    plain.rgba[i] = 0xff;
    plain.rgba[i + 1] = 0xf8;
    plain.rgba[i + 2] = 0xe8;
    plain.rgba[i + 3] = 0xff;
  }
  return plain;
}

bool LocalDeviceBridge::SharePicture(const rk::Image& picture, std::string_view /*title*/,
                                     std::string_view /*text*/) {
  std::error_code ec;
  std::filesystem::create_directories(directory_, ec);
  if (ec) {
    std::fprintf(stderr, "rusket: cannot make %s: %s\n", directory_.c_str(), ec.message().c_str());
    return false;
  }
  // Numbered names: a share never overwrites an earlier picture.
  std::filesystem::path path;
  // Starts after this run's count and steps past names already on disk: with share_0001 to
  // share_0003 left from an earlier run, the first share becomes share_0004.png.
  for (int n = static_cast<int>(shared_.size()) + 1;; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "share_%04d.png", n);
    path = directory_ / name;
    if (!std::filesystem::exists(path, ec)) break;
  }
  std::string error;
  if (!WritePng(picture, path, &error)) {
    std::fprintf(stderr, "rusket: %s\n", error.c_str());
    return false;
  }
  // Failed writes never get here, so the list and the starting number count finished pictures
  // only.
  shared_.push_back(path);
  return true;
}

void LocalDeviceBridge::Ping(std::string_view url) { pings_.emplace_back(url); }

}  // namespace rusket
