#pragma once
// A flying coin: a pooled object that flies one of a few fixed shapes from where it is to a
// point and then calls its owner back with itself; the owner credits `value` on landing.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "keys/GameCoinKeys.h"

namespace rk {
class GameObject;
class Sprite;
}  // namespace rk

namespace rusket {

class GameCoin : public rk::Component, public GameCoinKeys {
 public:
  /// Called with the coin when its flight ends.
  std::function<void(GameCoin*)> ActionFinish;
  rk::Sprite* icon = nullptr;
  glm::vec3 startPos{0.f};
  glm::vec3 endPos{0.f};
  /// The amount it carries; 0 for a coin that only flies.
  int value = 0;

  /// Starts the flight of `kind` from the current position towards world position `endPos`.
  /// An unknown kind starts nothing.
  void Play(const glm::vec3& endPos, KIND kind);
  void OnComplete();
};

}  // namespace rusket
