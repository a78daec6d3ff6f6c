#pragma once
// Every particle effect by name, read from resources/effects/*.json on first use or when Load is
// called (one effect per file, named like the file), and made into objects: one child with a
// ParticleSystem per emitter.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fx/EffectPreset.h"

namespace rk {

class Engine;
class GameObject;

class EffectLibrary {
 public:
  explicit EffectLibrary(Engine& engine);
  static EffectLibrary& Of(Engine& engine);

  /// Reads every preset now, if not read yet, so that the first effect of play parses nothing.
  void Load() { LoadOnce(); }
  /// The preset, or null. Presets stay put for the engine's life.
  const EffectPreset* Find(std::string_view name);
  /// Adds an effect made in code; a name already known keeps its preset.
  const EffectPreset& Add(EffectPreset preset);
  std::vector<std::string> Names();
  /// One line per effect file that could not be read.
  const std::vector<std::string>& Errors();

  /// Makes the effect's object (named like the effect) under `parent` (null: a root), shown or
  /// hidden; null when there is no such effect.
  GameObject* Instantiate(std::string_view name, GameObject* parent, bool active = true);

 private:
  void LoadOnce();

  Engine& engine_;
  bool loaded_ = false;
  std::map<std::string, std::unique_ptr<const EffectPreset>, std::less<>> presets_;
  std::vector<std::string> errors_;
};

}  // namespace rk
