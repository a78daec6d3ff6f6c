#include "engine/ui/Button.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

namespace rk {

namespace {
// Listeners may destroy the button or change its lists: call the handlers listed when the
// notification began, each held while it runs, and stop when the button is gone. The usual
// few are held on the stack, so a press in steady play allocates nothing.
template <typename Handler, typename... Args>
void Notify(const Object& owner, const std::vector<std::shared_ptr<const Handler>>& list, Args... args) {
  if (list.empty()) return;
  const LifeRef life = owner.Life();
  const auto run = [&](const auto& held, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (!life->alive) return;
      if (*held[i]) (*held[i])(args...);
    }
  };
  constexpr std::size_t kOnStack = 4;
  if (list.size() <= kOnStack) {
    std::array<std::shared_ptr<const Handler>, kOnStack> held;
    std::copy(list.begin(), list.end(), held.begin());
    run(held, list.size());
  } else {
    const auto held = list;
    run(held, held.size());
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
  // A second press must not save the pressed look as normal: at scale 0.95 the object would shrink
  // to 0.9025 and later return to 0.95.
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
  // Restores the look without telling the press listeners.
  ApplyLook(false);
  Collider::OnDisable();
}

}  // namespace rk
