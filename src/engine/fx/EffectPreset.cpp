/*
 * Checks effect JSON and turns it into presets, and works out a particle's colour and size from
 * keys over its life. FromJson hands each emitter to ParseEmitter, which uses the Read helpers for
 * ranges, vectors and key lists. A field left out keeps the default of EmitterDesc. The first bad
 * emitter rejects the whole effect with a message, but a plain field of the wrong JSON type throws
 * a nlohmann exception instead, which the caller has to catch.
 */
#include "engine/fx/EffectPreset.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ui/Widget.h"

namespace rk {

namespace {

// Needs at least one key, sorted by t, which ReadKeys guarantees for lists from JSON. Outside the
// keys the first or last value holds. With sizes 1, 2 and 0 at 0, 0.5 and 1, f = 0.75 falls
// halfway between the last two and gives 1. Two keys with the same t make a step: the earlier
// value applies up to that t, the later one after it.
template <typename Key, typename Value, typename Get>
Value Interpolate(const std::vector<Key>& keys, float f, Get get) {
  if (keys.size() == 1 || f <= keys.front().t) return get(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (f <= keys[i].t) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      const float u = b.t > a.t ? (f - a.t) / (b.t - a.t) : 1.f;
      return get(a) + (get(b) - get(a)) * u;
    }
  }
  return get(keys.back());
}

}  // namespace

glm::vec4 EmitterDesc::ColorAtKeys(float f) const {
  return Interpolate<ColorKey, glm::vec4>(colorOverLife, f, [](const ColorKey& k) { return k.color; });
}

float EmitterDesc::SizeAtKeys(float f) const {
  return Interpolate<SizeKey, float>(sizeOverLife, f, [](const SizeKey& k) { return k.scale; });
}

bool EffectPreset::Loops() const {
  return std::any_of(emitters.begin(), emitters.end(), [](const EmitterDesc& e) { return e.loop; });
}

namespace {

bool ReadRange(const nlohmann::json& j, const char* key, FloatRange& out, std::string& error) {
  // A missing key is a success that leaves out untouched; false means error has been filled in.
  if (!j.contains(key)) return true;
  const auto& v = j[key];
  if (v.is_number()) {
    // A single number is a range without width: 5 becomes 5 to 5. A pair in the wrong order, such
    // as [3, 1], is refused below.
    out.min = out.max = v.get<float>();
    return true;
  }
  if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
      v[0].get<float>() <= v[1].get<float>()) {
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
  }
  error = std::string(key) + " is a number or [min, max]";
  return false;
}

bool ReadVec2(const nlohmann::json& j, const char* key, glm::vec2& out, std::string& error) {
  if (!j.contains(key)) return true;
  const auto& v = j[key];
  if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
  }
  error = std::string(key) + " is [x, y]";
  return false;
}

std::optional<EmitShape> ParseShape(const std::string& s) {
  if (s == "point") return EmitShape::Point;
  if (s == "circle") return EmitShape::Circle;
  if (s == "ring") return EmitShape::Ring;
  if (s == "line") return EmitShape::Line;
  if (s == "box") return EmitShape::Box;
  return std::nullopt;
}

// Keys over a particle's life: a list of plain values spreads evenly over 0..1; [t, value] pairs
// say where each key sits.
template <typename Key, typename ParseValue>
bool ReadKeys(const nlohmann::json& keys, std::vector<Key>& out, ParseValue parse) {
  // An empty list is refused because Interpolate reads the first key without checking.
  if (!keys.is_array() || keys.empty()) return false;
  out.clear();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Decided for each entry, so one list may mix plain values and pairs.
    const bool pair = keys[i].is_array() && keys[i].size() == 2 && keys[i][0].is_number();
    Key key;
    // Three plain values land at 0, 0.5 and 1. A single one sits at 0, which avoids dividing by
    // zero.
    key.t = pair ? keys[i][0].get<float>()
                 : (keys.size() > 1 ? static_cast<float>(i) / static_cast<float>(keys.size() - 1) : 0.f);
    if (!parse(pair ? keys[i][1] : keys[i], key)) return false;
    // Equal times are allowed, going backwards is not. A failure can leave out half filled, but
    // ParseEmitter then drops the emitter.
    if (!out.empty() && key.t < out.back().t) return false;
    out.push_back(key);
  }
  return true;
}

// Starts from a default EmitterDesc and passes each default to value(), so absent fields stay as
// they are. The limits are tested after reading and so apply to defaults as well.
std::optional<EmitterDesc> ParseEmitter(const nlohmann::json& j, std::string& error) {
  EmitterDesc e;
  e.name = j.value("name", e.name);
  e.sprite = j.value("sprite", e.sprite);
  e.additive = j.value("additive", e.additive);
  e.maxParticles = j.value("max", e.maxParticles);
  e.delay = j.value("delay", e.delay);
  e.duration = j.value("duration", e.duration);
  e.loop = j.value("loop", e.loop);
  e.rate = j.value("rate", e.rate);
  e.radius = j.value("radius", e.radius);
  e.outward = j.value("outward", e.outward);
  e.direction = j.value("direction", e.direction);
  e.spread = j.value("spread", e.spread);
  e.drag = j.value("drag", e.drag);
  e.worldSpace = j.value("world", e.worldSpace);
  const auto fail = [&](const char* why) {
    error = why;
    return std::nullopt;
  };
  if (!ReadRange(j, "life", e.life, error) || !ReadRange(j, "speed", e.speed, error) ||
      !ReadRange(j, "size", e.size, error) || !ReadRange(j, "rotation", e.rotation, error) ||
      !ReadRange(j, "spin", e.spin, error) || !ReadVec2(j, "gravity", e.gravity, error) ||
      !ReadVec2(j, "extent", e.extent, error) || !ReadVec2(j, "offset", e.offset, error))
    return std::nullopt;
  if (e.maxParticles < 1 || e.maxParticles > 1000) return fail("max is 1 to 1000");
  if (e.duration <= 0.f) return fail("duration must be positive");
  // Testing min is enough for a range from JSON, since ReadRange refuses one whose max is lower.
  if (e.life.min <= 0.f) return fail("life must be positive");
  if (e.sprite.empty()) return fail("an emitter needs a sprite");
  if (j.contains("shape")) {
    const auto shape = j["shape"].is_string() ? ParseShape(j["shape"].get<std::string>()) : std::nullopt;
    if (!shape) return fail("shape is point, circle, ring, line or box");
    e.shape = *shape;
  }
  for (const auto& b : j.value("bursts", nlohmann::json::array())) {
    const EmitterDesc::Burst burst{b.value("t", 0.f), b.value("count", 0)};
    // Relies on duration having been read already. With a duration of 2, a burst at 2 is accepted
    // and one at 2.5 is refused.
    if (burst.count < 1 || burst.time < 0.f || burst.time > e.duration)
      return fail("a burst needs a count and a time inside the cycle");
    e.bursts.push_back(burst);
  }
  // The file may list bursts in any order; from here on they are in order of time.
  std::sort(e.bursts.begin(), e.bursts.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  // Without a rate or a burst the emitter would never emit a particle.
  if (e.rate <= 0.f && e.bursts.empty()) return fail("an emitter needs a rate or bursts");
  if (j.contains("color") &&
      !ReadKeys(j["color"], e.colorOverLife, [](const nlohmann::json& v, EmitterDesc::ColorKey& k) {
        return v.is_string() && ParseHexColor(v.get<std::string>(), k.color);
      }))
    return fail("color is a list of \"rrggbb\"/\"rrggbbaa\" or of [t, colour], in order");
  if (j.contains("sizeOverLife") &&
      !ReadKeys(j["sizeOverLife"], e.sizeOverLife, [](const nlohmann::json& v, EmitterDesc::SizeKey& k) {
        if (!v.is_number()) return false;
        k.scale = v.get<float>();
        return true;
      }))
    return fail("sizeOverLife is a list of numbers or of [t, number], in order");
  return e;
}

}  // namespace

std::optional<EffectPreset> EffectPreset::FromJson(const nlohmann::json& json, std::string& error) {
  // The order of the tests matters: indexing a const json object by a key it lacks is undefined,
  // so contains comes first.
  if (!json.is_object() || !json.contains("name") || !json["name"].is_string()) {
    error = "an effect needs a name";
    return std::nullopt;
  }
  EffectPreset preset;
  preset.name = json["name"].get<std::string>();
  preset.dontDestroy = json.value("dontDestroy", false);
  // A missing list becomes an empty one and gets the same error.
  const auto emitters = json.value("emitters", nlohmann::json::array());
  if (!emitters.is_array() || emitters.empty()) {
    error = preset.name + ": an effect needs emitters";
    return std::nullopt;
  }
  for (const auto& je : emitters) {
    std::string why;
    auto emitter = ParseEmitter(je, why);
    if (!emitter) {
      // The message names effect, emitter and reason, as in "fire: smoke: max is 1 to 1000"; an
      // emitter without a name shows as "emitter".
      error = preset.name + ": " + je.value("name", "emitter") + ": " + why;
      return std::nullopt;
    }
    preset.emitters.push_back(std::move(*emitter));
  }
  return preset;
}

}  // namespace rk
