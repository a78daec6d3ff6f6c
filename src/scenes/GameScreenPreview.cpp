#include "scenes/GameScreenPreview.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "scenes/Widgets.h"

namespace rusket {

namespace {

// A sprite or a label on a new child at design position (x, y).
rk::Sprite& AddSprite(rk::GameObject& parent, std::string name, std::string sprite, float x, float y,
                      int depth, glm::vec2 size = {0.f, 0.f}) {
  return widgets::AddSprite(widgets::PlaceDesign(parent, std::move(name), x, y), std::move(sprite), depth,
                            size);
}

rk::Label& AddLabel(rk::GameObject& parent, std::string name, std::string text, float x, float y, float size,
                    glm::vec4 color, int depth, glm::vec2 pivot = {0.f, 0.5f}) {
  rk::Label& l = widgets::AddLabel(widgets::PlaceDesign(parent, std::move(name), x, y), std::move(text), size,
                                   color, depth);
  l.SetPivot(pivot);
  return l;
}

constexpr glm::vec4 kBrown{0.31f, 0.18f, 0.09f, 1.f};

}  // namespace

void BuildStagePreview(rk::GameObject& stage) {
  stage.GetEngine().Frame().clearColor = {0.98f, 0.91f, 0.76f, 1.f};
  AddSprite(stage, "tex_field", "Field/bg_001", 360.f, 390.f, 0, {720.f, 580.f});
  const std::array<const char*, 5> allies = {"character_staff_002", "character_staff_005",
                                             "character_staff_010", "character_staff_015",
                                             "character_staff_011"};
  for (std::size_t i = 0; i < allies.size(); ++i)
    AddSprite(stage, "CharAlly" + std::to_string(i), allies[i], 150.f + 105.f * static_cast<float>(i), 500.f,
              4);
  AddSprite(stage, "CharHero", "character_hero", 80.f, 492.f, 5);
  AddSprite(stage, "bubble", "bubble", 190.f, 420.f, 6, {200.f, 64.f});
  AddLabel(stage, "lb_talk", "Let's go!", 190.f, 418.f, 24.f, kBrown, 7, {0.5f, 0.5f});
  AddSprite(stage, "cat", "icon_cat", 660.f, 520.f, 5, {64.f, 64.f});
}

}  // namespace rusket
