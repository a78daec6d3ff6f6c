#pragma once
// Scripted input: one command a line, at a time in game seconds.
//
//   # a comment line; " #" also starts a comment after a command (but not inside `type` text)
//   1.5 tap                      press the registered touch area (see ScriptPlayer::SetTap)
//   2   click SceneGame/BotUI/btn_ok    press and release a button found by path (or //suffix)
//   2   press <path>   /   release <path>
//   3   back | pause | resume | submit | quit
//   3   type some text           replaces the focused input's text (the rest of the line)
//   4   clock 3600               moves the wall clock forward by that many seconds
//   5   scroll //go_Store 600    moves a scroll view's content up by that many world units
//                                (down the list; negative goes back), kept within its bounds
//
// Times never go backwards. Parse() reads the whole script before anything runs, so a bad
// script fails fast with the number of its first bad line.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Enum.h"

namespace rk {

struct ScriptCommand {
  RK_ENUM(Kind, Tap, Click, Press, Release, Back, Type, Submit, Pause, Resume, Clock, Quit, Scroll);
  double at = 0.0;  // game seconds
  Kind kind = Kind::Tap;
  std::string argument;  // path, text
  double seconds = 0.0;  // for Clock; the distance for Scroll
  /// A click that lands where the button is gone (or off) presses nothing, as a late finger does,
  /// instead of stopping the run. Only queued commands set it; a script's clicks must land.
  bool mayMiss = false;
  int line = 0;
};

struct ScriptError {
  int line = 0;  // 0: not about one line
  std::string message;
  /// "line 3: unknown command 'jump'".
  std::string Text() const;
};

class InputScript {
 public:
  static std::variant<InputScript, ScriptError> Parse(std::string_view text);
  const std::vector<ScriptCommand>& Commands() const { return commands_; }
  /// Adds a command after the others (a player deciding as it goes); its time is not checked.
  void Append(ScriptCommand command) { commands_.push_back(std::move(command)); }

 private:
  std::vector<ScriptCommand> commands_;
};

}  // namespace rk
