#pragma once
// The flight shapes shared by flying coins and rubies: fixed sequences of position tweens with
// random spreads drawn from the engine's random source. Each returns the running sequence, which
// calls `done` when the flight is over.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"

namespace rk {
class Component;
class GameObject;
}  // namespace rk

namespace rusket::flight {

using Done = std::function<void()>;

/// A hop off the belt, 0.6 s.
rk::Tween BeltJump(rk::Component& owner, const glm::vec3& endPos, Done done);
/// A fling from the bottom of the screen, 0.9 s.
rk::Tween BotCoin(rk::Component& owner, const glm::vec3& endPos, Done done);
/// A burst from the screen centre, 0.8 s.
rk::Tween CenterCoin(rk::Component& owner, const glm::vec3& endPos, Done done);
/// Straight to the target along a one-point path, 0.2 s.
rk::Tween Direct(rk::Component& owner, const glm::vec3& endPos, Done done);
/// Knocked loose: falls to the bottom of the screen with a sideways drift, 0.9 s.
rk::Tween Drop(rk::Component& owner, Done done);
/// A fling from the top bar's ruby source, 0.9 s.
rk::Tween TopRuby(rk::Component& owner, const glm::vec3& endPos, Done done);

}  // namespace rusket::flight
