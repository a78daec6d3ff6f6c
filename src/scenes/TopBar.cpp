/*
 * Builds the row of buttons on the top bar and the notice marks on two of them. BuildTopButtons
 * creates the buttons in a loop and then stores them, with the marks, in the fields of TopUI.
 */
#include "scenes/TopBar.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "scenes/Widgets.h"
#include "shell/TopUI.h"

namespace rusket {

namespace {

constexpr glm::vec2 kButton{62.f, 66.f};
constexpr float kFirstX = 424.f;  // design x of the first button's centre
// Leaves 3 units between buttons 62 wide. The fifth is centred at 424 + 4 * 65 = 684 and ends at
// 715, just inside the 720 design width.
constexpr float kPitch = 65.f;
constexpr float kRowY = 50.f;

rk::Button& AddButton(rk::GameObject& top, const char* name, float x) {
  rk::GameObject& object = widgets::PlaceDesign(top, name, x, kRowY);
  widgets::AddSprite(object, name, 1, kButton);
  rk::Button& button = object.AddComponent<rk::Button>();
  button.SetArea(kButton);
  return button;
}

// The offset from the button's centre puts the mark in the upper right corner. It starts hidden,
// so it shows only once something activates it.
rk::GameObject& AddMark(rk::GameObject& button, const char* name) {
  rk::GameObject& mark = widgets::PlaceLocal(button, name, 24.f, 26.f);
  widgets::AddSprite(mark, "icon_notice", 3);
  mark.SetActive(false);
  return mark;
}

}  // namespace

void BuildTopButtons(TopUI& top) {
  rk::GameObject& bar = top.GetGameObject();
  // The order matters: the position in this array sets the place on the bar and the index used for
  // the fields below. Each name is also the button's sprite name.
  const std::array<const char*, 5> names = {"btn_album", "btn_mission", "btn_achievement", "btn_ranking",
                                            "btn_option"};
  std::array<rk::Button*, 5> buttons{};
  for (std::size_t i = 0; i < names.size(); ++i)
    buttons[i] = &AddButton(bar, names[i], kFirstX + kPitch * static_cast<float>(i));
  top.btn_album = buttons[0];
  top.btn_mission = buttons[1];
  top.btn_achievement = buttons[2];
  top.btn_ranking = buttons[3];
  top.btn_option = buttons[4];
  top.icon_albumtNotice = &AddMark(buttons[0]->GetGameObject(), "icon_albumtNotice");
  top.icon_achievementNotice = &AddMark(buttons[1]->GetGameObject(), "icon_achievementNotice");
}

}  // namespace rusket
