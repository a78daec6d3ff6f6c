#pragma once
// A blocking wall: its own object, a dark full-screen sprite `black` (enabled exactly when the
// wall shows; it also takes the touches then) and optional `contents`.

#include "engine/Component.h"
#include "engine/Object.h"

namespace rk {
class GameObject;
class Sprite;
}  // namespace rk

namespace rusket {

class ButtonWall : public rk::Component {
 public:
  rk::Weak<rk::Sprite> black;
  rk::Weak<rk::GameObject> contents;

  void Initialize() { SetActive(false, false, false); }
  void SetActive(bool active) { SetActive(active, false, false); }
  void SetActive(bool active, bool wall) { SetActive(active, wall, false); }
  void SetActive(bool active, bool wall, bool content);
  /// Shows or hides the object only.
  void Active(bool active);
  bool GetActive() const;
};

}  // namespace rusket
