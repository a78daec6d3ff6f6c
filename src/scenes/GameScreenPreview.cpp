/*
 * Places fixed sprites and labels for the stage, the list, the tab bar and the top buttons; every
 * text, gauge level and selected tab is a literal, and nothing here updates them afterwards.
 * Positions are design coordinates, which the two local helpers pass through the shared stage
 * helpers, each element on a child of its own. Depths decide what covers what. The scene builder
 * later looks up two of the top elements by child name, so those names are part of the contract.
 */
#include "scenes/GameScreenPreview.h"

#include <array>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "scenes/stage/StageParts.h"

namespace rusket {

namespace {

// A sprite or a label on a new child at design position (x, y).
rk::Sprite& AddSprite(rk::GameObject& parent, std::string name, std::string sprite, float x, float y,
                      int depth, glm::vec2 size = {0.f, 0.f}) {
  return stage::AddSprite(stage::PlaceDesign(parent, std::move(name), x, y), std::move(sprite), depth, size);
}

// The default pivot puts x at the text's left edge and y at its middle, so names of different
// lengths line up; pass {0.5, 0.5} to centre a text on its point.
rk::Label& AddLabel(rk::GameObject& parent, std::string name, std::string text, float x, float y, float size,
                    glm::vec4 color, int depth, glm::vec2 pivot = {0.f, 0.5f}) {
  rk::Label& l =
      stage::AddLabel(stage::PlaceDesign(parent, std::move(name), x, y), std::move(text), size, color, depth);
  l.SetPivot(pivot);
  return l;
}

constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kBrown{0.31f, 0.18f, 0.09f, 1.f};
constexpr glm::vec4 kGold{1.f, 0.86f, 0.35f, 1.f};

}  // namespace

void BuildStagePreview(rk::GameObject& stage) {
  stage.GetEngine().Frame().clearColor = {0.98f, 0.91f, 0.76f, 1.f};
  // Centred at y 390 with height 580, the field covers 100 to 680 and ends where the list's clip
  // begins; the clear colour set above shows wherever nothing is drawn.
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

void BuildBottomPreview(rk::GameObject& root, rk::GameObject& anchor) {
  // List panel: a few rows, with names in several scripts.
  rk::GameObject& list = root.AddChild("List");
  auto& listPanel = list.AddComponent<rk::Panel>();
  listPanel.SetDepth(5);
  // The band ends at 1170, the top edge of the tab bar (centre 1225, height 110). The fourth row,
  // centred at 1180, spans 1115 to 1245, so only its top 55 units show.
  listPanel.SetClip({720.f, 490.f}, rk::Camera::DesignToWorld({360.f, 925.f}));  // the band 680-1170
  const std::array<std::pair<const char*, const char*>, 4> rows = {
      {{"pic_staff002", "Bruno  Lv.12"},
       {"pic_staff005", "여우 마법사  Lv.7"},
       {"pic_staff010", "うさぎ店長  Lv.3"},
       {"pic_staff011", "Пингвин · 企鹅 · เพนกวิน"}}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const float y = 760.f + 140.f * static_cast<float>(i);
    const std::string row = "ListItemAlly" + std::to_string(i + 1);
    // All parts of a row are siblings under the list, not children of the row, so the name prefix
    // is what tells them apart and moving the background alone leaves the rest behind.
    AddSprite(list, row, "img_list_bg01", 360.f, y, 0, {690.f, 130.f});
    AddSprite(list, row + "_icon", rows[i].first, 80.f, y - 4.f, 1);
    AddLabel(list, row + "_name", rows[i].second, 146.f, y - 28.f, 28.f, kBrown, 1);
    AddLabel(list, row + "_power", "+ 1,200 / 5s", 146.f, y + 14.f, 22.f, {0.45f, 0.3f, 0.15f, 1.f}, 1);
    AddSprite(list, row + "_slider_bg", "gauge_bg", 300.f, y + 44.f, 1, {300.f, 20.f});
    auto& bar = AddSprite(list, row + "_slider", "gauge_payout", 300.f, y + 44.f, 2, {300.f, 20.f});
    bar.SetFillMode(rk::Sprite::FillMode::Horizontal);
    // Gives 0.25, 0.45, 0.65 and 0.85; a fifth row would pass 1.
    bar.SetFillAmount(0.25f + 0.2f * static_cast<float>(i));
    AddSprite(list, row + "_btn_levelup", i == 3 ? "btn_grey" : "btn_green", 590.f, y, 1, {170.f, 84.f});
    AddSprite(list, row + "_icon_cost", "icon_coin_s", 530.f, y + 6.f, 2, {32.f, 32.f});
    AddLabel(list, row + "_lb_levelUpCost", i == 3 ? "مستوى 3" : "12,500", 552.f, y + 4.f, 24.f, kWhite, 2);
    AddLabel(list, row + "_lb_levelUpText", i == 3 ? "Kilitli" : "LEVEL UP", 590.f, y - 22.f, 18.f, kWhite, 2,
             {0.5f, 0.5f});
  }

  // Tab bar.
  rk::GameObject& bottom = anchor.AddChild("BotUI");
  bottom.AddComponent<rk::Panel>().SetDepth(10);
  AddSprite(bottom, "bg", "ui_tabbar", 360.f, 1225.f, 0, {720.f, 110.f});
  const std::array<const char*, 6> tabs = {"tab_skill", "tab_ally",  "tab_costume",
                                           "tab_build", "tab_field", "tab_store"};
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const float x = 60.f + 120.f * static_cast<float>(i);
    // Index 1 is the ally tab, matching the ally rows in the list.
    AddSprite(bottom, std::string(tabs[i]) + "_bg", i == 1 ? "ui_tab_on" : "ui_tab", x, 1225.f, 1,
              {114.f, 98.f});
    AddSprite(bottom, tabs[i], tabs[i], x, 1220.f, 2, {56.f, 56.f});
  }
  AddSprite(bottom, "icon_notice", "icon_notice", 160.f, 1184.f, 3);
}

void BuildTopButtonsPreview(rk::GameObject& top) {
  // These strings serve as both sprite and child names. The scene finds "btn_mission" under this
  // parent to attach its click handler, so this must run first, and a renamed child would leave
  // the button dead.
  const std::array<const char*, 4> buttons = {"btn_album", "btn_mission", "btn_achievement", "btn_option"};
  for (std::size_t i = 0; i < buttons.size(); ++i)
    AddSprite(top, buttons[i], buttons[i], 444.f + 78.f * static_cast<float>(i), 48.f, 1, {70.f, 74.f});
  AddSprite(top, "icon_achievementNotice", "icon_notice", 550.f, 20.f, 3);  // on the missions button
}

}  // namespace rusket
