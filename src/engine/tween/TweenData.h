#pragma once
// The state of one pooled tween. Internal to the tween system: game code holds rk::Tween handles.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Object.h"
#include "engine/tween/Ease.h"

namespace rk {

class GameObject;
class ColorTarget;

enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

namespace detail {

enum class TweenKind : std::uint8_t {
  Move,
  Scale,
  Rotate,
  Punch,
  Shake,
  Path,
  Color,
  Float,
  Value,
  Callback,
  Sequence
};
/// The transform value that punches and shakes act on.
enum class TweenProp : std::uint8_t { Position, Scale, Rotation };

inline constexpr std::uint32_t kNoSlot = 0xffffffffu;
inline constexpr std::size_t kMaxKeys = 32;  // punch/shake keyframes, path points
inline constexpr std::size_t kPathResolution = 10;
inline constexpr std::size_t kMaxPathSamples = (kMaxKeys - 1) * kPathResolution + 1;

struct TweenData {
  std::uint32_t generation = 0;
  bool inUse = false;
  TweenKind kind = TweenKind::Move;
  TweenProp prop = TweenProp::Position;
  bool world = false;
  std::uint8_t axes = 0;  // bit i: component i is driven

  // What the tween acts on, and what it dies with.
  GameObject* go = nullptr;
  ColorTarget* color = nullptr;
  const Object* key = nullptr;
  LifeRef life;
  std::function<float()> getter;
  std::function<void(float)> setter;

  glm::vec4 from{0.f}, to{0.f};
  bool relative = false;
  std::array<glm::vec3, kMaxKeys> keys{};  // punch/shake offsets, or path points (keys[0] = start)
  std::array<float, kMaxKeys> keyEnd{};    // punch/shake: end time of each key as a fraction of the duration
  std::array<float, kMaxPathSamples> arc{};  // path: length walked at each sample
  std::uint8_t keyCount = 0;

  float duration = 0.f;
  float delay = 0.f;
  float position = 0.f;  // seconds since started, delay included
  int loops = 1;         // -1: forever
  int loopsDone = 0;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool independent = false;
  bool autoKill = true;
  bool playing = true;
  bool started = false;
  bool completed = false;

  // Sequences: children in the order they were added, each with its start time in the parent.
  // The children form a list through their slots, so building a sequence allocates nothing.
  std::uint32_t parent = kNoSlot;
  std::uint32_t firstChild = kNoSlot, lastChild = kNoSlot;
  std::uint32_t prevSibling = kNoSlot, nextSibling = kNoSlot;
  float startTime = 0.f;
  float lastStart = 0.f;  // where the item last appended starts (Join starts there)

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
};

}  // namespace detail
}  // namespace rk
