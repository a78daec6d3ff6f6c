#pragma once
// Keyframed clips: tracks of position, scale, rotation, alpha, sprite or visibility on an object or
// its children, and named events at given times. Clips are data (resources/anim/*.json).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/tween/Ease.h"

namespace rk {

enum class AnimProperty { Position, Scale, Rotation, Alpha, Sprite, Active };
/// Once: stops at the end (time back to 0, the last pose stays). Loop: wraps. ClampForever: holds
/// the last pose and keeps playing.
enum class WrapMode { Once, Loop, ClampForever };

struct AnimKey {
  float time = 0.f;
  glm::vec3 value{0.f};      // alpha and visibility use x
  std::string sprite;        // sprite tracks
  Ease ease = Ease::Linear;  // towards the next key
  bool step = false;         // hold this value until the next key
};

struct AnimTrack {
  std::string path;  // child path from the animated object; empty: the object itself
  AnimProperty property = AnimProperty::Position;
  bool relative = false;      // position/rotation offsets from the pose when the clip starts
  std::vector<AnimKey> keys;  // by time

  glm::vec3 Sample(float time) const;
  /// Index of the key in force at `time` (for stepped values such as sprites).
  std::size_t KeyAt(float time) const;
};

/// What an event calls on the object's receivers: "SetString" with a name, "SetSound" with a sound.
struct AnimationEvent {
  float time = 0.f;
  std::string function = "SetString";
  std::string argument;
};

struct AnimationClip {
  std::string name;
  float length = 0.f;
  WrapMode wrap = WrapMode::Once;
  std::vector<AnimTrack> tracks;
  std::vector<AnimationEvent> events;  // by time

  /// A clip from its JSON form; an error message names what is wrong.
  static std::optional<AnimationClip> FromJson(const nlohmann::json& json, std::string& error);
};

}  // namespace rk
