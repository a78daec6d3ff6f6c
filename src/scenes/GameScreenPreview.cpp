#include "scenes/GameScreenPreview.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "scenes/Widgets.h"

namespace rusket {

namespace {

// A sprite on a new child at design position (x, y).
rk::Sprite& AddSprite(rk::GameObject& parent, std::string name, std::string sprite, float x, float y,
                      int depth, glm::vec2 size = {0.f, 0.f}) {
  return widgets::AddSprite(widgets::PlaceDesign(parent, std::move(name), x, y), std::move(sprite), depth,
                            size);
}

}  // namespace

void BuildStagePreview(rk::GameObject& stage) {
  stage.GetEngine().Frame().clearColor = {0.98f, 0.91f, 0.76f, 1.f};
  AddSprite(stage, "cat", "icon_cat", 660.f, 520.f, 5, {64.f, 64.f});
}

}  // namespace rusket
