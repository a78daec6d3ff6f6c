/*
 * Maps a ruby's kind to its Flight shape and reports the landing through ActionFinish. The ruby
 * must exist until then, as the callback captures its pointer.
 */
#include "play/GameRuby.h"

#include "play/Flight.h"

namespace rusket {

void GameRuby::Play(const glm::vec3& target, KIND kind) {
  auto done = [this] { OnComplete(); };
  switch (kind) {
    case KIND::TOP_RUBY:
      flight::TopRuby(*this, target, done);
      break;
    case KIND::BELT_JUMP:
      flight::BeltJump(*this, target, done);
      break;
  }
}

void GameRuby::OnComplete() {
  if (ActionFinish) ActionFinish(this);
}

}  // namespace rusket
