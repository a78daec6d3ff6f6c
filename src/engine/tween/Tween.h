#pragma once
// Tweens: timed changes of a transform, a widget's colour or any float, with easing, delays, loops,
// sequences and callbacks. Tween is a small handle to a pooled tween; it turns inactive once the
// tween is killed (or completes, or its target is destroyed), and every call on an inactive
// handle does nothing.
//
//   rk::Tween::LocalMoveX(go, 120.f, 0.6f).SetEase(rk::Ease::InSine).OnComplete([this] { Land(); });
//   auto s = rk::Tween::Sequence(this);
//   s.Append(rk::Tween::LocalMoveY(go, y0 + 100.f, 0.3f).SetEase(rk::Ease::OutSine))
//    .Append(rk::Tween::LocalMoveY(go, y0 - 100.f, 0.3f).SetEase(rk::Ease::InSine))
//    .AppendCallback([this] { Drop(); });
//
// A tween takes its start values when it starts (after its delay); it dies with its target, and a
// sequence dies with its owner or with the target of any tween inside it, without callbacks.
// Tweens run in the engine's Tweens phase on game time times the global time factor
// (TweenManager::SetTimeFactor); SetUpdate(true) runs one on real time (still times the factor).

#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Targets.h"
#include "engine/tween/TweenData.h"

namespace rk {

class GameObject;
class TweenManager;

class Tween {
 public:
  Tween() = default;

  // ---- state
  /// Not yet killed (a completed tween with auto-kill off stays active).
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  /// One loop, without the delay.
  float Duration() const;
  /// Seconds since the tween was started, delay included.
  float Elapsed() const;

  // ---- settings (before it starts)
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  /// `loops` times in all; -1 loops forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// The target value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  /// True: real time instead of game time (the global time factor still applies).
  Tween& SetUpdate(bool independent);
  /// Off: the tween stays after completing or rewinding, to be restarted.
  Tween& SetAutoKill(bool autoKill);
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // ---- control (top-level tweens only; a tween inside a sequence is driven by it)
  /// Ends the tween; with `complete` it first jumps to its end values and runs OnComplete.
  void Kill(bool complete = false);
  /// Puts the target back to the start values and stops; the tween then ends, unless auto-kill is
  /// off (it then waits, paused, for Restart or Play).
  void Rewind();
  /// Back to the start values and plays again from the beginning, delay included.
  void Restart();
  /// Jumps to the end values, runs OnComplete, ends (unless auto-kill is off). No effect on
  /// endless loops.
  void Complete();
  void Pause();
  void Play();

  // ---- sequences (on a handle made by Sequence(); children must not have started)
  Tween& Append(Tween child);
  /// Runs `child` together with the item appended last.
  Tween& Join(Tween child);
  Tween& Insert(float at, Tween child);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(std::function<void()> fn);
  Tween& InsertCallback(float at, std::function<void()> fn);

  // ---- transform tweens (to absolute values; SetRelative makes them offsets)
  static Tween LocalMoveX(GameObject& go, float x, float duration);
  static Tween LocalMoveY(GameObject& go, float y, float duration);
  static Tween LocalMove(GameObject& go, const glm::vec3& to, float duration);
  static Tween MoveX(GameObject& go, float x, float duration);  // world space
  static Tween MoveY(GameObject& go, float y, float duration);
  static Tween Move(GameObject& go, const glm::vec3& to, float duration);
  static Tween Scale(GameObject& go, const glm::vec3& to, float duration);
  static Tween Scale(GameObject& go, float to, float duration);
  /// Local euler angles, degrees.
  static Tween LocalRotate(GameObject& go, const glm::vec3& euler, float duration);
  /// Swings the local scale by `punch` and back, `vibrato` swings a second, `elasticity` 0..1 of
  /// the swing going past the start; ends at the start value.
  static Tween PunchScale(GameObject& go, const glm::vec3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.f);
  static Tween PunchPosition(GameObject& go, const glm::vec3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.f);
  /// Shakes the local position in the screen plane, in random directions at most `randomness`
  /// degrees away from reversing, fading out; ends at the start position.
  static Tween ShakePosition(GameObject& go, float duration, const glm::vec3& strength, int vibrato = 10,
                             float randomness = 90.f);
  static Tween ShakePosition(GameObject& go, float duration, float strength, int vibrato = 10,
                             float randomness = 90.f);
  /// Catmull-Rom path from the current position through `points` (at most 31), at even speed.
  static Tween LocalPath(GameObject& go, std::span<const glm::vec3> points, float duration);
  static Tween Path(GameObject& go, std::span<const glm::vec3> points, float duration);

  // ---- widget tweens
  template <typename W>
  requires std::is_base_of_v<Object, W> && std::is_base_of_v<ColorTarget, W>
  static Tween Fade(W& widget, float alpha, float duration) {
    return FadeOf(widget, widget, alpha, duration);
  }
  template <typename W>
  requires std::is_base_of_v<Object, W> && std::is_base_of_v<ColorTarget, W>
  static Tween Color(W& widget, const glm::vec4& rgba, float duration) {
    return ColorOf(widget, widget, rgba, duration);
  }
  static Tween FadeOf(const Object& owner, ColorTarget& target, float alpha, float duration);
  static Tween ColorOf(const Object& owner, ColorTarget& target, const glm::vec4& rgba, float duration);

  // ---- any value (owner: what the tween dies with; may be null)
  static Tween To(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration);
  static Tween Value(const Object* owner, float from, float to, float duration,
                     std::function<void(float)> set);
  static Tween Sequence(const Object* owner = nullptr);
  static Tween DelayedCall(const Object* owner, float delay, std::function<void()> fn);

  /// Kills every top-level tween on `target` (a game object, a widget, or a sequence's owner).
  /// Returns how many.
  static int Kill(const Object& target, bool complete = false);

 private:
  friend class TweenManager;
  Tween(TweenManager& manager, std::uint32_t slot, std::uint32_t generation);
  detail::TweenData* Data() const;
  detail::TweenData* TopLevel() const;
  static Tween MakeTransform(GameObject& go, detail::TweenKind kind, detail::TweenProp prop, bool world,
                             std::uint8_t axes, const glm::vec3& to, float duration);
  static Tween MakePunch(GameObject& go, detail::TweenProp prop, const glm::vec3& punch, float duration,
                         int vibrato, float elasticity);
  static Tween MakePath(GameObject& go, std::span<const glm::vec3> points, float duration, bool world);

  Weak<TweenManager> manager_;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace rk
