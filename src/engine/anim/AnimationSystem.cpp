/*
 * Registers for the Animations phase and moves the listed animators on once per tick, by scaled or
 * unscaled time as each one asks.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/anim/Animator.h"

namespace rk {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
  engine_.AddSystem(FramePhase::Animations, *this);
}

AnimationSystem::~AnimationSystem() { engine_.RemoveSystem(*this); }

void AnimationSystem::Add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
    animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
  const auto it = std::find(animators_.begin(), animators_.end(), &animator);
  if (it == animators_.end()) return;
  // A clip's event handler can hide an object in the middle of Tick. Erasing then would shift the
  // entries and make the index loop skip one, so the slot is nulled and dropped after the pass.
  if (ticking_)
    *it = nullptr;
  else
    animators_.erase(it);
}

void AnimationSystem::Tick(Engine& /*engine*/, FramePhase /*phase*/) {
  ticking_ = true;
  const std::size_t count = animators_.size();  // animators shown during the pass start next frame
  for (std::size_t i = 0; i < count; ++i)
    if (Animator* a = animators_[i]) a->Advance(a->unscaledTime ? Time::UnscaledDelta() : Time::Delta());
  ticking_ = false;
  std::erase(animators_, nullptr);
}

}  // namespace rk
