#pragma once
// Plays an InputScript into the running engine: each command at its game time, in the
// engine's input step (as if the backend had delivered it). Buttons are found by object path
// and pressed through the UI system; a missing, hidden or disabled button stops the run with
// the command's line number (Error(), and the engine is asked to quit).
//
// `tap` presses what the current scene registered with SetTap (a button path or a callback), or
// the SetTapOver button while that one can be pressed.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/Object.h"
#include "engine/script/InputScript.h"

namespace rk {

class Collider;
class Engine;

class ScriptPlayer {
 public:
  explicit ScriptPlayer(Engine& engine) : engine_(engine) {}
  ~ScriptPlayer();
  ScriptPlayer(const ScriptPlayer&) = delete;
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;

  static ScriptPlayer& Of(Engine& engine);

  /// Starts playing `script` from the next frame on.
  void Play(InputScript script);
  /// Adds one command to what is playing (or starts playing it): run in the input step of the
  /// first frame at or after its time, or of the next frame when that time has passed.
  void Queue(ScriptCommand command);
  /// Commands queued or scripted that have not run yet.
  std::size_t Pending() const { return script_.Commands().size() - next_; }
  /// What `tap` presses: the button at a path...
  void SetTap(std::string path);
  /// ...or a callback, valid while `owner` lives (a scene component).
  void SetTap(const Object& owner, std::function<void()> callback);
  void ClearTap();
  /// A button that takes `tap` instead while it is shown (a battle's tap area over the stage's;
  /// a tap while it cannot be pressed does nothing); the registered tap comes back when it is
  /// hidden or gone.
  void SetTapOver(Collider& area);

  bool Playing() const { return next_ < script_.Commands().size() && !error_; }
  std::size_t CommandsRun() const { return next_; }
  const std::optional<ScriptError>& Error() const { return error_; }

 private:
  void Poll(std::vector<InputEvent>& out);
  /// Runs one command; returns an error message when it cannot.
  std::optional<std::string> Run(const ScriptCommand& c, std::vector<InputEvent>& out);
  /// The button at a path, ready to press, or why not.
  Collider* FindButton(const std::string& path, std::string& why) const;

  Engine& engine_;
  InputScript script_;
  std::size_t next_ = 0;
  std::optional<ScriptError> error_;
  std::string tapPath_;
  std::function<void()> tapCallback_;
  LifeRef tapOwner_;
  Weak<Collider> tapOver_;
  std::vector<Weak<Collider>> held_;
};

}  // namespace rk
