#pragma once
// What a player remembers from one session to the next: a person's memory, not the game's record.

namespace rusket::bot {

struct Memory {
  int rebirths = 0;           // rebirths it has seen, to tell when a new run began
  double runStart = 0.0;      // play time at which the current run began
  double markContracts = -1;  // the rebirth notice's contracts at an earlier look in this run
  double markNet = 0.0;       // the same after the penalty for sick allies
  double markAt = 0.0;        // the play time of that look
  double lastReward = 0.0;    // contracts the last rebirth paid: what one more rebirth may bring
};

}  // namespace rusket::bot
