/*
 * Implements the small builders that the scene code composes its screens from. The Place functions
 * create a child object and position it, the Add functions put a sprite, label, button or panel on
 * an object or on a new child, and the larger ones are made from the smaller: AddStartText refines
 * AddText, which colours the label made by AddLabel. They return references to what they created,
 * so callers can go on adjusting it.
 */
#include "scenes/Widgets.h"

#include <algorithm>

#include "core/Defines.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

namespace rusket::widgets {

// Sets the world position, so the result does not depend on where the parent stands, unlike
// PlaceLocal, which counts from the parent.
rk::GameObject& PlaceDesign(rk::GameObject& parent, std::string name, float x, float y) {
  rk::GameObject& o = parent.AddChild(std::move(name));
  const glm::vec2 p = rk::Camera::DesignToWorld({x, y});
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
  // Only the width decides: above zero the given size is used, otherwise the sprite takes its
  // natural size. The name has to be set before this, since the natural size comes from the named
  // sprite.
  if (size.x > 0.f)
    s.SetSize(size);
  else
    s.MakePixelPerfect();
  s.SetDepth(depth);
  return s;
}

rk::Label& AddLabel(rk::GameObject& object, std::string text, float fontSize, glm::vec4 color, int depth,
                    glm::vec2 pivot) {
  auto& l = object.AddComponent<rk::Label>();
  l.SetFontSize(fontSize);
  l.SetColor(color);
  l.SetPivot(pivot);
  l.SetText(std::move(text));
  l.SetDepth(depth);
  return l;
}

rk::Label& FitOnOneLine(rk::Label& label, glm::vec2 size) {
  label.SetOverflow(rk::Label::Overflow::Shrink);
  // Without wrapping, a wide text cannot spill onto a second line, so shrinking is what makes it
  // fit.
  label.SetWrap(false);
  label.SetSize(size);
  return label;
}

void AddWall(rk::GameObject& parent, glm::vec4 color) {
  rk::GameObject& wall = parent.AddChild("wall");
  rk::Sprite& dim = wall.AddComponent<rk::Sprite>();
  dim.SetSpriteName("popup_wall");
  dim.SetSize({rk::Camera::kDesignWidth, rk::Camera::kDesignHeight});
  dim.SetColor(color);
  wall.AddComponent<rk::Collider>();
}

rk::GameObject& AddPopupRoot(rk::GameObject& parent, std::string name, int depth, glm::vec4 wall) {
  rk::GameObject& root = parent.AddChild(std::move(name));
  // Switched off before anything is added, so a half-built popup never shows. Callers go on adding
  // their widgets to the hidden root.
  root.SetActive(false);
  root.AddComponent<rk::Panel>().SetDepth(depth);
  AddWall(root, wall);
  return root;
}

rk::Label& AddLabel(rk::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size, float fontSize,
                    std::string_view key, int depth) {
  rk::GameObject& o = parent.AddChild(name);
  o.SetLocalPosition({at.x, at.y, 0.f});
  rk::Label& label = o.AddComponent<rk::Label>();
  label.SetFontSize(fontSize);
  label.SetOverflow(rk::Label::Overflow::Shrink);
  label.SetSize(size);
  label.SetAlignment(rk::Label::Alignment::Center);
  label.SetDepth(depth);
  // With an empty key the label gets no text here, and the caller has to fill it in.
  if (!key.empty()) Defines::LocalizeLabel(&label, key);
  return label;
}

rk::Sprite& AddPicture(rk::GameObject& parent, const char* name, glm::vec2 at, const char* sprite,
                       glm::vec2 size, int depth) {
  return AddSprite(PlaceLocal(parent, name, at.x, at.y), sprite, depth, size);
}

rk::Label& AddText(rk::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size, float fontSize,
                   glm::vec4 color, int depth, std::string_view key) {
  rk::Label& l = AddLabel(parent, name, at, size, fontSize, key, depth);
  l.SetColor(color);
  return l;
}

rk::Label& AddStartText(rk::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                        float fontSize, glm::vec4 color, int depth, std::string_view key) {
  rk::Label& l = AddText(parent, name, at, size, fontSize, color, depth, key);
  l.SetAlignment(rk::Label::Alignment::Start);
  // Moves the pivot to the middle of the left edge, so the box grows rightwards from the position:
  // at x -224 with width 220 it covers -224 to -4. AddText alone would centre it there.
  l.SetPivot({0.f, 0.5f});
  return l;
}

// The button sprites keep their lip and drop shadow in the bottom 12 of their 84 pixels, inside
// a 30-pixel slice drawn whole from 60 pixels up; a caption centred on the whole sprite would sit
// low on the face, touching its lower edge on the shorter buttons.
float ButtonFaceLift(float height) { return 6.f * std::min(1.f, std::max(height, 0.f) / 60.f); }

rk::Button& AddButton(rk::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                      const char* sprite, std::string_view key, int depth) {
  rk::GameObject& o = parent.AddChild(name);
  o.SetLocalPosition({at.x, at.y, 0.f});
  rk::Sprite& bg = o.AddComponent<rk::Sprite>();
  bg.SetSpriteName(sprite);
  bg.SetSize(size);
  bg.SetDepth(depth);
  if (!key.empty()) {
    const float lift = ButtonFaceLift(size.y);
    // The caption's height gives up twice the lift, so its top stays 1 unit below the button's top
    // at any height. For a height of 100 the lift is 6 and the box is 86 tall, from -37 to 49; for
    // 30 they are 3 and 22, from -8 to 14.
    AddLabel(o, "lb_text", {0.f, lift}, size - glm::vec2{16.f, 2.f + 2.f * lift}, 28.f, key, depth + 1);
  }
  return o.AddComponent<rk::Button>();
}

ScrollList AddScrollList(rk::GameObject& parent, glm::vec2 at, glm::vec2 view, glm::vec2 row, int depth) {
  rk::GameObject& scroll = PlaceLocal(parent, "scroll", at.x, at.y);
  rk::Panel& clip = scroll.AddComponent<rk::Panel>();
  clip.SetDepth(depth);
  clip.SetClip(view);
  // Half a row below the view's top edge, because this is the centre of the first cell: with a
  // view 500 tall and rows of 100 it is 200, and that cell covers 150 to 250.
  rk::GameObject& content = PlaceLocal(scroll, "grid", 0.f, view.y / 2.f - row.y / 2.f);
  rk::Grid& grid = content.AddComponent<rk::Grid>();
  grid.SetCell(row);
  grid.SetArrangement(rk::Grid::Arrangement::Vertical);
  rk::ScrollView& scrollView = scroll.AddComponent<rk::ScrollView>();
  scrollView.SetContent(&content);
  return {grid, scrollView};
}

}  // namespace rusket::widgets
