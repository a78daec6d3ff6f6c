#pragma once
// Particle effects as data: an effect preset is a named set of emitters (resources/effects/*.json).

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

namespace rk {

struct FloatRange {
  float min = 0.f;
  float max = 0.f;
};

/// Where particles are born: a point, inside a circle, on a ring, along a line, inside a box.
enum class EmitShape { Point, Circle, Ring, Line, Box };

struct EmitterDesc {
  std::string name = "emitter";
  std::string sprite = "fx_dot";  // sprite catalogue name (short: drawn without allocating)
  bool additive = false;
  int maxParticles = 32;  // storage made once; emission beyond it is dropped

  float delay = 0.f;     // seconds before the first emission
  float duration = 1.f;  // seconds of one emission cycle
  bool loop = false;     // cycles repeat until stopped
  float rate = 0.f;      // particles a second during the cycle
  struct Burst {
    float time = 0.f;
    int count = 0;
  };
  std::vector<Burst> bursts;  // within each cycle

  EmitShape shape = EmitShape::Point;
  float radius = 0.f;      // circle and ring
  glm::vec2 extent{0.f};   // line (x: length) and box (width, height)
  glm::vec2 offset{0.f};   // from the effect's position
  bool outward = false;    // direction from the shape's centre instead of direction/spread
  float direction = 90.f;  // degrees, counter-clockwise from +x (90: up)
  float spread = 360.f;    // degrees of the cone around direction

  FloatRange life{1.f, 1.f};
  FloatRange speed{0.f, 0.f};     // units a second
  FloatRange size{16.f, 16.f};    // units across
  FloatRange rotation{0.f, 0.f};  // degrees at birth
  FloatRange spin{0.f, 0.f};      // degrees a second
  glm::vec2 gravity{0.f};         // units a second squared
  float drag = 0.f;               // fraction of speed lost a second
  bool worldSpace = true;         // born particles stay put when the effect moves

  struct ColorKey {
    float t = 0.f;
    glm::vec4 color{1.f};
  };
  struct SizeKey {
    float t = 0.f;
    float scale = 1.f;
  };
  std::vector<ColorKey> colorOverLife{{0.f, glm::vec4(1.f)}};
  std::vector<SizeKey> sizeOverLife{{0.f, 1.f}};

  glm::vec4 ColorAt(float lifeFraction) const {
    // Most emitters blend two keys at 0 and 1: straight there, without the key search.
    if (colorOverLife.size() == 2 && colorOverLife[0].t == 0.f && colorOverLife[1].t == 1.f)
      return colorOverLife[0].color + (colorOverLife[1].color - colorOverLife[0].color) * lifeFraction;
    return ColorAtKeys(lifeFraction);
  }
  float SizeAt(float lifeFraction) const {
    if (sizeOverLife.size() == 1) return sizeOverLife[0].scale;
    if (sizeOverLife.size() == 2 && sizeOverLife[0].t == 0.f && sizeOverLife[1].t == 1.f)
      return sizeOverLife[0].scale + (sizeOverLife[1].scale - sizeOverLife[0].scale) * lifeFraction;
    return SizeAtKeys(lifeFraction);
  }
  glm::vec4 ColorAtKeys(float lifeFraction) const;
  float SizeAtKeys(float lifeFraction) const;
  /// Seconds until everything one cycle emits has died.
  float Span() const { return delay + duration + life.max; }
};

struct EffectPreset {
  std::string name;
  std::vector<EmitterDesc> emitters;
  bool dontDestroy = false;  // a status effect that keeps its life time while hidden

  bool Loops() const;
  static std::optional<EffectPreset> FromJson(const nlohmann::json& json, std::string& error);
};

}  // namespace rk
