#pragma once
// The main camera: maps the 720 x 1280 design screen onto the real screen.
//
// World units are design pixels with the origin at the screen's centre and y pointing up.
// Screen coordinates are real pixels from the bottom-left corner with y up. The design screen
// is fitted inside the real one (letterboxed) and centred.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace rk {

class Camera {
 public:
  static constexpr float kDesignWidth = 720.f;
  static constexpr float kDesignHeight = 1280.f;

  void SetScreenSize(glm::vec2 pixels);
  glm::vec2 ScreenSize() const { return screen_; }
  /// Real pixels per design pixel.
  float Scale() const { return scale_; }

  glm::vec3 WorldToScreen(glm::vec3 world) const;
  glm::vec3 ScreenToWorld(glm::vec3 screen) const;

  /// Top-left based design coordinates (y down, as layout bands are given) to world.
  static glm::vec2 DesignToWorld(glm::vec2 design) {
    return {design.x - kDesignWidth / 2.f, kDesignHeight / 2.f - design.y};
  }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

 private:
  glm::vec2 screen_{kDesignWidth, kDesignHeight};
  float scale_ = 1.f;
  bool enabled_ = true;
};

}  // namespace rk
