/*
 * Keeps an on/off value in step with a checkmark and with the other toggles of its group, found
 * through the engine's ToggleGroups. Awake and OnDestroy keep that list current, because it holds
 * raw pointers.
 */
#include "engine/ui/Toggle.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace rk {

void Toggle::Awake() {
  Button::Awake();
  GetEngine().Subsystem<ToggleGroups>().Add(*this);
}

void Toggle::OnDestroy() {
  if (auto* groups = GetEngine().FindSubsystem<ToggleGroups>()) groups->Remove(*this);
}

void Toggle::SetCheckmark(GameObject* checkmark) {
  checkmark_ = checkmark;
  Apply();
}

void Toggle::Apply() {
  if (GameObject* mark = checkmark_.Get()) mark->SetActive(value_);
}

void Toggle::SetValue(bool on) {
  if (on == value_) return;
  if (on && group_ != 0) {
    // A copy: listeners of the others may add or remove toggles.
    const std::vector<Toggle*> all = GetEngine().Subsystem<ToggleGroups>().All();
    for (Toggle* other : all)
      if (other != this && other->group_ == group_ && other->value_ && other->IsAlive())
        other->SetValue(false);
  }
  // Changes only after the others went off, so their listeners still see this toggle off.
  value_ = on;
  Apply();
  const LifeRef life = Life();
  const auto copy = onChange_;
  for (const auto& handler : copy)
    if (life->alive && handler) handler(value_);
}

void Toggle::OnClick() {
  if (value_ && group_ != 0 && !canBeNone_) {
    Button::OnClick();
    return;
  }
  SetValue(!value_);
  // A change listener may have destroyed this toggle.
  if (IsAlive()) Button::OnClick();
}

}  // namespace rk
