/*
 * Keeps a value from 0 to 1, shows it on a foreground sprite and lets a Slider set it by touch.
 * SetFromWorld turns a press or drag into a fraction of the area's width and passes it to
 * SetValue, which updates the sprite before calling the handlers.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"

namespace rk {

void ProgressBar::SetValue(float value) {
  // std::clamp would let NaN through, and NaN never equals value_, so every such call would count
  // as a change.
  value = std::clamp(std::isnan(value) ? 0.f : value, 0.f, 1.f);
  if (value == value_) return;
  value_ = value;
  Apply();
  const LifeRef life = Life();
  // A handler may add handlers or destroy this bar, so the loop runs on a copy and tests life
  // before each call.
  const auto copy = onChange_;
  for (const auto& handler : copy)
    if (life->alive && handler) handler(value_);
}

void ProgressBar::SetForeground(Sprite* sprite, float fullWidth) {
  foreground_ = sprite;
  fullWidth_ = fullWidth;
  Apply();
}

void ProgressBar::Apply() {
  Sprite* fg = foreground_.Get();
  if (!fg) return;
  if (fg->GetFillMode() != Sprite::FillMode::None) {
    fg->SetFillAmount(value_);
  } else {
    fg->SetSize({fullWidth_ * value_, fg->Height()});
    fg->GetGameObject().SetActive(value_ > 0.f);
  }
}

void Slider::OnPress(bool down, glm::vec2 world) {
  if (down) SetFromWorld(world);
}

void Slider::OnDrag(glm::vec2 /*delta*/, glm::vec2 world) { SetFromWorld(world); }

void Slider::SetFromWorld(glm::vec2 world) {
  ProgressBar* bar = GetGameObject().GetComponent<ProgressBar>();
  const Widget* area = AreaWidget();
  if (!bar || !area || area->Width() <= 0.f) return;
  const glm::vec2 local = area->WorldTransform().Inverse(world) - area->LocalCenter();
  float value = std::clamp(local.x / area->Width() + 0.5f, 0.f, 1.f);
  if (steps_ > 1) {
    const float step = 1.f / static_cast<float>(steps_ - 1);
    // With 5 steps, step is 0.25 and 0.6 becomes round(2.4) * 0.25 = 0.5.
    value = std::round(value / step) * step;
  }
  bar->SetValue(value);
}

}  // namespace rk
