#pragma once
// The remote copy of the save document behind the cloud-save panel. The local service keeps it in
// a directory of its own standing in for the remote store: "save.json" with "save.info" (the
// moment of the upload, in the game's wall-clock seconds, and the document's size). Writes go to
// a temporary file renamed into place, so a failed upload leaves the previous copy whole.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rusket {

/// What the remote store holds: whether a copy exists, when it was made and its size in bytes.
struct CloudCopy {
  bool exists = false;
  double time = 0;
  std::uintmax_t size = 0;
};

class CloudService {
 public:
  virtual ~CloudService() = default;
  /// Stores `document` as the remote copy made at `now`; false when it could not.
  virtual bool Upload(std::string_view document, double now) = 0;
  /// The remote copy's text; nothing when there is none or it cannot be read.
  virtual std::optional<std::string> Download() = 0;
  virtual CloudCopy Info() const = 0;
};

class LocalCloudService : public CloudService {
 public:
  /// The largest document it stores or hands back: a save is a few kilobytes.
  static constexpr std::uintmax_t kMaxSize = 4u << 20;

  explicit LocalCloudService(std::filesystem::path directory) : directory_(std::move(directory)) {}
  /// The service over "<data directory>/cloud".
  static LocalCloudService InDataDirectory();

  bool Upload(std::string_view document, double now) override;
  std::optional<std::string> Download() override;
  CloudCopy Info() const override;
  const std::filesystem::path& Directory() const { return directory_; }

 private:
  std::filesystem::path directory_;
};

}  // namespace rusket
