#pragma once
// Resource loading by path, as the game names resources ("CSV/Data/Rusket Table - Store").

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rk {

class Resources {
 public:
  /// The folder that resource paths are relative to. Found, in order: the RUSKET_RESOURCES
  /// environment variable, a "resources" folder beside the executable or one level up, and
  /// the source tree's folder the build was configured with.
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);

  /// The text of a resource. `path` has no extension; ".csv", ".txt" and ".json" are tried,
  /// then the path as given.
  static std::optional<std::string> LoadText(std::string_view path);
  /// Every file directly under a resource folder, as resource paths without extension, sorted.
  static std::vector<std::string> List(std::string_view folder);
  static std::optional<std::filesystem::path> Locate(std::string_view path);
};

}  // namespace rk
