#pragma once
// Fixed screen markers of the game scene (play-area centre, bottom and top centre), the top bar
// and the ally controller, for code that places things relative to them.

#include "engine/Component.h"
#include "engine/Object.h"

namespace rk {
class GameObject;
}

namespace rusket {

class CharController;

class GamePosController : public rk::Component {
 public:
  /// The newest controller; null once it is destroyed.
  static GamePosController* Instance() { return instance.Get(); }

  /// The newest controller wins: an older one's object is destroyed (each game scene brings one).
  void Awake() override;

  rk::GameObject* TopUI = nullptr;
  rk::GameObject* posCenter = nullptr;
  rk::GameObject* botCenter = nullptr;
  rk::GameObject* topCenter = nullptr;
  CharController* charController = nullptr;

 private:
  static inline rk::Weak<GamePosController> instance;
};

}  // namespace rusket
