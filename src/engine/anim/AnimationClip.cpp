/*
 * Samples keyframed tracks and builds clips from JSON. FromJson checks each field as it reads it
 * and stops at the first fault, so a returned clip has a positive length, tracks that each hold at
 * least one key, and keys and events in time order within that length. Sampling leans on this:
 * KeyAt finds the key in force by binary search, and Sample eases from that key's value to the
 * next one's.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace rk {

// Finds the first key later than the time and steps back one. With keys at 0, 1, 1 and 2, time 1
// gives index 2, so the last of several equal times wins. A time before the first key gives 0, and
// so does an empty track, so check for keys before indexing.
std::size_t AnimTrack::KeyAt(float time) const {
  const auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimKey& k) { return t < k.time; });
  return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin()) - 1;
}

glm::vec3 AnimTrack::Sample(float time) const {
  if (keys.empty()) return glm::vec3(0.f);
  const std::size_t k = KeyAt(time);
  const AnimKey& a = keys[k];
  // Outside the keys the nearest end value holds: the first before its time, the last after it.
  if (k + 1 >= keys.size() || time <= a.time || a.step) return a.value;
  const AnimKey& b = keys[k + 1];
  const float span = b.time - a.time;
  // With keys at 1 and 3, time 1.5 gives u = 0.25; linear easing from 0 to 8 then yields 2.
  const float u = span > 0.f ? (time - a.time) / span : 1.f;
  return a.value + (b.value - a.value) * EaseValue(a.ease, u);
}

namespace {

std::optional<AnimProperty> ParseProperty(std::string_view s) {
  if (s == "position") return AnimProperty::Position;
  if (s == "scale") return AnimProperty::Scale;
  if (s == "rotation") return AnimProperty::Rotation;
  if (s == "alpha") return AnimProperty::Alpha;
  if (s == "sprite") return AnimProperty::Sprite;
  if (s == "active") return AnimProperty::Active;
  return std::nullopt;
}

std::optional<WrapMode> ParseWrap(std::string_view s) {
  if (s == "once") return WrapMode::Once;
  if (s == "loop") return WrapMode::Loop;
  if (s == "clamp") return WrapMode::ClampForever;
  return std::nullopt;
}

// [x, y] or [x, y, z] (z defaults to `fill`), or one number for every component.
bool ParseValue(const nlohmann::json& v, AnimProperty property, glm::vec3& out) {
  // Scale fills a missing z with 1, because 0 would flatten the object along that axis.
  const float fill = property == AnimProperty::Scale ? 1.f : 0.f;
  if (v.is_number()) {
    const float f = v.get<float>();
    // A lone 2 becomes (2, 2, 1) for scale, (0, 0, 2) for rotation and (2, 0, 0) for the other
    // properties.
    out = property == AnimProperty::Scale ? glm::vec3(f, f, 1.f) : glm::vec3(f, 0.f, 0.f);
    if (property == AnimProperty::Rotation) out = glm::vec3(0.f, 0.f, f);  // degrees about the screen axis
    return true;
  }
  if (v.is_boolean()) {
    out = glm::vec3(v.get<bool>() ? 1.f : 0.f, 0.f, 0.f);
    return true;
  }
  if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
  for (const auto& c : v)
    if (!c.is_number()) return false;
  out = glm::vec3(v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : fill);
  return true;
}

}  // namespace

// On a rejected clip the result is empty and the error is filled in. A field of the wrong JSON
// type can instead throw an nlohmann exception, which AnimationLibrary::Parse catches.
std::optional<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string& error) {
  AnimationClip clip;
  if (!json.is_object() || !json.contains("name") || !json["name"].is_string()) {
    error = "a clip needs a name";
    return std::nullopt;
  }
  clip.name = json["name"].get<std::string>();
  // Prefixes the clip's name, so it is usable only once the name has been read.
  const auto fail = [&](const std::string& what) {
    error = clip.name + ": " + what;
    return std::nullopt;
  };
  if (!json.contains("length") || !json["length"].is_number() || json["length"].get<float>() <= 0.f)
    return fail("length must be a positive number of seconds");
  clip.length = json["length"].get<float>();
  if (json.contains("wrap")) {
    const auto wrap = json["wrap"].is_string() ? ParseWrap(json["wrap"].get<std::string>()) : std::nullopt;
    if (!wrap) return fail("wrap is once, loop or clamp");
    clip.wrap = *wrap;
  }
  // A missing list counts as empty, so a clip with events and no tracks is accepted.
  for (const auto& jt : json.value("tracks", nlohmann::json::array())) {
    AnimTrack track;
    track.path = jt.value("path", "");
    const auto property = ParseProperty(jt.value("property", ""));
    if (!property) return fail("unknown track property '" + jt.value("property", "") + "'");
    track.property = *property;
    track.relative = jt.value("relative", false);
    for (const auto& jk : jt.value("keys", nlohmann::json::array())) {
      AnimKey key;
      // The default of -1 makes a key without a time fail the range check below.
      key.time = jk.value("t", -1.f);
      if (key.time < 0.f || key.time > clip.length) return fail("key time outside the clip");
      // KeyAt's binary search needs ascending times. Equal times pass and make the value jump at
      // that moment.
      if (!track.keys.empty() && key.time < track.keys.back().time) return fail("keys out of order");
      if (track.property == AnimProperty::Sprite) {
        if (!jk.contains("v") || !jk["v"].is_string()) return fail("sprite keys name a sprite");
        key.sprite = jk["v"].get<std::string>();
        key.step = true;
      } else if (!jk.contains("v") || !ParseValue(jk["v"], track.property, key.value)) {
        return fail("bad key value");
      }
      if (jk.contains("ease")) {
        const auto ease =
            jk["ease"].is_string() ? EnumParse<Ease>(jk["ease"].get<std::string>()) : std::nullopt;
        if (!ease) return fail("unknown ease");
        key.ease = *ease;
      }
      // Visibility has no in-between values, so its keys hold until the next one whatever the file
      // says; sprite keys were set to step above.
      key.step = key.step || jk.value("step", false) || track.property == AnimProperty::Active;
      track.keys.push_back(std::move(key));
    }
    if (track.keys.empty()) return fail("a track without keys");
    clip.tracks.push_back(std::move(track));
  }
  for (const auto& je : json.value("events", nlohmann::json::array())) {
    AnimationEvent event;
    event.time = je.value("t", -1.f);
    if (event.time < 0.f || event.time > clip.length) return fail("event time outside the clip");
    if (je.contains("name")) {
      // The function keeps its default, SetString. A name takes precedence when the event also has
      // a sound.
      event.argument = je["name"].get<std::string>();
    } else if (je.contains("sound")) {
      event.function = "SetSound";
      event.argument = je["sound"].get<std::string>();
    } else {
      event.function = je.value("function", "");
      event.argument = je.value("arg", "");
      if (event.function.empty()) return fail("an event needs a name, a sound or a function");
    }
    clip.events.push_back(std::move(event));
  }
  // Events, unlike keys, may be listed in any order; those with equal times keep their order in
  // the file.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return clip;
}

}  // namespace rk
