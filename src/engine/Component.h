#pragma once
// A behaviour attached to a game object, with the engine's life-cycle calls.

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"

namespace rk {

class Engine;
class GameObject;
class RequiredField;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& GetGameObject() const { return *gameObject_; }
  Engine& GetEngine() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled and its object active in the hierarchy: it gets updates.
  bool IsActiveAndEnabled() const;

  /// Starts a timed routine owned by this component (see Routine.h).
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Life cycle, called by the engine.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Engine;
  friend class RequiredField;
  void SetActiveState(bool active);
  /// Reports the required fields left unwired (see Required.h), once; false when some are.
  bool CheckWiring();

  GameObject* gameObject_ = nullptr;
  RequiredField* required_ = nullptr;  // the component's required fields, last declared first
  bool enabled_ = true;
  bool started_ = false;
  bool awake_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool destroyed_ = false;
  bool wiringChecked_ = false;
  bool updates_ = true;  // its class overrides Update; one that does not leaves the update pass once started
};

}  // namespace rk
