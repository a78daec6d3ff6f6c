#pragma once
// Every clip of the game by name, read on first use from resources/anim/*.json (a file holds one
// clip object or {"clips": [...]}). One per engine.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace rk {

class Engine;

class AnimationLibrary {
 public:
  explicit AnimationLibrary(Engine& engine);
  static AnimationLibrary& Of(Engine& engine);

  /// The clip, or null. Clips stay put for the engine's life.
  const AnimationClip* Find(std::string_view name);
  /// Adds a clip made in code; a name already known keeps its clip (animators may hold it).
  const AnimationClip& Add(AnimationClip clip);
  std::vector<std::string> Names();
  /// One line per file or clip that could not be read ("anim/ui: PopupOpen: bad key value").
  const std::vector<std::string>& Errors();

  /// Reads the clips of one JSON text; errors are appended to `errors` prefixed by `source`.
  static std::vector<AnimationClip> Parse(std::string_view text, std::string_view source,
                                          std::vector<std::string>& errors);

 private:
  void LoadOnce();

  bool loaded_ = false;
  std::map<std::string, std::unique_ptr<const AnimationClip>, std::less<>> clips_;
  std::vector<std::string> errors_;
};

}  // namespace rk
