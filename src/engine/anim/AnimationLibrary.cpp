/*
 * Keeps the animation clips by name and loads them from the "anim" resource folder the first time
 * they are asked for. Find, Add, Names and Errors each call LoadOnce first, so callers need no
 * setup step. Parse works on text alone and collects problems as messages, which lets the clips
 * that are fine load beside faulty ones.
 */
#include "engine/anim/AnimationLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace rk {

AnimationLibrary::AnimationLibrary(Engine& /*engine*/) {}

AnimationLibrary& AnimationLibrary::Of(Engine& engine) { return engine.Subsystem<AnimationLibrary>(); }

std::vector<AnimationClip> AnimationLibrary::Parse(std::string_view text, std::string_view source,
                                                   std::vector<std::string>& errors) {
  std::vector<AnimationClip> out;
  try {
    const nlohmann::json doc = nlohmann::json::parse(text);
    // Accepts an object with a "clips" list, or a document that is itself one clip, wrapped here
    // as a list of one.
    const nlohmann::json list =
        doc.is_object() && doc.contains("clips") ? doc["clips"] : nlohmann::json::array({doc});
    for (const auto& item : list) {
      std::string error;
      try {
        if (auto clip = AnimationClip::FromJson(item, error))
          out.push_back(std::move(*clip));
        else
          errors.push_back(std::string(source) + ": " + error);
      } catch (const nlohmann::json::exception& e) {
        // Caught per clip, so one bad clip doesn't drop the rest of its file. Reading the name
        // can't throw here: FromJson turns away items that aren't objects with a string name
        // before it reads further.
        errors.push_back(std::string(source) + ": " + item.value("name", "?") + ": " + e.what());
      }
    }
  } catch (const nlohmann::json::exception& e) {
    errors.push_back(std::string(source) + ": " + e.what());
  }
  return out;
}

void AnimationLibrary::LoadOnce() {
  if (loaded_) return;
  // Set before the work, so loading is tried once even if files are missing or faulty.
  loaded_ = true;
  for (const std::string& path : Resources::List("anim")) {
    const auto text = Resources::LoadText(path);
    if (!text) continue;
    for (AnimationClip& clip : Parse(*text, path, errors_)) {
      if (clips_.contains(clip.name)) errors_.push_back(path + ": " + clip.name + ": defined twice");
      std::string name = clip.name;
      // Of two clips with one name the later replaces the earlier, and the clash is also recorded
      // as an error.
      clips_[std::move(name)] = std::make_unique<const AnimationClip>(std::move(clip));
    }
  }
}

const AnimationClip* AnimationLibrary::Find(std::string_view name) {
  LoadOnce();
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second.get();
}

const AnimationClip& AnimationLibrary::Add(AnimationClip clip) {
  LoadOnce();
  // An existing clip wins over the new one, so pointers and references handed out earlier stay
  // valid. The caller must use the returned clip, which may differ from the one passed in.
  if (const auto it = clips_.find(clip.name); it != clips_.end()) return *it->second;
  std::string name = clip.name;
  auto& slot = clips_[std::move(name)];
  slot = std::make_unique<const AnimationClip>(std::move(clip));
  return *slot;
}

std::vector<std::string> AnimationLibrary::Names() {
  LoadOnce();
  std::vector<std::string> names;
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

const std::vector<std::string>& AnimationLibrary::Errors() {
  LoadOnce();
  return errors_;
}

}  // namespace rk
