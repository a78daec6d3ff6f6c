#pragma once
// Takes pointer input for its object. The hit area is the Widget on the same object, or the
// collider's own size and pivot when there is none. Colliders are hit-tested top-most first,
// in draw order; the top-most one under the pointer takes the touch, so a full-screen collider
// (a wall) swallows everything under it.

#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/ui/Transform2D.h"

namespace rk {

class Widget;
class UISystem;
class Panel;

class Collider : public Component {
 public:
  /// The collider switch: off, it takes no touches (the object still draws).
  bool ColliderEnabled() const { return colliderOn_; }
  /// Switching it off ends a press, drag or hover it has.
  void SetColliderEnabled(bool on);
  /// Registered, alive, switched on: a touch could reach it.
  bool Interactable() const;

  /// Hit area when the object has no Widget.
  void SetArea(glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
    size_ = size;
    pivot_ = pivot;
  }
  /// Depth when the object has no Widget.
  void SetDepth(int depth) { depth_ = depth; }
  int Depth() const;

  bool Contains(glm::vec2 world) const;
  Widget* AreaWidget() const { return widget_; }

  // Pointer callbacks from the UI system (world units).
  virtual void OnPress(bool /*down*/, glm::vec2 /*world*/) {}
  virtual void OnClick() {}
  virtual void OnHover(bool /*over*/) {}
  /// Drags that start on this collider, or on a collider below it that does not take drags.
  virtual bool TakesDrag() const { return false; }
  virtual void OnDragStart(glm::vec2 /*world*/) {}
  virtual void OnDrag(glm::vec2 /*delta*/, glm::vec2 /*world*/) {}
  virtual void OnDragEnd() {}
  /// A mouse wheel turned over it by `notches` (y > 0 away from the user); true when taken.
  virtual bool OnWheel(glm::vec2 /*notches*/) { return false; }
  /// Focus for keyboard text (text inputs).
  virtual bool TakesFocus() const { return false; }
  virtual void OnFocus(bool /*focused*/) {}
  /// Keyboard text while focused: UTF-8 to insert, "\b" to delete the last character, "\n" to submit.
  virtual void OnText(std::string_view /*text*/) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UISystem;
  Widget* widget_ = nullptr;
  glm::vec2 size_{0.f};
  glm::vec2 pivot_{0.5f, 0.5f};
  int depth_ = 0;
  bool colliderOn_ = true;
  bool registered_ = false;
  std::uint32_t seq_ = 0;
};

}  // namespace rk
