#pragma once
// A collider with press, release, click and hover listeners and a pressed look (a tint and a
// scale applied to its widget while held).

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Object.h"
#include "engine/ui/Collider.h"

namespace rk {

class Widget;

class Button : public Collider {
 public:
  using ClickHandler = std::function<void()>;
  using StateHandler = std::function<void(bool)>;

  void AddOnClick(ClickHandler handler) {
    onClick_.push_back(std::make_shared<const ClickHandler>(std::move(handler)));
  }
  /// Called with true on press and false on release.
  void AddOnPress(StateHandler handler) {
    onPress_.push_back(std::make_shared<const StateHandler>(std::move(handler)));
  }
  void AddOnHover(StateHandler handler) {
    onHover_.push_back(std::make_shared<const StateHandler>(std::move(handler)));
  }
  void ClearListeners();

  /// The look while held: the widget's colour times `tint`, the object's scale times `scale`.
  void SetPressedLook(glm::vec4 tint, float scale) {
    pressedTint_ = tint;
    pressedScale_ = scale;
  }
  /// The widget that takes the pressed look (the object's own by default).
  void SetLookTarget(Widget* widget);
  bool IsPressed() const { return held_; }
  /// Where the last press landed, in world units.
  glm::vec2 PressPoint() const { return pressPoint_; }

  void OnPress(bool down, glm::vec2 world) override;
  void OnClick() override;
  void OnHover(bool over) override;
  void OnDisable() override;

 private:
  void ApplyLook(bool pressed);

  // Shared, so a notification holds what it calls without copying the callables.
  std::vector<std::shared_ptr<const ClickHandler>> onClick_;
  std::vector<std::shared_ptr<const StateHandler>> onPress_;
  std::vector<std::shared_ptr<const StateHandler>> onHover_;
  glm::vec4 pressedTint_{0.82f, 0.82f, 0.82f, 1.f};
  float pressedScale_ = 0.95f;
  Weak<Widget> lookTarget_;
  bool held_ = false;
  glm::vec2 pressPoint_{0.f};
  glm::vec4 normalColor_{1.f};
  glm::vec3 normalScale_{1.f};
};

}  // namespace rk
