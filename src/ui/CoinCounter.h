#pragma once
// Pop-up counters: an amount rising from where coins were earned. Each SHOW takes an item from
// the counter pool, restarts its pop-up clip and returns the item when the clip says
// "FinishAnim"; any number can be on screen at once. DoubleCounter, for a tap that catches
// several targets, also makes a jumping coin of the amount.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Required.h"

namespace rk {
class Animator;
}

namespace rusket {

class AnimationEventListener;
class NumberUI;
class PoolManager;

/// The pooled pop-up of either counter.
class CounterItem : public rk::Component {
 public:
  /// Run with the item when its clip ends.
  std::function<void(CounterItem*)> Finish;
  rk::Weak<NumberUI> n_Count;
  rk::Weak<rk::Animator> anim;
  rk::Weak<AnimationEventListener> animEvent;
  /// The pool the item returns to when its clip ends.
  rk::Weak<PoolManager> pool;

  float value() const;
  void value(float v);

  void Start() override;
};

class CoinCounterItem : public CounterItem {};
class DoubleCounterItem : public CounterItem {};

/// Takes a pooled item, restarts its clip, shows `amount` and places it at `position`.
void ShowCounter(PoolManager* pool, const glm::vec3& position, int amount);

class CoinCounter : public rk::Component {
 public:
  RK_ENUM(EVENT, SHOW)
  rk::Required<PoolManager> counterPool{*this, "counterPool"};

  void Start() override;
  void Show(glm::vec3 position, int amount);
};

class DoubleCounter : public rk::Component {
 public:
  RK_ENUM(EVENT, SHOW)
  rk::Required<PoolManager> counterPool{*this, "counterPool"};

  void Start() override;
  void Show(glm::vec3 position, int amount);
};

}  // namespace rusket
