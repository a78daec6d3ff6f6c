#pragma once
// One target riding the belt: it slides right by itself, reports the end of its belt (FINISH)
// and, after a fall-off, the end of its fall (DROP). Both events carry the target (GameTarget*).

#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace rk {
class Sprite;
}

namespace rusket {

class GameTarget : public rk::Component {
 public:
  RK_ENUM(EVENT, FINISH, DROP)
  RK_ENUM(KIND, COIN, COIN2, COIN3, COIN4, CAT, RUBY, BOMB, BOOSTER, POISON)

  /// The pool template of a kind ("BeltCoin", ...); empty for any other value.
  static std::string_view GetTypeToString(KIND kind);

  rk::Weak<rk::Sprite> icon_object;
  int startX = 0;
  int endX = 0;
  float speed = 0.f;
  std::int64_t coinPower = 0;
  KIND kind = KIND::COIN;
  bool isPlay = false;

  /// Starts riding from startX.
  void Play(KIND kind, float speed, std::int64_t coinPower);
  /// Falls off the belt (left, or right near the right end), then raises DROP.
  void PlayDrop();
  /// Ends a fall-off under way without raising DROP (the object goes back to its pool).
  void StopDrop();

  void Update() override;

 private:
  rk::Tween dropX_;
  rk::Tween dropY_;
};

}  // namespace rusket
