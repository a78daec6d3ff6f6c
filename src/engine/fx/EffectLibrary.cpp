/*
 * Reads effect presets from JSON resources into a map sorted by name and builds game objects from
 * them. Find, Add, Names and Errors call LoadOnce first, and Instantiate reaches it through Find,
 * so whichever comes first pays for the reading. A file that does not parse leaves a line in
 * errors_ and the rest still load.
 */
#include "engine/fx/EffectLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/fx/ParticleSystem.h"

namespace rk {

EffectLibrary::EffectLibrary(Engine& engine) : engine_(engine) {}

EffectLibrary& EffectLibrary::Of(Engine& engine) { return engine.Subsystem<EffectLibrary>(); }

void EffectLibrary::LoadOnce() {
  if (loaded_) return;
  // Set before reading, so a failed load is not tried again.
  loaded_ = true;
  for (const std::string& path : Resources::List("effects")) {
    const auto text = Resources::LoadText(path);
    if (!text) continue;
    try {
      std::string error;
      auto preset = EffectPreset::FromJson(nlohmann::json::parse(*text), error);
      if (!preset) {
        errors_.push_back(path + ": " + error);
        continue;
      }
      // A mismatch is only reported; the preset is still stored, under its own name.
      if (path.substr(path.rfind('/') + 1) != preset->name)
        errors_.push_back(path + ": the effect is named " + preset->name + ", not like its file");
      std::string name = preset->name;
      // When two files share a name, the later one replaces the earlier. No pointer has been
      // handed out yet at this point.
      presets_[std::move(name)] = std::make_unique<const EffectPreset>(std::move(*preset));
    } catch (const nlohmann::json::exception& e) {
      errors_.push_back(path + ": " + e.what());
    }
  }
}

const EffectPreset* EffectLibrary::Find(std::string_view name) {
  LoadOnce();
  const auto it = presets_.find(name);
  return it == presets_.end() ? nullptr : it->second.get();
}

const EffectPreset& EffectLibrary::Add(EffectPreset preset) {
  LoadOnce();
  // Replacing the preset here would break pointers that Find has already given out.
  if (const auto it = presets_.find(preset.name); it != presets_.end()) return *it->second;
  std::string name = preset.name;
  auto& slot = presets_[std::move(name)];
  slot = std::make_unique<const EffectPreset>(std::move(preset));
  return *slot;
}

std::vector<std::string> EffectLibrary::Names() {
  LoadOnce();
  std::vector<std::string> names;
  for (const auto& [name, preset] : presets_) names.push_back(name);
  return names;
}

const std::vector<std::string>& EffectLibrary::Errors() {
  LoadOnce();
  return errors_;
}

GameObject* EffectLibrary::Instantiate(std::string_view name, GameObject* parent, bool active) {
  const EffectPreset* preset = Find(name);
  if (!preset) return nullptr;
  GameObject& root = engine_.CreateObject(preset->name, parent);
  // Set before the emitters are added, so those of a hidden effect join an inactive root.
  root.SetActive(active);
  for (const EmitterDesc& emitter : preset->emitters)
    root.AddChild(emitter.name).AddComponent<ParticleSystem>().SetEmitter(emitter);
  return &root;
}

}  // namespace rk
