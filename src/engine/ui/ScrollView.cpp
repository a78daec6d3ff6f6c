#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace rk {

void ScrollView::SetContent(GameObject* content) {
  content_ = content;
  // Zero marks the bounds as unmeasured, so the next ContentBounds call measures the new content.
  boundsFrame_ = 0;
}

GameObject* ScrollView::Content() const {
  if (GameObject* c = content_.Get()) return c;
  const GameObject& self = GetGameObject();
  return self.ChildCount() > 0 ? &self.Child(0) : nullptr;
}

glm::vec2 ScrollView::Mask(glm::vec2 v) const {
  if (movement_ == Movement::Vertical) v.x = 0.f;
  if (movement_ == Movement::Horizontal) v.y = 0.f;
  return v;
}

// The panel's clip takes precedence, then the area widget; with neither, the view is an empty
// rectangle at the object's position.
Rect ScrollView::ViewBounds() const {
  const Transform2D t = Transform2D::Of(GetGameObject());
  if (const Panel* panel = GetGameObject().GetComponent<Panel>(); panel && panel->Clipping())
    return Rect::FromCenter(t.Apply(panel->ClipOffset()), glm::abs(panel->ClipSize() * t.scale));
  if (const Widget* w = AreaWidget()) return w->WorldRect();
  return Rect::FromCenter(t.position, glm::vec2(0.f));
}

Rect ScrollView::ContentBounds() const {
  const std::uint64_t frame = Time::FrameCount();
  if (boundsFrame_ == frame && frame != 0) return bounds_;
  bounds_ = MeasureContent();
  boundsFrame_ = frame;
  return bounds_;
}

Rect ScrollView::MeasureContent() const {
  const GameObject* content = Content();
  if (!content) return Rect::FromCenter(ViewBounds().Center(), glm::vec2(0.f));
  scratch_.clear();
  content->GetComponentsInChildren<Widget>(scratch_);
  if (scratch_.empty()) {
    const Transform2D t = Transform2D::Of(*content);
    return Rect::FromCenter(t.position, glm::vec2(0.f));
  }
  // Starts from a real widget rather than an empty rectangle, which would pull the origin into the
  // bounds.
  Rect r = scratch_.front()->WorldRect();
  for (const Widget* w : scratch_) {
    const Rect b = w->WorldRect();
    r.min = glm::min(r.min, b.min);
    r.max = glm::max(r.max, b.max);
  }
  return r;
}

glm::vec2 ScrollView::Overshoot() const {
  const Rect view = ViewBounds();
  const Rect content = ContentBounds();
  glm::vec2 fix{0.f};
  // Horizontal: rest against the left edge when narrower than the view.
  if (content.Size().x <= view.Size().x)
    fix.x = view.min.x - content.min.x;
  else if (content.min.x > view.min.x)
    fix.x = view.min.x - content.min.x;
  else if (content.max.x < view.max.x)
    fix.x = view.max.x - content.max.x;
  // Vertical: rest against the top edge when shorter than the view (y is up).
  if (content.Size().y <= view.Size().y)
    fix.y = view.max.y - content.max.y;
  else if (content.max.y < view.max.y)
    fix.y = view.max.y - content.max.y;
  else if (content.min.y > view.min.y)
    fix.y = view.min.y - content.min.y;
  // Example on y, with the view from 0 to 100: content from 20 to 150 leaves a gap of 20 at the
  // bottom, so the fix is -20. An axis the movement excludes reports no overshoot.
  return Mask(fix);
}

void ScrollView::MoveContent(glm::vec2 delta) {
  GameObject* content = Content();
  delta = Mask(delta);
  if (!content || (delta.x == 0.f && delta.y == 0.f)) return;
  // The delta is in world units: take it into the parent's frame.
  const Transform2D parent = Transform2D::Of(GetGameObject());
  // Adding the position and inverting cancels the translation and leaves only rotation and scale:
  // under an unrotated scale of 2, a world delta of 10 becomes 5.
  const glm::vec2 local = parent.Inverse(parent.position + delta);
  content->SetLocalPosition(content->LocalPosition() + glm::vec3(local, 0.f));
  // Keeps the cached bounds true for the rest of the frame, so several moves in one frame need no
  // new measurement.
  bounds_.min += delta;
  bounds_.max += delta;
}

void ScrollView::ResetPosition() {
  velocity_ = glm::vec2(0.f);
  moving_ = false;
  // Measured afresh: a reset usually follows a change of the rows in this very frame.
  bounds_ = MeasureContent();
  boundsFrame_ = Time::FrameCount();
  const Rect view = ViewBounds();
  const Rect content = bounds_;
  MoveContent({view.min.x - content.min.x, view.max.y - content.max.y});
}

void ScrollView::RestrictWithinBounds() {
  MoveContent(Overshoot());
  velocity_ = glm::vec2(0.f);
}

void ScrollView::Awake() {
  Collider::Awake();
  SetDepth(kBehindContent);
}

void ScrollView::OnEnable() {
  Collider::OnEnable();
  FitAreaToClip();
}

void ScrollView::FitAreaToClip() {
  if (AreaWidget()) return;
  const Panel* panel = GetGameObject().GetComponent<Panel>();
  if (!panel || !panel->Clipping()) return;
  const glm::vec2 size = panel->ClipSize();
  const glm::vec2 offset = panel->ClipOffset();
  // The area's centre lies at (0.5 - pivot) * size from the object: there, on the clip's centre.
  const glm::vec2 pivot{size.x != 0.f ? 0.5f - offset.x / size.x : 0.5f,
                        size.y != 0.f ? 0.5f - offset.y / size.y : 0.5f};
  SetArea(size, pivot);
}

void ScrollView::OnDragStart(glm::vec2 /*world*/) {
  dragging_ = true;
  moving_ = true;
  velocity_ = glm::vec2(0.f);
  frameDrag_ = glm::vec2(0.f);
}

void ScrollView::OnDrag(glm::vec2 delta, glm::vec2 /*world*/) {
  delta = Mask(delta);
  // The fix points back towards the view, so a drag with the opposite sign pulls further out. With
  // a fix of -20, a drag of +10 moves 5, while -10 moves the full 10.
  const glm::vec2 out = Overshoot();
  // Pulling further past an edge moves the content only part of the way.
  for (int axis = 0; axis < 2; ++axis)
    if (out[axis] != 0.f && (out[axis] > 0.f) != (delta[axis] > 0.f)) delta[axis] *= kOverdragResistance;
  MoveContent(delta);
  frameDrag_ += delta;
}

void ScrollView::OnDragEnd() { dragging_ = false; }

bool ScrollView::OnWheel(glm::vec2 notches) {
  // Turning away from the user shows what is above: the content moves down, as under a finger
  // drawn downwards. A horizontal view also reads the vertical wheel, the only one most mice have.
  const float along = movement_ == Movement::Horizontal ? notches.y - notches.x : notches.y;
  const glm::vec2 delta = movement_ == Movement::Horizontal
                              ? glm::vec2{along * kWheelStep, 0.f}
                              : glm::vec2{-notches.x * kWheelStep, -along * kWheelStep};
  if (delta.x == 0.f && delta.y == 0.f) return true;
  velocity_ = glm::vec2(0.f);
  moving_ = false;
  MoveContent(delta);
  MoveContent(Overshoot());  // no spring for a wheel: it stops at the edge
  return true;
}

void ScrollView::Update() {
  // A clip set or changed after the view was shown (a panel that stays active, laid out later)
  // moves the area that takes the drags along with it.
  FitAreaToClip();
  const float dt = Time::UnscaledDelta();
  if (dragging_) {
    if (dt > 0.f) velocity_ = velocity_ * 0.5f + (frameDrag_ / dt) * 0.5f;
    frameDrag_ = glm::vec2(0.f);
    return;
  }
  if (!moving_ || dt <= 0.f) return;
  const glm::vec2 out = Overshoot();
  if (out.x != 0.f || out.y != 0.f) {
    // Past an edge: spring back, and the throw is over.
    velocity_ = glm::vec2(0.f);
    const float k = 1.f - std::exp(-kSpringStrength * dt);
    const bool close = std::abs(out.x) < 0.5f && std::abs(out.y) < 0.5f;
    MoveContent(close ? out : out * k);
    if (close) moving_ = false;
    return;
  }
  MoveContent(velocity_ * dt);
  velocity_ *= std::exp(-kMomentumDamping * dt);
  if (std::abs(velocity_.x) < 1.f && std::abs(velocity_.y) < 1.f) {
    velocity_ = glm::vec2(0.f);
    // Momentum may have carried the content past an edge on this last step.
    const glm::vec2 after = Overshoot();
    moving_ = after.x != 0.f || after.y != 0.f;
  }
}

}  // namespace rk
