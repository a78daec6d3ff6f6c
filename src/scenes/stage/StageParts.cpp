/*
 * Adds named child objects under a parent and fits them with a sprite or a label, so the stage
 * builders share one way of placing things. The objects and components come back by reference for
 * further setup.
 */
#include "scenes/stage/StageParts.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace rusket::stage {

rk::GameObject& PlaceDesign(rk::GameObject& parent, std::string name, float x, float y) {
  rk::GameObject& o = parent.AddChild(std::move(name));
  const glm::vec2 p = rk::Camera::DesignToWorld({x, y});
  // World position, so the parent's own offset does not shift the child; PlaceLocal is the one
  // that follows the parent.
  o.SetPosition({p.x, p.y, 0.f});
  return o;
}

rk::GameObject& PlaceLocal(rk::GameObject& parent, std::string name, float x, float y) {
  rk::GameObject& o = parent.AddChild(std::move(name));
  o.SetLocalPosition({x, y, 0.f});
  return o;
}

rk::Sprite& AddSprite(rk::GameObject& object, std::string sprite, int depth, glm::vec2 size) {
  auto& s = object.AddComponent<rk::Sprite>();
  s.SetSpriteName(std::move(sprite));
  // Only the width is tested: {0, 50} also gets the natural size.
  if (size.x > 0.f)
    s.SetSize(size);
  else
    s.MakePixelPerfect();
  s.SetDepth(depth);
  return s;
}

rk::Label& AddLabel(rk::GameObject& object, std::string text, float fontSize, glm::vec4 color, int depth) {
  auto& l = object.AddComponent<rk::Label>();
  l.SetFontSize(fontSize);
  l.SetColor(color);
  l.SetText(std::move(text));
  l.SetDepth(depth);
  return l;
}

}  // namespace rusket::stage
