/*
 * Shows a text box near a point by switching one object on and off. Create builds the object with
 * its background and label, links them through SetParts, registers the result with the UI system
 * and leaves it hidden. Show then fills the label, sizes the background to the printed text and
 * places the whole.
 */
#include "engine/ui/Tooltip.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"

namespace rk {

void Tooltip::SetParts(Label* text, Sprite* background) {
  label_ = text;
  background_ = background;
}

void Tooltip::Show(std::string text, glm::vec2 world) {
  shown_ = std::move(text);
  GameObject& self = GetGameObject();
  self.SetActive(true);
  glm::vec2 box{0.f};
  if (Label* label = label_.Get()) {
    label->SetText(shown_);
    box = label->PrintedSize() + glm::vec2(2.f * kPadding);
    if (Sprite* bg = background_.Get()) bg->SetSize(box);
  }
  // Above the point, kept inside the design screen.
  const glm::vec2 half(Camera::kDesignWidth / 2.f, Camera::kDesignHeight / 2.f);
  // The position is the box's centre: a box 50 high is centred 65 above the point, which leaves a
  // gap of 40 below it.
  glm::vec2 at = world + glm::vec2(0.f, box.y * 0.5f + 40.f);
  // The limits shrink by half the box, so its edges and not just its centre stay on the screen.
  at = glm::clamp(at, -half + box * 0.5f, half - box * 0.5f);
  self.SetPosition({at.x, at.y, 0.f});
}

void Tooltip::Hide() {
  shown_.clear();
  GetGameObject().SetActive(false);
}

bool Tooltip::Showing() const { return GetGameObject().ActiveSelf(); }

Tooltip& Tooltip::Create(GameObject& parent) {
  GameObject& root = parent.AddChild("Tooltip");
  Panel& panel = root.AddComponent<Panel>();
  panel.SetDepth(10000);  // above every popup
  Tooltip& tooltip = root.AddComponent<Tooltip>();
  Sprite& bg = root.AddChild("spr_bg").AddComponent<Sprite>();
  bg.SetSpriteName("tooltip_bg");
  bg.SetColor({0.1f, 0.1f, 0.12f, 0.92f});
  Label& label = root.AddChild("lb_text").AddComponent<Label>();
  label.SetDepth(1);
  label.SetFontSize(22.f);
  label.SetOverflow(Label::Overflow::ResizeHeight);
  label.SetMaxWidth(420.f);
  label.SetAlignment(Label::Alignment::Center);
  tooltip.SetParts(&label, &bg);
  UISystem::Of(parent.GetEngine()).SetSharedTooltip(&tooltip);
  root.SetActive(false);
  return tooltip;
}

}  // namespace rk
