/*
 * Builds the parts of the platform screens as children of a given object. Positions are local to
 * that parent, and the returned label or button lets the caller set up the rest, such as the click
 * handler.
 */
#include "platform/OverlayWidgets.h"

#include <string>

#include "core/Defines.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace rusket::overlay {

void AddWall(rk::GameObject& parent, glm::vec4 color) {
  rk::GameObject& wall = parent.AddChild("wall");
  rk::Sprite& dim = wall.AddComponent<rk::Sprite>();
  dim.SetSpriteName("popup_wall");
  dim.SetSize({rk::Camera::kDesignWidth, rk::Camera::kDesignHeight});
  dim.SetColor(color);
  // The collider is what stops touches; the sprite alone only dims.
  wall.AddComponent<rk::Collider>();
}

rk::Label& AddLabel(rk::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size, float fontSize,
                    std::string_view key, int depth) {
  rk::GameObject& o = parent.AddChild(name);
  o.SetLocalPosition({at.x, at.y, 0.f});
  rk::Label& label = o.AddComponent<rk::Label>();
  label.SetFontSize(fontSize);
  // A long translation is made smaller to stay inside the given size.
  label.SetOverflow(rk::Label::Overflow::Shrink);
  label.SetSize(size);
  label.SetAlignment(rk::Label::Alignment::Center);
  label.SetDepth(depth);
  if (!key.empty()) Defines::LocalizeLabel(&label, key);
  return label;
}

rk::Button& AddButton(rk::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                      const char* sprite, std::string_view key, int depth) {
  rk::GameObject& o = parent.AddChild(name);
  o.SetLocalPosition({at.x, at.y, 0.f});
  rk::Sprite& bg = o.AddComponent<rk::Sprite>();
  bg.SetSpriteName(sprite);
  bg.SetSize(size);
  bg.SetDepth(depth);
  // The caption box is smaller than the button, so 200 by 80 leaves 184 by 68 for text, and one
  // depth higher so the background does not cover it.
  if (!key.empty()) AddLabel(o, "lb_text", {0.f, 0.f}, size - glm::vec2{16.f, 12.f}, 28.f, key, depth + 1);
  return o.AddComponent<rk::Button>();
}

}  // namespace rusket::overlay
