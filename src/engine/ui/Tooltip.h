#pragma once
// The one shared tooltip: a label on a background, shown near the pointer. Whoever builds the
// UI root creates it once and hands it to UISystem::SetSharedTooltip; tooltip sources show
// and hide it from their OnTooltip.

#include <string>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace rk {

class Label;
class Sprite;

class Tooltip : public Component {
 public:
  static constexpr float kPadding = 12.f;

  /// Parts of the tooltip (children of its object).
  void SetParts(Label* text, Sprite* background);
  /// Shows `text` just above the world point (kept on the design screen).
  void Show(std::string text, glm::vec2 world);
  void Hide();
  bool Showing() const;
  const std::string& ShownText() const { return shown_; }

  /// Builds a tooltip object (background and label) under `parent` and registers it as the shared one.
  static Tooltip& Create(GameObject& parent);

 private:
  Weak<Label> label_;
  Weak<Sprite> background_;
  std::string shown_;
};

}  // namespace rk
