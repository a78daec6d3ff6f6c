/*
 * Turns a sprite's name, fill state and grey flag into one quad of the draw list, placed by its
 * object's world transform.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UISystem.h"

namespace rk {

void Sprite::MakePixelPerfect() { SetSize(UISystem::Of(GetEngine()).Sprites().Get(sprite_)); }

void Sprite::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

void Sprite::Fill(DrawList& out, const DrawState& state) {
  const glm::vec4 tint = FinalColor(state);
  if (tint.a <= 0.f) return;
  // With no fill mode the amount is ignored, so a leftover zero does not hide the sprite.
  if (fillMode_ != FillMode::None && fillAmount_ <= 0.f) return;
  const Transform2D& t = GetGameObject().World2D();
  DrawQuad& q = out.AddQuad();
  q.sprite = sprite_;
  q.center = t.Apply(LocalCenter());
  q.size = Size() * glm::abs(t.scale);
  q.rotationDeg = t.rotationDeg;
  q.tint = tint;
  q.fillAmount = fillMode_ == FillMode::None ? 1.f : fillAmount_;
  q.fillMode = static_cast<std::uint8_t>(fillMode_);
  q.grey = grey_;
  q.clip = state.clip;
}

}  // namespace rk
