/*
 * Finds pictures for web addresses in memory first, then in the cache folder, then by download.
 * LoadPhoto queues what LocalDownload cannot supply; ContinueDownload takes one address at a time,
 * Update polls its transfer, and FinishTransfer saves the result and moves on until the queue is
 * empty. A download ends on disk and in localList, not in photoDB, so a later GetTexture or
 * LoadPhoto brings it into memory. Both collections go by cache name. The first Initialize wipes
 * callbacks and queue before scanning the folder, so it belongs ahead of setting them.
 */
#include "platform/PhotoManager.h"

#include <sodium.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "platform/JpegFile.h"
#include "platform/LarkDefines.h"
#include "platform/PngFile.h"
#include "platform/WebRequest.h"

namespace rusket {

namespace {

constexpr std::string_view kExtension = ".png";

bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

/// Seconds since the file was last read or written.
double SecondsSinceUse(const std::filesystem::path& path) {
  struct stat info {};
  // A file that cannot be examined counts as just used, so its age does not get it deleted.
  if (::stat(path.c_str(), &info) != 0) return 0;
  // Takes the later of the two times, because a file system may be mounted without updating access
  // times.
  const double used = static_cast<double>(std::max(info.st_atime, info.st_mtime));
  const double now = static_cast<double>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count());
  return now - used;
}

/// A PNG or JPEG picture, told apart by their first bytes.
std::optional<rk::Image> Decode(std::span<const std::uint8_t> bytes) {
  // JPEG data starts with FF D8; the size test comes first so that short input is not indexed past
  // its end. Everything else goes to the PNG decoder.
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8)
    return DecodeJpeg(bytes, PhotoManager::kMaxPixels);
  return DecodePng(bytes, PhotoManager::kMaxPixels);
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path, std::size_t limit) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // The size is tested before reading, so an oversized file is not pulled into memory; like an
  // unreadable one, it gives empty bytes.
  if (error || size > limit) return {};
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

PhotoManager& PhotoManager::Instance(rk::Engine& engine) {
  if (PhotoManager* manager = instance.Get()) return *manager;
  return engine.CreateObject("PhotoManager").AddComponent<PhotoManager>();
}

void PhotoManager::Awake() {
  // The first live manager keeps the slot; a second one does not replace it for Instance and Find.
  if (!instance) instance = this;
  static const bool ready = sodium_init() >= 0;
  (void)ready;
}

void PhotoManager::OnDestroy() { www.reset(); }

const std::filesystem::path& PhotoManager::CacheDirectory() {
  if (directory_.empty()) directory_ = LarkDefines::DataDirectory() / "photo";
  std::error_code error;
  // The error code keeps a failed creation from throwing; callers meet the failure in their own
  // file operation.
  std::filesystem::create_directories(directory_, error);
  return directory_;
}

void PhotoManager::SetCacheDirectory(std::filesystem::path directory) {
  directory_ = std::move(directory);
  isCheckLocal = false;
}

std::string PhotoManager::CacheName(std::string_view url) {
  // Lets the names in localList be passed wherever an address is accepted: "ab.png" comes back
  // unchanged, while a web address has slashes and is hashed.
  if (url.find('/') == std::string_view::npos) return std::string(url);
  unsigned char hash[16];
  // No key is used, so an address gives the same name in every run and finds its earlier file. The
  // 16 bytes become 32 hex digits, plus one byte for the terminator.
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(url.data()), url.size(),
                     nullptr, 0);
  char hex[sizeof hash * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
  return std::string(hex) + std::string(kExtension);
}

void PhotoManager::Initialize() {
  if (isInit) return;
  Clear();
  isInit = true;
  if (isCheckLocal) return;
  isCheckLocal = true;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(CacheDirectory(), error)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    if (name.find("png") == std::string::npos && name.find("jpg") == std::string::npos) continue;
    std::error_code sizeError;
    const std::uintmax_t size = entry.file_size(sizeError);
    // With the limits as set, 99 bytes are too few and 100 are enough, and a file goes once more
    // than 2,592,000 seconds have passed since its use.
    if (sizeError || size < kMinFileBytes || SecondsSinceUse(entry.path()) > kMaxAgeSeconds) {
      std::filesystem::remove(entry.path(), sizeError);
      continue;
    }
    localList.push_back(name);
  }
}

bool PhotoManager::Listed(const std::string& name) const {
  return std::find(localList.begin(), localList.end(), name) != localList.end();
}

// Only queues, without starting a batch, so several addresses can be gathered before
// StartDownload. Addresses already listed in the cache or waiting are ignored.
void PhotoManager::AddQueue(std::string_view url) {
  if (url.empty() || !IsWebAddress(url)) return;
  if (Listed(CacheName(url))) return;
  if (std::find(queue.begin(), queue.end(), url) != queue.end()) return;
  queue.emplace_back(url);
  total = static_cast<int>(queue.size());
}

void PhotoManager::LoadPhoto(std::string_view url) {
  if (url.empty()) return;
  if (LocalDownload(CacheName(url))) return;
  AddQueue(url);
  // With a batch running, the new address simply waits in the queue, and ContinueDownload reaches
  // it after the ones before it.
  if (!isLoad) StartDownload();
}

void PhotoManager::StartDownload() {
  timer = 0.f;
  count = 0;
  isLoad = true;
  ContinueDownload();
}

void PhotoManager::ContinueDownload() {
  count = static_cast<int>(queue.size());
  if (!queue.empty()) {
    // With three addresses queued at the start and none added, count falls 3, 2, 1 while total
    // stays 3, so the callback hears 1, 2 and 3 of 3.
    if (Loading) Loading(total - count + 1, total);
    const std::string url = queue.front();
    queue.pop_front();
    Download(url);
    return;
  }
  isLoad = false;
  total = 0;
  Loading = nullptr;
  // Complete is emptied before it runs and isLoad is already false, so the callback may install a
  // new Complete or start another batch without having it wiped afterwards.
  if (auto done = std::exchange(Complete, nullptr)) done();
}

void PhotoManager::Download(const std::string& url) {
  if (Listed(CacheName(url))) {
    ContinueDownload();
    return;
  }
  timer = 0.f;
  www = std::make_unique<WebRequest>(url, kMaxBytes, timeLimit);
  // A request that fails at once is settled here; otherwise Update takes over the polling.
  if (www->Poll() == WebRequest::Status::Failed) FinishTransfer(false);
}

void PhotoManager::Update() {
  if (!isLoad || !www) return;
  if (const WebRequest::Status status = www->Poll(); status != WebRequest::Status::Running) {
    FinishTransfer(status == WebRequest::Status::Done);
    return;
  }
  // Unscaled time keeps the limit running when the game's time is slowed or paused.
  timer += rk::Time::UnscaledDelta();
  if (timer > timeLimit) DropTransfer();
}

// The address has already left the queue, so an abandoned download is not retried in this batch; a
// later request can queue it again.
void PhotoManager::DropTransfer() {
  timer = 0.f;
  www.reset();
  ContinueDownload();
}

void PhotoManager::FinishTransfer(bool ok) {
  // Taken out of www first, because ContinueDownload may put the next request there. The old one
  // is released before that happens.
  std::unique_ptr<WebRequest> done = std::move(www);
  if (ok && done) {
    // A failed, undecodable or too narrow picture is skipped without a report: 10 pixels wide is
    // refused, 11 is kept.
    if (std::optional<rk::Image> picture = Decode(done->Body()); picture && picture->width >= kMinWidth)
      SavePhoto(CacheName(done->Url()), *picture);
  }
  done.reset();
  ContinueDownload();
}

void PhotoManager::SavePhoto(const std::string& name, const rk::Image& picture) {
  if (name.empty() || Listed(name)) return;
  const std::filesystem::path path = CacheDirectory() / name;
  std::error_code error;
  if (std::filesystem::exists(path, error)) return;
  // Written under a temporary name and renamed when complete, so a program stopped halfway leaves
  // no partial picture under the final name.
  const std::filesystem::path temporary = path.string() + ".part";
  if (!WritePng(picture, temporary, nullptr)) {
    std::filesystem::remove(temporary, error);
    return;
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return;
  }
  // Listed only after the rename succeeded, since a listed name is no longer downloaded.
  localList.push_back(name);
}

// True means the picture is in photoDB on return, whether it was there already or has just been
// decoded from the cache.
bool PhotoManager::LocalDownload(const std::string& name) {
  if (photoDB.contains(name)) return true;
  if (!CheckLocalPhoto(name)) return false;
  const std::filesystem::path path = CacheDirectory() / name;
  std::optional<rk::Image> picture = Decode(ReadBytes(path, kMaxBytes));
  std::error_code error;
  if (!picture) {
    // A cache file that no longer decodes is of no use to anyone.
    std::filesystem::remove(path, error);
    std::erase(localList, name);
    return false;
  }
  // Reading counts as use: the file stays another 30 days.
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), error);
  photoDB.emplace(name, std::move(*picture));
  return true;
}

bool PhotoManager::CheckLocalPhoto(std::string_view fileName) {
  // CacheName passes text without slashes through, so names are checked here as well: "../a.png"
  // and ".hidden" are both refused, keeping the lookup inside the folder.
  if (fileName.empty() || fileName.find('/') != std::string_view::npos || fileName.starts_with("."))
    return false;
  std::error_code error;
  return std::filesystem::is_regular_file(CacheDirectory() / std::string(fileName), error);
}

const rk::Image* PhotoManager::GetTexture(std::string_view url) {
  const std::string name = CacheName(url);
  if (!photoDB.contains(name)) LoadPhoto(url);
  const auto it = photoDB.find(name);
  // Map entries stay in place when others are added, so the pointer holds until Clear or UnLoad
  // empties photoDB.
  return it == photoDB.end() ? nullptr : &it->second;
}

const rk::Image* PhotoManager::GetRandomPhoto() {
  if (localList.empty()) return nullptr;
  const std::string& name = localList[static_cast<std::size_t>(
      GetEngine().GetRandom().Range(0, static_cast<int>(localList.size())))];
  const auto it = photoDB.find(name);
  return it == photoDB.end() ? nullptr : &it->second;
}

// Asks the list in memory, not the disk, so a file that was neither scanned nor saved by this
// manager is not reported.
bool PhotoManager::HaveLocal(std::string_view url) const { return Listed(CacheName(url)); }

void PhotoManager::Clear() {
  // Callbacks are dropped without being run, so code waiting for Complete hears nothing after a
  // Clear.
  Complete = nullptr;
  Loading = nullptr;
  isLoad = false;
  isInit = false;
  isCheckLocal = false;
  timer = 0.f;
  total = 0;
  count = 0;
  www.reset();
  localList.clear();
  queue.clear();
  photoDB.clear();
}

void PhotoManager::UnLoad() { photoDB.clear(); }

void PhotoManager::ClearLocalPhoto() {
  std::error_code error;
  // Pictures in photoDB survive this and can still be returned; subfolders are left alone.
  for (const auto& entry : std::filesystem::directory_iterator(CacheDirectory(), error))
    if (entry.is_regular_file()) std::filesystem::remove(entry.path(), error);
  localList.clear();
}

}  // namespace rusket
