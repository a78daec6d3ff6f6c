/*
 * Ties a pointer target to the UI system from enable to disable; hit tests and depth come from the
 * object's Widget once one is found.
 */
#include "engine/ui/Collider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"

namespace rk {

bool Collider::Interactable() const {
  return registered_ && colliderOn_ && IsAlive() && IsActiveAndEnabled();
}

void Collider::SetColliderEnabled(bool on) {
  if (colliderOn_ == on) return;
  colliderOn_ = on;
  // The flag is already off, so Interactable() is false when LetGo starts.
  if (!on && registered_) UISystem::Of(GetEngine()).LetGo(*this);
}

int Collider::Depth() const { return widget_ ? widget_->Depth() : depth_; }

bool Collider::Contains(glm::vec2 world) const {
  if (widget_) return widget_->ContainsWorldPoint(world);
  const Transform2D t = Transform2D::Of(GetGameObject());
  // Measures from the area's centre: width 100 with pivot 0 subtracts 50, so x from 0 to 100 hits,
  // edges included.
  const glm::vec2 local = t.Inverse(world) - (glm::vec2(0.5f) - pivot_) * size_;
  return std::abs(local.x) <= size_.x * 0.5f && std::abs(local.y) <= size_.y * 0.5f;
}

void Collider::Awake() { seq_ = UISystem::Of(GetEngine()).NextSequence(); }

void Collider::OnEnable() {
  // A Widget added while enabled is noticed only at the next enable.
  if (!widget_) widget_ = GetGameObject().GetComponent<Widget>();
  UISystem::Of(GetEngine()).Register(*this);
}

void Collider::OnDisable() { UISystem::Of(GetEngine()).Unregister(*this); }

}  // namespace rk
