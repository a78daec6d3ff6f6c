#pragma once
// A flying ruby: like GameCoin, flown to the top bar's ruby counter and credited on landing.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "keys/GameRubyKeys.h"

namespace rusket {

class GameRuby : public rk::Component, public GameRubyKeys {
 public:
  std::function<void(GameRuby*)> ActionFinish;
  glm::vec3 startPos{0.f};
  glm::vec3 endPos{0.f};
  int value = 0;

  /// Starts the flight of `kind` towards world position `endPos`; an unknown kind starts nothing.
  void Play(const glm::vec3& endPos, KIND kind);
  void OnComplete();
};

}  // namespace rusket
