#pragma once
// Small helpers shared by the stage builders: objects placed in design pixels (720 x 1280,
// origin top-left, y down) or in local units, with a sprite or a label.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace rk {
class GameObject;
class Label;
class Sprite;
}  // namespace rk

namespace rusket::stage {

/// A child at design position (x, y), converted to world units.
rk::GameObject& PlaceDesign(rk::GameObject& parent, std::string name, float x, float y);
/// A child at local position (x, y).
rk::GameObject& PlaceLocal(rk::GameObject& parent, std::string name, float x, float y);
/// A sprite on `object`; a zero size keeps the sprite's natural size.
rk::Sprite& AddSprite(rk::GameObject& object, std::string sprite, int depth, glm::vec2 size = {0.f, 0.f});
rk::Label& AddLabel(rk::GameObject& object, std::string text, float fontSize, glm::vec4 color, int depth);

}  // namespace rusket::stage
