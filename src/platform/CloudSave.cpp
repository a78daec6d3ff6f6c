/*
 * Keeps one copy of the save document in a directory as two files, the document and a short line
 * of text about it. Upload writes both through WriteWhole and Download returns the document's
 * text. Info takes existence and size from the document itself and only the time from the info
 * file.
 */
#include "platform/CloudSave.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/LarkDefines.h"

namespace rusket {

namespace {

constexpr const char* kDocument = "save.json";
constexpr const char* kInfo = "save.info";

bool WriteWhole(const std::filesystem::path& path, std::string_view text) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    // The enclosing block closes the stream before the rename, which Windows can refuse while the
    // file is open.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

}  // namespace

LocalCloudService LocalCloudService::InDataDirectory() {
  return LocalCloudService(LarkDefines::DataDirectory() / "cloud");
}

bool LocalCloudService::Upload(std::string_view document, double now) {
  // Download applies the same limit, so a document too large to be handed back is not stored.
  if (document.size() > kMaxSize) return false;
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  if (error) return false;
  char info[64];
  // The time is rounded to whole seconds: 1234.6 with 2048 bytes gives "1235 2048".
  std::snprintf(info, sizeof info, "%.0f %zu\n", now, document.size());
  // The document first: an info without its document reads as no copy.
  return WriteWhole(directory_ / kDocument, document) && WriteWhole(directory_ / kInfo, info);
}

std::optional<std::string> LocalCloudService::Download() {
  const std::filesystem::path path = directory_ / kDocument;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxSize) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

CloudCopy LocalCloudService::Info() const {
  CloudCopy copy;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(directory_ / kDocument, error);
  if (error) return copy;
  copy.exists = true;
  copy.size = size;
  std::ifstream info(directory_ / kInfo);
  double time = 0;
  // If the info file is missing or unreadable, time stays 0 while the copy still counts as
  // existing.
  if (info >> time) copy.time = time;
  return copy;
}

}  // namespace rusket
