#pragma once
// The rebirth notice as a player reads it: once its figures have settled, what a rebirth would pay
// now and how fast the contracts have been growing (against the player's memory of earlier looks
// in the run) go to the policy as one offer; a notice turned down is not opened again for a while.

#include "bot/Journal.h"
#include "bot/Memory.h"

namespace rusket::bot {

class Policy;
class Reach;
class Screen;

class RebirthReader {
 public:
  RebirthReader(const Screen& screen, Reach& reach, const Policy& policy, Memory& memory)
      : screen_(screen), reach_(reach), policy_(policy), memory_(memory) {}

  /// Starts counting a new run when the record shows a rebirth the memory has not seen.
  void Observe(const Moment& moment);
  /// One look at the shown rebirth notice.
  void Read(double now, const Moment& moment);
  /// True when the player would open the notice at `now`: its policy rebirths and no notice was
  /// turned down lately.
  bool WantsNotice(double now) const;
  /// The contracts the last rebirth paid: what one more rebirth may bring.
  double LastReward() const { return memory_.lastReward; }

 private:
  const Screen& screen_;
  Reach& reach_;
  const Policy& policy_;
  Memory& memory_;
  double nextLook_ = 0.0;  // a turned-down notice is not opened again before
  double seen_ = -1.0;     // when the notice showed
};

}  // namespace rusket::bot
