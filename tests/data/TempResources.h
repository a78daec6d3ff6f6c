#pragma once
// A throw-away resource folder for one test: files written into it are what the loaders read.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/Resources.h"

namespace rusket::testing {

class TempResources {
 public:
  TempResources() : previous_(rk::Resources::Root()) {
    root_ = std::filesystem::temp_directory_path() /
            ("rusket_data_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(root_);
    rk::Resources::SetRoot(root_);
  }
  ~TempResources() {
    rk::Resources::SetRoot(previous_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempResources(const TempResources&) = delete;
  TempResources& operator=(const TempResources&) = delete;

  /// Writes `text` as the resource `path` (".csv" is added).
  void Write(std::string_view path, std::string_view text) const {
    const std::filesystem::path file = root_ / (std::string(path) + ".csv");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  static inline int counter_ = 0;
  std::filesystem::path previous_;
  std::filesystem::path root_;
};

}  // namespace rusket::testing
