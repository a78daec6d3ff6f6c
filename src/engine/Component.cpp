/*
 * Moves a component between active and inactive, ties its routines to that state and checks its
 * required fields. SetEnabled hands the combined state to SetActiveState, which uses
 * enabledCalled_ to pair each OnEnable with one OnDisable.
 */
#include "engine/Component.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Required.h"

namespace rk {

RequiredField::RequiredField(Component& owner, std::string_view name) : name_(name), next_(owner.required_) {
  owner.required_ = this;
}

bool Component::CheckWiring() {
  if (wiringChecked_) return true;
  // Set before the check, so a later call returns true even after a fault; the disabled state
  // keeps the component off.
  wiringChecked_ = true;
  std::string missing;
  // The list runs last declared first, so each name goes in front: unwired a, b, c reads "a, b,
  // c".
  for (const RequiredField* f = required_; f; f = f->next_)
    if (!f->Wired()) missing = std::string(f->Name()) + (missing.empty() ? "" : ", ") + missing;
  if (missing.empty()) return true;
  GetEngine().ReportWiringFault(gameObject_->Path() + ": not wired: " + missing);
  // Reported and carried on: the component stays off rather than use what it does not have.
  SetEnabled(false);
  return false;
}

Engine& Component::GetEngine() const { return gameObject_->GetEngine(); }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  SetActiveState(IsActiveAndEnabled());
}

void Component::SetActiveState(bool active) {
  if (active && !enabledCalled_ && awake_ && !destroyed_) {
    enabledCalled_ = true;
    OnEnable();
  } else if (!active && enabledCalled_) {
    // Cleared before the callbacks, so a nested deactivation cannot deliver OnDisable twice.
    enabledCalled_ = false;
    StopAllRoutines();
    OnDisable();
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  // A hidden or disabled component cannot run routines: they would end at once anyway.
  if (!IsActiveAndEnabled()) return 0;
  return GetEngine().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { GetEngine().Routines().Stop(id); }

void Component::StopAllRoutines() { GetEngine().Routines().StopAll(*this); }

}  // namespace rk
