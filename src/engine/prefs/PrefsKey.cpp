#include "engine/prefs/PrefsKey.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/prefs/SqliteDb.h"

namespace rk {

namespace {

void InitSodium() {
  // sodium_init returns 1 when it has already run, so only a negative result is a failure and
  // repeated calls are fine.
  if (sodium_init() < 0) throw StorageError("libsodium could not be initialised");
}

std::string Trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

std::optional<PrefsKey> FromBinary(const unsigned char* data, std::size_t size) {
  // A wrong length is refused rather than padded or cut.
  if (size != PrefsKey::kSize) return std::nullopt;
  std::array<unsigned char, PrefsKey::kSize> bytes{};
  std::memcpy(bytes.data(), data, size);
  PrefsKey key(bytes);
  // A compiler may drop a plain memset of an array that is about to die, but not this call.
  sodium_memzero(bytes.data(), bytes.size());
  return key;
}

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

PrefsKey::~PrefsKey() { sodium_memzero(bytes_.data(), bytes_.size()); }

PrefsKey PrefsKey::Random() {
  InitSodium();
  std::array<unsigned char, kSize> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  PrefsKey key(bytes);
  sodium_memzero(bytes.data(), bytes.size());
  return key;
}

std::optional<PrefsKey> PrefsKey::Parse(std::string_view text) {
  InitSodium();
  const std::string t = Trimmed(text);
  std::array<unsigned char, kSize + 8> buffer{};
  std::size_t length = 0;
  const char* end = nullptr;
  // The 64 characters of a hex key cannot be confused with base64, where 32 bytes take 43 or 44.
  // Given `end`, libsodium stops at the first foreign character without failing, so `end` must be
  // checked against the end of the text.
  if (t.size() == 2 * kSize &&
      sodium_hex2bin(buffer.data(), buffer.size(), t.data(), t.size(), nullptr, &length, &end) == 0 &&
      end == t.data() + t.size())
    return FromBinary(buffer.data(), length);
  for (int variant : {sodium_base64_VARIANT_ORIGINAL, sodium_base64_VARIANT_ORIGINAL_NO_PADDING,
                      sodium_base64_VARIANT_URLSAFE, sodium_base64_VARIANT_URLSAFE_NO_PADDING}) {
    if (sodium_base642bin(buffer.data(), buffer.size(), t.data(), t.size(), nullptr, &length, &end,
                          variant) == 0 &&
        end == t.data() + t.size()) {
      auto key = FromBinary(buffer.data(), length);
      sodium_memzero(buffer.data(), buffer.size());
      return key;
    }
  }
  sodium_memzero(buffer.data(), buffer.size());
  return std::nullopt;
}

std::string PrefsKey::Hex() const {
  // sodium_bin2hex also writes a terminating zero, hence the extra character that is dropped
  // again.
  std::string hex(2 * kSize + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes_.data(), bytes_.size());
  hex.pop_back();
  return hex;
}

PrefsKey PrefsKey::FromFile(const std::filesystem::path& file, bool create) {
  if (std::ifstream in(file); in) {
    std::stringstream text;
    text << in.rdbuf();
    std::optional<PrefsKey> key = Parse(text.str());
    if (!key) throw StorageError("the key file " + file.string() + " does not hold a key");
    return *key;
  }
  if (!create)
    throw StorageError("the key file " + file.string() +
                       " is missing; the preference database cannot be read without it");

  // Written to a private file and linked into place, so a reader never sees half a key and two
  // first runs at once agree on one key. The file has no name until it is linked (O_TMPFILE),
  // so a run killed meanwhile leaves nothing behind; where the file system cannot do that, a
  // named temporary is used.
  const PrefsKey key = Random();
  const std::string folder = file.parent_path().empty() ? "." : file.parent_path().string();
  std::filesystem::path temp;
  int fd = ::open(folder.c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    temp = file.string() + ".tmp" + std::to_string(::getpid());
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) throw StorageError("cannot create the key file " + temp.string() + ": " + ErrnoText());
  }
  const std::string text = key.Hex() + "\n";
  const bool written =
      ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  if (!written) {
    const int writeErrno = errno;
    ::close(fd);
    if (!temp.empty()) ::unlink(temp.c_str());
    errno = writeErrno;
    throw StorageError("cannot write the key file " + file.string() + ": " + ErrnoText());
  }
#ifdef __EMSCRIPTEN__
  // The browser's file system has no hard links; one page owns the folder, so a rename that
  // never replaces a key is enough.
  std::error_code exists;
  const int linked =
      std::filesystem::exists(file, exists) ? (errno = EEXIST, -1) : ::rename(temp.c_str(), file.c_str());
#else
  const std::string unnamed = "/proc/self/fd/" + std::to_string(fd);
  const int linked = temp.empty()
                         ? ::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, file.c_str(), AT_SYMLINK_FOLLOW)
                         : ::link(temp.c_str(), file.c_str());
#endif
  const int linkErrno = errno;
  ::close(fd);
  if (!temp.empty()) ::unlink(temp.c_str());
  if (linked != 0) {
    if (linkErrno == EEXIST) return FromFile(file, false);
    errno = linkErrno;
    throw StorageError("cannot create the key file " + file.string() + ": " + ErrnoText());
  }
  // The directory entry must outlive a power cut as much as the database it unlocks.
  if (const int dir =
          ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
      dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return key;
}

}  // namespace rk
