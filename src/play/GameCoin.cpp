/*
 * Picks the Flight shape for a kind and passes the end of the flight on to ActionFinish. The
 * flight holds a plain pointer to the coin, so the coin must outlive it.
 */
#include "play/GameCoin.h"

#include "play/Flight.h"

namespace rusket {

void GameCoin::Play(const glm::vec3& target, KIND kind) {
  auto done = [this] { OnComplete(); };
  switch (kind) {
    case KIND::BELT_JUMP:
      flight::BeltJump(*this, target, done);
      break;
    case KIND::BOT_COIN:
      flight::BotCoin(*this, target, done);
      break;
    case KIND::CENTER_COIN:
      flight::CenterCoin(*this, target, done);
      break;
    case KIND::DIRECT:
      flight::Direct(*this, target, done);
      break;
    case KIND::DROP:
      // Takes no target: the shape finds the bottom of the screen itself.
      flight::Drop(*this, done);
      break;
  }
}

void GameCoin::OnComplete() {
  if (ActionFinish) ActionFinish(this);
}

}  // namespace rusket
