#pragma once
// Small builders for the platform screens drawn with the UI toolkit: a dimming wall that
// swallows touches, a label, and a sprite button with an optional caption.

#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace rk {
class Button;
class GameObject;
class Label;
}  // namespace rk

namespace rusket::overlay {

/// A full design-screen sprite of `color` with a collider, so nothing under it is touched.
void AddWall(rk::GameObject& parent, glm::vec4 color);
/// A label child; `key` is a text key (localised) or literal text when the table lacks it.
rk::Label& AddLabel(rk::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size, float fontSize,
                    std::string_view key, int depth);
/// A button child drawn with `sprite`; a non-empty `key` adds a caption label "lb_text".
rk::Button& AddButton(rk::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                      const char* sprite, std::string_view key, int depth);

}  // namespace rusket::overlay
