#pragma once
// An on/off button. Its checkmark (any object) is shown while on. Toggles that share a
// non-zero group are exclusive: turning one on turns the others off, and clicking the one that
// is on leaves it on unless the group may have none on.

#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Button.h"

namespace rk {

class Engine;

class Toggle : public Button {
 public:
  using ChangeHandler = std::function<void(bool)>;

  bool Value() const { return value_; }
  /// Sets the state; in a group, turning on turns the group's others off.
  void SetValue(bool on);
  int Group() const { return group_; }
  void SetGroup(int group) { group_ = group; }
  void SetCanBeNone(bool canBeNone) { canBeNone_ = canBeNone; }
  void SetCheckmark(GameObject* checkmark);
  void AddOnChange(ChangeHandler handler) { onChange_.push_back(std::move(handler)); }

  void OnClick() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void Apply();
  bool value_ = false;
  int group_ = 0;
  bool canBeNone_ = false;
  Weak<GameObject> checkmark_;
  std::vector<ChangeHandler> onChange_;
};

/// Every live toggle of one engine, for groups.
class ToggleGroups {
 public:
  explicit ToggleGroups(Engine& /*engine*/) {}
  void Add(Toggle& t) { all_.push_back(&t); }
  void Remove(Toggle& t) { std::erase(all_, &t); }
  const std::vector<Toggle*>& All() const { return all_; }

 private:
  std::vector<Toggle*> all_;
};

}  // namespace rk
