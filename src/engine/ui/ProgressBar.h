#pragma once
// A value 0..1 shown by a foreground sprite: filled (a sprite with a fill mode) or stretched
// (its width is the value times the bar's full width). Slider adds dragging to set it.

#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Collider.h"

namespace rk {

class Sprite;

class ProgressBar : public Component {
 public:
  using ChangeHandler = std::function<void(float)>;

  float Value() const { return value_; }
  /// Clamped to 0..1; listeners hear only real changes.
  void SetValue(float value);
  /// The foreground; `fullWidth` is its width at value 1 (used when it has no fill mode).
  void SetForeground(Sprite* sprite, float fullWidth);
  Sprite* Foreground() const { return foreground_.Get(); }
  void AddOnChange(ChangeHandler handler) { onChange_.push_back(std::move(handler)); }

  void Start() override { Apply(); }

 private:
  void Apply();

  float value_ = 0.f;
  Weak<Sprite> foreground_;
  float fullWidth_ = 0.f;
  std::vector<ChangeHandler> onChange_;
};

/// Sets the ProgressBar on its object from where it is pressed and dragged, along the bar's
/// area (the object's Widget, left to right).
class Slider : public Collider {
 public:
  /// Number of steps (0: continuous); the value snaps to multiples of 1/(steps-1).
  void SetSteps(int steps) { steps_ = steps < 0 ? 0 : steps; }

  bool TakesDrag() const override { return true; }
  void OnPress(bool down, glm::vec2 world) override;
  void OnDrag(glm::vec2 delta, glm::vec2 world) override;

 private:
  void SetFromWorld(glm::vec2 world);
  int steps_ = 0;
};

}  // namespace rk
