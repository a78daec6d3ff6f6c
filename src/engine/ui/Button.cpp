#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

namespace rk {

namespace {
// Listeners may destroy the button or add listeners: run a copy, stop when the button is gone.
template <typename List, typename... Args>
void Notify(const Object& owner, const List& list, Args... args) {
  if (list.empty()) return;
  const LifeRef life = owner.Life();
  const List copy = list;
  for (const auto& handler : copy) {
    if (!life->alive) return;
    if (handler) handler(args...);
  }
}
}  // namespace

void Button::SetLookTarget(Widget* widget) { lookTarget_ = widget; }

void Button::ClearListeners() {
  onClick_.clear();
  onPress_.clear();
  onHover_.clear();
}

void Button::ApplyLook(bool pressed) {
  if (pressed == held_) return;
  held_ = pressed;
  Widget* widget = lookTarget_ ? lookTarget_.Get() : AreaWidget();
  GameObject& object = GetGameObject();
  if (pressed) {
    normalScale_ = object.LocalScale();
    object.SetLocalScale(normalScale_ * pressedScale_);
    if (widget) {
      normalColor_ = widget->Color();
      widget->SetColor(normalColor_ * pressedTint_);
    }
  } else {
    object.SetLocalScale(normalScale_);
    if (widget) widget->SetColor(normalColor_);
  }
}

void Button::OnPress(bool down, glm::vec2 world) {
  if (down) pressPoint_ = world;
  ApplyLook(down);
  Notify(*this, onPress_, down);
}

void Button::OnClick() { Notify(*this, onClick_); }

void Button::OnHover(bool over) { Notify(*this, onHover_, over); }

void Button::OnDisable() {
  ApplyLook(false);
  Collider::OnDisable();
}

}  // namespace rk
