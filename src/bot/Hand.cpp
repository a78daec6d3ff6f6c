#include "bot/Hand.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/script/ScriptPlayer.h"

namespace rusket::bot {

bool Hand::Busy() const { return rk::ScriptPlayer::Of(engine_).Pending() > 0; }

void Hand::Queue(rk::ScriptCommand::Kind kind, double at, std::string argument) {
  last_ = std::max(last_, at);
  rk::ScriptCommand c;
  c.at = last_;
  c.kind = kind;
  c.argument = std::move(argument);
  c.mayMiss = true;  // the screen may change between the look and the touch
  rk::ScriptPlayer::Of(engine_).Queue(std::move(c));
}

}  // namespace rusket::bot
