/*
 * Plays timed commands into the engine as input. Play and Queue install Poll as the engine's input
 * source; Poll hands the commands that are due to Run, which either acts on UI objects directly or
 * appends events to the list Poll was given. Progress is the index next_ into script_. The first
 * failure is kept in error_, which stops further commands and asks the engine to quit.
 */
#include "engine/script/ScriptPlayer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Collider.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UISystem.h"

namespace rk {

ScriptPlayer& ScriptPlayer::Of(Engine& engine) { return engine.Subsystem<ScriptPlayer>(); }

ScriptPlayer::~ScriptPlayer() {
  if (!script_.Commands().empty()) engine_.SetInputSource(nullptr);
}

void ScriptPlayer::Play(InputScript script) {
  script_ = std::move(script);
  next_ = 0;
  // An error left from an earlier run would keep Poll from running anything; Queue does not clear
  // it.
  error_.reset();
  engine_.SetInputSource([this](std::vector<InputEvent>& out) { Poll(out); });
}

void ScriptPlayer::Queue(ScriptCommand command) {
  if (script_.Commands().empty() || next_ >= script_.Commands().size()) {
    // Nothing left to play: start over, so a long run does not keep every command it ran.
    script_ = InputScript{};
    next_ = 0;
    engine_.SetInputSource([this](std::vector<InputEvent>& out) { Poll(out); });
  }
  // Joins the end whatever its time. Poll stops at the first command not yet due, so one for time
  // 5 queued behind one for time 10 waits for the latter.
  script_.Append(std::move(command));
}

void ScriptPlayer::SetTap(std::string path) {
  // Both forms clear first, so a path and a callback are never registered together.
  ClearTap();
  tapPath_ = std::move(path);
}

void ScriptPlayer::SetTap(const Object& owner, std::function<void()> callback) {
  ClearTap();
  tapOwner_ = owner.Life();
  tapCallback_ = std::move(callback);
}

void ScriptPlayer::SetTapOver(Collider& area) { tapOver_ = &area; }

// Leaves tapOver_ alone: that button goes on taking taps while it is shown.
void ScriptPlayer::ClearTap() {
  tapPath_.clear();
  tapCallback_ = nullptr;
  tapOwner_.reset();
}

void ScriptPlayer::Poll(std::vector<InputEvent>& out) {
  const auto& commands = script_.Commands();
  // A hair of slack: times are decimal and frames are sums of 1/60.
  const double now = Time::GameTime() + 1e-6;
  // Several due commands run in one poll, in list order. With the slack, a command at 1.5 runs in
  // a frame whose time came out as 1.4999999.
  while (!error_ && next_ < commands.size() && commands[next_].at <= now) {
    // The index moves on before the command runs, so a failed command counts in CommandsRun() and
    // is not tried again.
    const ScriptCommand& c = commands[next_++];
    if (auto why = Run(c, out)) {
      error_ = ScriptError{c.line, *why};
      engine_.RequestQuit();
    }
  }
}

// The tests go from the object's existence to the global touch switch, and the first that fails
// supplies the reason. On success why is left untouched.
Collider* ScriptPlayer::FindButton(const std::string& path, std::string& why) const {
  GameObject* object = engine_.Find(path);
  if (!object) {
    why = "no object at '" + path + "'";
    return nullptr;
  }
  if (!object->ActiveInHierarchy()) {
    why = "'" + path + "' is hidden";
    return nullptr;
  }
  Collider* button = object->GetComponent<Collider>();
  if (!button) {
    why = "'" + path + "' is not a button";
    return nullptr;
  }
  if (!button->Interactable()) {
    why = "'" + path + "' is disabled";
    return nullptr;
  }
  if (!UISystem::Of(engine_).TouchEnabled()) {
    why = "touch input is switched off; '" + path + "' cannot be pressed";
    return nullptr;
  }
  return button;
}

std::optional<std::string> ScriptPlayer::Run(const ScriptCommand& c, std::vector<InputEvent>& out) {
  using Kind = ScriptCommand::Kind;
  UISystem& ui = UISystem::Of(engine_);
  std::string why;
  switch (c.kind) {
    case Kind::Tap: {
      // Order of precedence: the button set over the scene, then the callback, then the path.
      if (Collider* over = tapOver_.Get(); over && over->GetGameObject().ActiveInHierarchy()) {
        // While it is shown it has the taps, even those that land while it cannot take them.
        if (over->Interactable() && ui.TouchEnabled()) ui.Click(*over);
        // Returns even when nothing was clicked, so the tap does not reach the target registered
        // underneath.
        return std::nullopt;
      }
      // Once the owner is dead this falls through to the path, which is empty when a callback was
      // registered, and the tap ends in an error.
      if (tapCallback_ && tapOwner_ && tapOwner_->alive) {
        const auto callback = tapCallback_;  // the callback may register another one
        callback();
        return std::nullopt;
      }
      if (tapPath_.empty()) return "tap: nothing in this scene takes taps";
      Collider* area = FindButton(tapPath_, why);
      if (!area) return "tap: " + why;
      ui.Click(*area);
      return std::nullopt;
    }
    case Kind::Click: {
      Collider* button = FindButton(c.argument, why);
      if (!button && c.mayMiss) return std::nullopt;
      if (!button) return "click: " + why;
      ui.Click(*button);
      return std::nullopt;
    }
    case Kind::Press: {
      Collider* button = FindButton(c.argument, why);
      if (!button) return "press: " + why;
      ui.Press(*button);
      // Release accepts only buttons listed here. Pressing the same button twice adds two entries,
      // and each release removes one.
      held_.emplace_back(button);
      return std::nullopt;
    }
    case Kind::Release: {
      GameObject* object = engine_.Find(c.argument);
      // Looked up without FindButton, which would refuse a button that was hidden or disabled
      // while held.
      Collider* button = object ? object->GetComponent<Collider>() : nullptr;
      // The null test keeps a missing button from matching a held reference whose own button is
      // gone.
      auto it = std::find_if(held_.begin(), held_.end(),
                             [button](const Weak<Collider>& h) { return button && h == button; });
      if (it == held_.end()) return "release: '" + c.argument + "' is not pressed";
      held_.erase(it);
      // Letting go over the button is a click, as with a finger; a button hidden meanwhile just lets go.
      ui.Release(*button, button->Interactable());
      return std::nullopt;
    }
    case Kind::Scroll: {
      GameObject* object = engine_.Find(c.argument);
      ScrollView* view = object ? object->GetComponent<ScrollView>() : nullptr;
      if (!view) return "scroll: no scroll view at '" + c.argument + "'";
      // For this kind the seconds field carries the distance. The move may overshoot, so the
      // bounds are applied right after it.
      view->MoveContent({0.f, static_cast<float>(c.seconds)});
      view->RestrictWithinBounds();
      return std::nullopt;
    }
    // Back, pause, resume and quit are not carried out here; they go into the event list for the
    // engine to handle.
    case Kind::Back:
      out.push_back(InputEvent::Of(InputEvent::Type::Back));
      return std::nullopt;
    case Kind::Type:
    case Kind::Submit: {
      // The cast also yields null when the focus is on something other than a text input, giving
      // the same error.
      auto* input = dynamic_cast<TextInput*>(ui.Focused());
      if (!input)
        return std::string(c.kind == Kind::Type ? "type" : "submit") + ": no text input has the focus";
      if (c.kind == Kind::Type)
        input->SetValue(c.argument);
      else
        input->Submit();
      return std::nullopt;
    }
    case Kind::Pause:
      out.push_back(InputEvent::Of(InputEvent::Type::Pause));
      return std::nullopt;
    case Kind::Resume:
      out.push_back(InputEvent::Of(InputEvent::Type::Resume));
      return std::nullopt;
    case Kind::Clock:
      engine_.Clock().Advance(c.seconds);
      return std::nullopt;
    case Kind::Quit:
      out.push_back(InputEvent::Of(InputEvent::Type::Quit));
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace rk
