/*
 * Builds the option, language, statistics and cloud save popups. Each builder starts with Frame,
 * which makes the root, box, title and close button, then adds its own controls and finally binds
 * them all to the popup's component. Switch supplies the toggle rows of the option popup, and
 * BuildStatisticRow is handed over as the row template of the statistics list. Positions are
 * measured from the centre of the box, so the frame's parts are derived from its size.
 */
#include "scenes/OptionPopups.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "options/PopupCloudSave.h"
#include "options/PopupLanguage.h"
#include "options/PopupOption.h"
#include "options/PopupStatistics.h"
#include "scenes/Widgets.h"

namespace rusket {

namespace {

using widgets::AddPicture;
using widgets::AddText;
using widgets::PlaceLocal;

constexpr glm::vec4 kBrown{0.29f, 0.15f, 0.f, 1.f};
constexpr glm::vec4 kMuted{0.45f, 0.35f, 0.25f, 1.f};
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};

/// The shared frame: a dark wall, the box, the title band with its caption and the close button.
rk::GameObject& Frame(rk::GameObject& parent, const char* name, int depth, glm::vec2 box, const char* title,
                      rk::Button** close) {
  // The root is the return value, so the close button goes out through `close`, which is written
  // without a check and must point to a real variable.
  rk::GameObject& root = widgets::AddPopupRoot(parent, name, depth);
  AddPicture(root, "spr_box", {0.f, 0.f}, "popup_bg", box, 1);
  // Title and close button keep 40 from the edges whatever the box size. A box of 620 by 1060 puts
  // them at y = 490 with the button at x = 270; the cloud popup's 600 by 480 gives y = 200 and x =
  // 260.
  const float top = box.y / 2.f - 40.f;
  AddPicture(root, "spr_title", {0.f, top}, "popup_title", {440.f, 84.f}, 2);
  widgets::AddLabel(root, "lb_title", {0.f, top}, {400.f, 64.f}, 38.f, title, 3);
  *close =
      &widgets::AddButton(root, "btn_close", {box.x / 2.f - 40.f, top}, {68.f, 72.f}, "btn_close", {}, 3);
  return root;
}

/// A switch row: its caption on the left, the toggle on the right.
rk::Toggle& Switch(rk::GameObject& root, const char* name, const char* labelName, const char* key, float y,
                   rk::Label** label) {
  // Covers x from -260 to 40, which ends well before the toggle's left edge at 170 - 60 = 110.
  rk::Label& caption = AddText(root, labelName, {-110.f, y}, {300.f, 56.f}, 34.f, kBrown, 3, key);
  caption.SetAlignment(rk::Label::Alignment::Left);
  *label = &caption;
  rk::GameObject& o = PlaceLocal(root, name, 170.f, y);
  // The off picture belongs to the toggle object and stays in place. The on picture is a child of
  // equal size one depth higher, so as the checkmark it covers the off picture completely when
  // shown.
  rk::Sprite& off = o.AddComponent<rk::Sprite>();
  off.SetSpriteName("toggle_off");
  off.SetSize({120.f, 60.f});
  off.SetDepth(3);
  rk::Sprite& on = AddPicture(o, "on", {0.f, 0.f}, "toggle_on", {120.f, 60.f}, 4);
  rk::Toggle& toggle = o.AddComponent<rk::Toggle>();
  // Needed for a plain on/off switch, which must be able to rest unchecked.
  toggle.SetCanBeNone(true);
  toggle.SetCheckmark(&on.GetGameObject());
  return toggle;
}

void BuildStatisticRow(rk::GameObject& row) {
  // Smaller than the 600 by 70 cell it is used in, so stacked rows keep 6 between them.
  AddPicture(row, "spr_bg", {0.f, 0.f}, "panel_light", {580.f, 64.f}, 0);
  // Name and value share the row's width from its two ends, so a right-to-left language puts the
  // name on the right and the value on the left.
  rk::Label& name = AddText(row, "lb_name", {0.f, 0.f}, {550.f, 44.f}, 26.f, kBrown, 1);
  name.SetAlignment(rk::Label::Alignment::Start);
  // Has the same box as the name, 550 wide, which stays 15 inside the plate at both ends. Only the
  // alignment keeps the two texts apart.
  rk::Label& value = AddText(row, "lb_value", {0.f, 0.f}, {550.f, 44.f}, 26.f, kMuted, 1);
  value.SetAlignment(rk::Label::Alignment::End);
  row.AddComponent<ListStatistics>([&](ListStatistics& item) {
    item.lb_name = &name;
    item.lb_value = &value;
  });
}

}  // namespace

PopupOption& BuildPopupOption(rk::GameObject& parent, int depth) {
  // These pointers are filled by Frame and Switch, which is why the binding at the end takes them
  // as they are and the references by address.
  rk::Button* close = nullptr;
  rk::GameObject& root = Frame(parent, "PopupOption", depth, {620.f, 1060.f}, "UI_Option_Title", &close);
  rk::Label* music = nullptr;
  rk::Label* sound = nullptr;
  rk::Label* notification = nullptr;
  rk::Toggle& musicToggle = Switch(root, "btn_music", "lb_music", "UI_Option_Music", 380.f, &music);
  rk::Toggle& soundToggle = Switch(root, "btn_sfx", "lb_sound", "UI_Option_Sound", 300.f, &sound);
  rk::Toggle& noteToggle =
      Switch(root, "btn_notification", "lb_notification", "UI_Option_Notification", 220.f, &notification);

  // Two columns of buttons under the switches.
  const auto button = [&root](const char* name, glm::vec2 at, const char* sprite,
                              const char* key) -> rk::Button& {
    // Shared size for the grid of buttons: columns at -140 and 140 leave 20 between buttons 260
    // wide, and rows 100 apart leave 16 between buttons 84 high.
    return widgets::AddButton(root, name, at, {260.f, 84.f}, sprite, key, 3);
  };
  rk::Button& language = button("btn_language", {-140.f, 110.f}, "btn_blue", "UI_Option_Language");
  rk::Button& statistics = button("btn_statistics", {140.f, 110.f}, "btn_blue", "UI_Option_Statistics");
  rk::Button& cloud = button("btn_cloud", {-140.f, 10.f}, "btn_green", "UI_Option_Cloud");
  rk::Button& contact = button("btn_contact", {140.f, 10.f}, "btn_green", "UI_Option_Contact");
  rk::Button& team = button("btn_team", {-140.f, -90.f}, "btn_orange", "UI_Option_Team");
  rk::Button& restore = button("btn_restore", {140.f, -90.f}, "btn_orange", "UI_Option_Restore");
  // Stands alone in the middle, 110 below the last pair, so it is set apart from the ordinary
  // buttons.
  rk::Button& reset = button("btn_reset", {0.f, -200.f}, "btn_red", "Base_Reset");
  // A second way to close, bound to its own field beside the corner button from Frame.
  rk::Button& close2 =
      widgets::AddButton(root, "btn_close2", {0.f, -330.f}, {300.f, 90.f}, "btn_grey", "UI_Close", 3);
  rk::Label& version = AddText(root, "lb_version", {0.f, -440.f}, {300.f, 36.f}, 24.f, kMuted, 3);

  return root.AddComponent<PopupOption>([&](PopupOption& p) {
    p.btn_close = close;
    p.btn_close2 = &close2;
    p.btn_music = &musicToggle;
    p.btn_sfx = &soundToggle;
    p.btn_notification = &noteToggle;
    p.btn_statistics = &statistics;
    p.btn_contact = &contact;
    p.btn_cloud = &cloud;
    p.btn_language = &language;
    p.btn_team = &team;
    p.btn_restore = &restore;
    p.btn_reset = &reset;
    p.lb_music = music;
    p.lb_sound = sound;
    p.lb_notification = notification;
    p.lb_version = &version;
  });
}

PopupLanguage& BuildPopupLanguage(rk::GameObject& parent, int depth) {
  rk::Button* close = nullptr;
  rk::GameObject& root = Frame(parent, "PopupLanguage", depth, {620.f, 1060.f}, "UI_Language_Title", &close);
  // Makes the backdrop clickable too. This relies on AddPopupRoot having made a child called
  // "wall"; the result of Find is used directly, so a renamed child would break this line.
  rk::Button& wall = root.Find("wall")->AddComponent<rk::Button>();
  // Sized from kChoices at compile time, so a new language gets its slot and button without a
  // change here.
  std::array<rk::Button*, PopupLanguage::kChoices.size()> buttons{};
  for (std::size_t i = 0; i < PopupLanguage::kChoices.size(); ++i) {
    const auto& choice = PopupLanguage::kChoices[i];
    // Even indices go left and odd ones right, and the integer division i / 2 gives both of a pair
    // the same row. Index 5 lands at x = 140, y = 380 - 104 * 2 = 172.
    const float x = i % 2 == 0 ? -140.f : 140.f;
    const float y = 380.f - 104.f * static_cast<float>(i / 2);
    // The captions are the languages' own names, literal in every language.
    rk::Button& b = widgets::AddButton(root, choice.button, {x, y}, {260.f, 84.f}, "btn_blue", {}, 3);
    AddText(b.GetGameObject(), "lb_text", {0.f, 0.f}, {236.f, 64.f}, 34.f, kWhite, 4).SetText(choice.caption);
    buttons[i] = &b;
  }
  return root.AddComponent<PopupLanguage>([&](PopupLanguage& p) {
    p.btn_wall = &wall;
    p.btn_close = close;
    // Slot i keeps the button made from kChoices[i], so a position in either list names the same
    // language.
    for (std::size_t i = 0; i < buttons.size(); ++i) p.buttons[i] = buttons[i];
  });
}

PopupStatistics& BuildPopupStatistics(rk::GameObject& parent, int depth) {
  rk::Button* close = nullptr;
  rk::GameObject& root =
      Frame(parent, "PopupStatistics", depth, {660.f, 1120.f}, "UI_Statistics_Title", &close);
  // The view runs from y = 430 down to -510, clear of the title band above and 50 short of the
  // box's lower edge. It shows a little over 13 rows of 70.
  constexpr glm::vec2 kView{600.f, 940.f};
  constexpr glm::vec2 kRow{600.f, 70.f};
  const widgets::ScrollList list = widgets::AddScrollList(root, {0.f, -40.f}, kView, kRow, depth + 1);
  return root.AddComponent<PopupStatistics>([&](PopupStatistics& p) {
    p.btn_close = close;
    p.grid = &list.grid;
    p.scrollView = &list.view;
    // Only the recipe is stored: no row exists yet when the builder returns.
    p.rowTemplate = rk::Prefab{"statistic", &BuildStatisticRow};
  });
}

PopupCloudSave& BuildPopupCloudSave(rk::GameObject& parent, int depth) {
  rk::Button* close = nullptr;
  rk::GameObject& root = Frame(parent, "PopupCloudSave", depth, {600.f, 480.f}, "UI_Option_Cloud", &close);
  // The same clickable backdrop as in the language popup, with the same need for a child called
  // "wall".
  rk::Button& wall = root.Find("wall")->AddComponent<rk::Button>();
  rk::Label& last = AddText(root, "lb_lastUpdate", {0.f, 60.f}, {520.f, 110.f}, 30.f, kBrown, 3);
  // Save and load mirror each other about the centre. At 230 wide they end at -15 and start at 15,
  // which leaves 30 between them.
  rk::Button& save =
      widgets::AddButton(root, "btn_save", {-130.f, -110.f}, {230.f, 90.f}, "btn_green", "UI_Cloud_Save", 3);
  rk::Button& load =
      widgets::AddButton(root, "btn_load", {130.f, -110.f}, {230.f, 90.f}, "btn_blue", "UI_Cloud_Load", 3);
  // Lies 80 below the pair and is only 60 high: its top at -160 just clears their lower edge at
  // -155, and its foot at -220 stays inside the box, which ends at -240.
  rk::Button& list = widgets::AddButton(root, "btn_list", {0.f, -190.f}, {230.f, 60.f}, "btn_grey", {}, 3);
  return root.AddComponent<PopupCloudSave>([&](PopupCloudSave& p) {
    p.btn_wall = &wall;
    p.btn_close = close;
    p.btn_list = &list;
    p.btn_save = &save;
    p.btn_load = &load;
    p.lb_lastUpdate = &last;
  });
}

}  // namespace rusket
