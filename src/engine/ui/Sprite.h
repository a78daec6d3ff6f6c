#pragma once
// A widget that draws one sprite from the catalogue by name, optionally filled (horizontally,
// vertically or radially) and with a grey (desaturated) look.

#include <cstdint>
#include <string>

#include "engine/ui/Widget.h"

namespace rk {

class Sprite : public Widget, public SpriteTarget {
 public:
  /// For sprite tracks of animation clips.
  void SetAnimatedSprite(std::string_view name) override { SetSpriteName(std::string(name)); }
  enum class FillMode : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2, Radial = 3 };

  const std::string& SpriteName() const { return sprite_; }
  void SetSpriteName(std::string name) { sprite_ = std::move(name); }
  /// Sets the size to the sprite's natural size (the catalogue's, or the default when unknown).
  void MakePixelPerfect();

  FillMode GetFillMode() const { return fillMode_; }
  void SetFillMode(FillMode mode) { fillMode_ = mode; }
  /// 0..1; clamped.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  /// Grey draws the sprite desaturated (a locked or unaffordable look); bright is the normal look.
  bool Grey() const { return grey_; }
  void SetGrey(bool grey) { grey_ = grey; }

  void Fill(DrawList& out, const DrawState& state) override;

 private:
  std::string sprite_;
  FillMode fillMode_ = FillMode::None;
  float fillAmount_ = 1.f;
  bool grey_ = false;
};

}  // namespace rk
