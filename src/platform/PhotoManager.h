#pragma once
// Pictures from web addresses: downloaded one at a time over HTTP(S) (a WebRequest: libcurl
// natively, the browser's fetch in a page; polled from Update, so the game never waits on the
// network), kept as PNG files in the data directory's "photo" folder for up to 30 days, loaded
// into memory when asked for.
//
// Outside input is handled carefully: only http and https (redirects too, at most three), a body
// larger than kMaxBytes is cut off and dropped, a download is abandoned after timeLimit seconds,
// and only bytes that decode as a PNG or JPEG picture wider than 10 pixels, of at most
// kMaxPixels, are kept (as PNG).
// A cache file's name is a hash of the address ("<32 hex digits>.png"), never a path taken from
// the address, so no address can name a file outside the folder.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/art/Image.h"

namespace rk {
class Engine;
}

namespace rusket {

class WebRequest;

class PhotoManager : public rk::Component {
 public:
  static constexpr double kMaxAgeSeconds = 30.0 * 86400.0;
  static constexpr std::uintmax_t kMinFileBytes = 100;  // shorter cache files are broken
  static constexpr std::size_t kMaxBytes = 8u << 20;
  static constexpr std::size_t kMaxPixels = 4096u * 4096u;
  static constexpr int kMinWidth = 11;  // narrower pictures are placeholders of the far side

  /// The run's manager: an object "PhotoManager" made with one when there is none.
  static PhotoManager& Instance(rk::Engine& engine);
  static PhotoManager* Find() { return instance.Get(); }

  /// Run once when the download queue has emptied; cleared after.
  std::function<void()> Complete;
  /// Run before each download with its place in the batch (1-based) and the batch's size.
  std::function<void(int current, int total)> Loading;
  /// Seconds one download may take.
  float timeLimit = 10.f;

  /// The cache folder (the data directory's "photo" unless set); made when missing.
  const std::filesystem::path& CacheDirectory();
  void SetCacheDirectory(std::filesystem::path directory);

  /// Clears, then scans the cache once: files older than 30 days or shorter than 100 bytes go.
  void Initialize();
  /// Nothing for an empty address or one held in memory or the cache; else queues it and starts
  /// a batch when none runs.
  void LoadPhoto(std::string_view url);
  void AddQueue(std::string_view url);
  void StartDownload();
  void ContinueDownload();

  /// The picture when it is in memory (loading it from the cache if there); otherwise starts its
  /// download and returns null.
  const rk::Image* GetTexture(std::string_view url);
  /// A picture of the cache that is in memory, drawn at random; null when none is.
  const rk::Image* GetRandomPhoto();
  bool HaveLocal(std::string_view url) const;
  /// Whether the cache holds a file of this cache name.
  bool CheckLocalPhoto(std::string_view fileName);

  /// Forgets callbacks, queue, cache list and pictures in memory; the files stay.
  void Clear();
  /// Drops the pictures in memory.
  void UnLoad();
  /// Deletes every file of the cache.
  void ClearLocalPhoto();

  /// The cache name of an address (a text without "/" is a cache name already).
  static std::string CacheName(std::string_view url);
  bool IsLoading() const { return isLoad; }
  std::size_t QueueLength() const { return queue.size(); }
  const std::vector<std::string>& LocalList() const { return localList; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline rk::Weak<PhotoManager> instance;

  void Download(const std::string& url);
  void FinishTransfer(bool ok);
  void DropTransfer();
  bool LocalDownload(const std::string& name);
  void SavePhoto(const std::string& name, const rk::Image& picture);
  bool Listed(const std::string& name) const;

  std::deque<std::string> queue;
  std::vector<std::string> localList;
  std::map<std::string, rk::Image> photoDB;
  bool isLoad = false;
  bool isCheckLocal = false;
  bool isInit = false;
  float timer = 0.f;
  int total = 0;
  int count = 0;
  std::unique_ptr<WebRequest> www;
  std::filesystem::path directory_;
};

}  // namespace rusket
