#pragma once
// Runs every tween of one engine in its Tweens phase, from a pool that grows to the largest number
// of tweens alive at once and is reused afterwards: a running frame allocates nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenData.h"

namespace rk {

class TweenManager final : public FrameSystem, public Object {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Of(Engine& engine) { return engine.Subsystem<TweenManager>(); }

  /// The global time factor every tween's frame time is multiplied by (the game's time factor).
  static void SetTimeFactor(float factor) { timeFactor_ = factor < 0.f ? 0.f : factor; }
  static float TimeFactor() { return timeFactor_; }

  void Tick(Engine& engine, FramePhase phase) override;

  /// Tweens alive (top-level and inside sequences).
  std::size_t AliveCount() const { return slots_.size() - free_.size(); }
  /// Tweens ever made (the pool's size).
  std::size_t PoolSize() const { return slots_.size(); }
  int Kill(const Object& target, bool complete);
  void KillAll();
  Engine& GetEngine() const { return engine_; }

 private:
  friend class Tween;
  struct Entry {
    std::uint32_t slot;
    std::uint32_t generation;
  };

  Tween Make(detail::TweenKind kind, float duration);
  detail::TweenData* Get(std::uint32_t slot, std::uint32_t generation) const;
  detail::TweenData& At(std::uint32_t slot) const { return *slots_[slot]; }
  void Release(std::uint32_t slot);
  /// Takes a tween out of its sequence's list of children.
  void Unlink(std::uint32_t slot);
  void KillSlot(std::uint32_t slot, bool complete);
  void RewindSlot(std::uint32_t slot);
  void RestartSlot(std::uint32_t slot);
  void AddChild(std::uint32_t seq, std::uint32_t child, float at);
  float FullDuration(const detail::TweenData& t) const;
  bool TargetsAlive(const detail::TweenData& t) const;

  // Places a tween `position` seconds after its start; false once it was killed on the way.
  bool Render(std::uint32_t slot, float position);
  bool RenderLocal(std::uint32_t slot, int loop, float local);
  bool Startup(detail::TweenData& t);
  void Apply(detail::TweenData& t, float local, float eased, int increments);
  void RewindChildren(detail::TweenData& seq);
  void Fire(std::uint32_t slot, std::function<void()> detail::TweenData::*which);

  Engine& engine_;
  std::vector<std::unique_ptr<detail::TweenData>> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<Entry> active_;
  static inline float timeFactor_ = 1.f;
};

}  // namespace rk
