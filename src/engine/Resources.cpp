/*
 * Turns resource names without extension into files under one root folder and reads them whole.
 * The root is kept in a single static that SetRoot writes and Root() fills by searching on first
 * use. Locate and List build their paths from Root(), and LoadText goes through Locate, so a new
 * root applies from the next call. A missing file or folder gives an empty optional or an empty
 * list.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace rk {

namespace fs = std::filesystem;

namespace {

fs::path& RootSlot() {
  static fs::path root;
  return root;
}

fs::path ExecutableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // The empty path tells FindRoot that there is no executable folder, so it skips the candidates
  // beside it.
  return ec ? fs::path{} : exe.parent_path();
}

fs::path FindRoot() {
  if (const char* env = std::getenv("RUSKET_RESOURCES"); env && *env) return env;
  const fs::path exeDir = ExecutableDir();
  for (const fs::path& candidate : {exeDir / "resources", exeDir.parent_path() / "resources",
                                    exeDir.parent_path().parent_path() / "resources"}) {
    std::error_code ec;
    if (!exeDir.empty() && fs::is_directory(candidate, ec)) return candidate;
  }
#ifdef RUSKET_SOURCE_RESOURCES
  return RUSKET_SOURCE_RESOURCES;
#else
  return "resources";
#endif
}

// Order is priority: with both x.csv and x.json present, the name x gives x.csv.
constexpr std::array<std::string_view, 4> kExtensions{".csv", ".txt", ".json", ""};

}  // namespace

const fs::path& Resources::Root() {
  fs::path& root = RootSlot();
  // An empty path means not searched yet, so SetRoot with an empty path brings the search back.
  if (root.empty()) root = FindRoot();
  return root;
}

void Resources::SetRoot(fs::path root) { RootSlot() = std::move(root); }

std::optional<fs::path> Resources::Locate(std::string_view path) {
  for (std::string_view ext : kExtensions) {
    fs::path candidate = Root() / (std::string(path) + std::string(ext));
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto file = Locate(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Resources::List(std::string_view folder) {
  std::vector<std::string> out;
  std::error_code ec;
  const fs::path dir = Root() / std::string(folder);
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file()) continue;
    out.push_back(std::string(folder) + "/" + entry.path().stem().string());
  }
  // Directory iteration has no set order; sorting gives callers the same sequence on each machine.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace rk
