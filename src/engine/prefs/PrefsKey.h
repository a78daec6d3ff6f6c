#pragma once
// The secret key of the preference store. It is a setting, never part of the program:
// RUSKET_PREFS_KEY (64 hex digits or the base64 of 32 bytes), else a key file that only its
// owner can read, created with a random key on first use.

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

namespace rk {

class PrefsKey {
 public:
  static constexpr std::size_t kSize = 32;
  static constexpr const char* kEnvironmentVariable = "RUSKET_PREFS_KEY";

  explicit PrefsKey(const std::array<unsigned char, kSize>& bytes) : bytes_(bytes) {}
  ~PrefsKey();
  PrefsKey(const PrefsKey&) = default;
  PrefsKey& operator=(const PrefsKey&) = default;

  static PrefsKey Random();
  /// 64 hex digits or base64 (standard or URL alphabet, padding optional) of 32 bytes.
  static std::optional<PrefsKey> Parse(std::string_view text);
  /// Reads the key file, or creates it (mode 0600) with a random key when `create` holds and
  /// the file does not exist. Throws StorageError.
  static PrefsKey FromFile(const std::filesystem::path& file, bool create);

  const unsigned char* Data() const { return bytes_.data(); }
  std::string Hex() const;

 private:
  std::array<unsigned char, kSize> bytes_;
};

}  // namespace rk
