#pragma once
// Advances every shown animator of one engine in the Animations phase.

#include <vector>

#include "engine/Engine.h"

namespace rk {

class Animator;

class AnimationSystem final : public FrameSystem {
 public:
  explicit AnimationSystem(Engine& engine);
  ~AnimationSystem() override;
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;
  static AnimationSystem& Of(Engine& engine) { return engine.Subsystem<AnimationSystem>(); }

  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Tick(Engine& engine, FramePhase phase) override;

 private:
  Engine& engine_;
  std::vector<Animator*> animators_;  // null: removed during a tick, dropped after it
  bool ticking_ = false;
};

}  // namespace rk
