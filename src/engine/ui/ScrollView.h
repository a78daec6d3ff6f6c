#pragma once
// Scrolls a content object inside a clipping panel: drag, momentum after release, and a spring
// back when the content is pulled past its edges. Put it on the object that has the clipping
// Panel; the content is the first child unless SetContent says otherwise. Content smaller than
// the view rests against the top (vertical) or left (horizontal) edge.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Object.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Transform2D.h"

namespace rk {

class Panel;
class Widget;

class ScrollView : public Collider {
 public:
  enum class Movement : std::uint8_t { Vertical, Horizontal, Both };

  static constexpr float kMomentumDamping = 6.f;  // per second
  static constexpr float kSpringStrength = 13.f;  // per second
  static constexpr float kOverdragResistance = 0.5f;
  /// The view's own collider sits behind its rows: it takes the touches that miss them.
  static constexpr int kBehindContent = -1000000;
  static constexpr float kWheelStep = 60.f;  // world units a notch

  Movement GetMovement() const { return movement_; }
  void SetMovement(Movement m) { movement_ = m; }
  void SetContent(GameObject* content);
  GameObject* Content() const;

  /// Puts the content back at its start (top or left edge) and stops any motion.
  void ResetPosition();
  /// Moves the content by a world offset (the axes the movement allows), with no spring.
  void MoveContent(glm::vec2 delta);
  /// Pulls the content back inside the view at once.
  void RestrictWithinBounds();
  bool IsDragging() const { return dragging_; }
  bool IsMoving() const { return moving_; }
  glm::vec2 Velocity() const { return velocity_; }

  /// World bounds of the view (the panel's clip) and of the content's widgets (measured once a
  /// frame, then moved along with the content).
  Rect ViewBounds() const;
  Rect ContentBounds() const;

  bool TakesDrag() const override { return true; }
  void OnDragStart(glm::vec2 world) override;
  void OnDrag(glm::vec2 delta, glm::vec2 world) override;
  void OnDragEnd() override;
  /// A notch of the mouse wheel scrolls `kWheelStep`, stopping at the content's edges.
  bool OnWheel(glm::vec2 notches) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  glm::vec2 Mask(glm::vec2 v) const;
  /// Without a widget of its own, the view takes touches over its panel's clip.
  void FitAreaToClip();
  Rect MeasureContent() const;
  /// The offset that brings the content back inside the view (zero when it is inside).
  glm::vec2 Overshoot() const;

  Movement movement_ = Movement::Vertical;
  Weak<GameObject> content_;
  bool dragging_ = false;
  bool moving_ = false;
  glm::vec2 velocity_{0.f};
  glm::vec2 frameDrag_{0.f};  // drag travel since the last Update
  mutable std::vector<Widget*> scratch_;
  // Content bounds are measured once a frame and moved along with the content after that.
  mutable Rect bounds_;
  mutable std::uint64_t boundsFrame_ = 0;
};

}  // namespace rk
