#pragma once
// What a widget implements so that tweens and animation clips can drive its look.

#include <string_view>

#include <glm/vec4.hpp>

namespace rk {

/// Colour and alpha (rgba, 0..1) of a widget: fades, colour tweens and alpha tracks use it.
class ColorTarget {
 public:
  virtual glm::vec4 GetTweenColor() const = 0;
  virtual void SetTweenColor(const glm::vec4& rgba) = 0;

 protected:
  ~ColorTarget() = default;
};

/// The sprite a widget shows, by catalogue name: sprite tracks of animation clips use it.
class SpriteTarget {
 public:
  virtual void SetAnimatedSprite(std::string_view spriteName) = 0;

 protected:
  ~SpriteTarget() = default;
};

}  // namespace rk
