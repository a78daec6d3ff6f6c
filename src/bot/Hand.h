#pragma once
// The bot's hand: every input goes through the input script player, as a person's touch, click
// or key would, at a game time that never goes backwards.

#include <string>

#include "engine/script/InputScript.h"

namespace rk {
class Engine;
}

namespace rusket::bot {

class Hand {
 public:
  explicit Hand(rk::Engine& engine) : engine_(engine) {}

  /// A touch on the play area at game time `at`.
  void Tap(double at) { Queue(rk::ScriptCommand::Kind::Tap, at); }
  /// A click on the button at `path` (it must be shown and enabled by then).
  void Click(const std::string& path, double at) { Queue(rk::ScriptCommand::Kind::Click, at, path); }
  void Back(double at) { Queue(rk::ScriptCommand::Kind::Back, at); }
  void Pause(double at) { Queue(rk::ScriptCommand::Kind::Pause, at); }
  /// True while an input is queued that has not landed yet.
  bool Busy() const;
  /// The game time of the last queued input.
  double Last() const { return last_; }

 private:
  void Queue(rk::ScriptCommand::Kind kind, double at, std::string argument = {});

  rk::Engine& engine_;
  double last_ = 0.0;
};

}  // namespace rusket::bot
