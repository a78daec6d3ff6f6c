#pragma once
// The builders' toolkit: objects placed in design pixels (720 x 1280, origin top-left, y down)
// or in local units, sprites and labels on them, and the child widgets the popups and overlays
// are made of (a wall that swallows touches, a label fitted to a box, a sprite button).

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace rk {
class Button;
class GameObject;
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace rk

namespace rusket::widgets {

/// A child at design position (x, y), converted to world units.
rk::GameObject& PlaceDesign(rk::GameObject& parent, std::string name, float x, float y);
/// A child at local position (x, y).
rk::GameObject& PlaceLocal(rk::GameObject& parent, std::string name, float x, float y);

/// A sprite on `object`; a zero size keeps the sprite's natural size.
rk::Sprite& AddSprite(rk::GameObject& object, std::string sprite, int depth, glm::vec2 size = {0.f, 0.f});
/// A label showing literal `text` on `object`.
rk::Label& AddLabel(rk::GameObject& object, std::string text, float fontSize, glm::vec4 color, int depth,
                    glm::vec2 pivot = {0.5f, 0.5f});
/// Keeps `label` on one line inside `size`, scaling it down when the text is wider (a balance
/// that grows without bound on a counter of fixed width).
rk::Label& FitOnOneLine(rk::Label& label, glm::vec2 size);

/// A full design-screen sprite child "wall" of `color` with a collider, so nothing under it is
/// touched.
void AddWall(rk::GameObject& parent, glm::vec4 color);
/// A popup's root child `name`: hidden until it is opened, a panel of its own at `depth`, and a
/// wall of `wall` under everything the popup adds.
rk::GameObject& AddPopupRoot(rk::GameObject& parent, std::string name, int depth,
                             glm::vec4 wall = {0.f, 0.f, 0.f, 0.6f});
/// A centred label child that shrinks its text into `size`; `key` is a text key (localised) or
/// literal text when the table lacks it, empty for none.
rk::Label& AddLabel(rk::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size, float fontSize,
                    std::string_view key, int depth);
/// A sprite child at local `at` (the rows' and popups' pictures); a zero size keeps the sprite's
/// natural size.
rk::Sprite& AddPicture(rk::GameObject& parent, const char* name, glm::vec2 at, const char* sprite,
                       glm::vec2 size, int depth);
/// The shrinking label child of AddLabel, in `color`.
rk::Label& AddText(rk::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size, float fontSize,
                   glm::vec4 color, int depth, std::string_view key = {});
/// AddText aligned to the start of a line (the right edge in a right-to-left language), its box
/// starting at `at` (a row's name and detail lines).
rk::Label& AddStartText(rk::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                        float fontSize, glm::vec4 color, int depth, std::string_view key = {});
/// How far above a button sprite's centre the middle of its face lies, for a button `height` tall.
float ButtonFaceLift(float height);
/// A button child drawn with `sprite`; a non-empty `key` adds a caption label "lb_text", centred
/// on the button's face.
rk::Button& AddButton(rk::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                      const char* sprite, std::string_view key, int depth);

/// A scrolling list child "scroll" at local `at`: a panel clipped to `view` at `depth` holding
/// the vertical grid "grid" of `row`-sized cells, its first row at the top of the view.
struct ScrollList {
  rk::Grid& grid;
  rk::ScrollView& view;
};
ScrollList AddScrollList(rk::GameObject& parent, glm::vec2 at, glm::vec2 view, glm::vec2 row, int depth);

}  // namespace rusket::widgets
