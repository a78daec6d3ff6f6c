/*
 * Builds the lotto popup and binds it to PopupLotto. The fixed part (title, lucky number, price,
 * prize, multiplier) comes first, then the cards over their numbers, then the state panels. Small
 * helpers make the repeated pieces: captions, amount rows, animators that wait to be played and
 * panels that start inactive. The last step passes the parts to the component, with numbers and
 * cards stored under matching indices.
 */
#include "scenes/LottoPopup.h"

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "events/PopupLotto.h"
#include "scenes/Widgets.h"

namespace rusket {

namespace {

using widgets::AddSprite;
using widgets::PlaceLocal;

constexpr glm::vec4 kBrown{0.29f, 0.15f, 0.f, 1.f};
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kRed{0.85f, 0.16f, 0.1f, 1.f};
constexpr float kCardY = -110.f;
constexpr float kCardStep = 116.f;

// Registers the clip and makes it the default, but keeps it from starting by itself, so a number
// or card stays still until something plays it.
rk::Animator& AddClip(rk::GameObject& o, const char* clip) {
  auto& anim = o.AddComponent<rk::Animator>();
  anim.AddClip(clip);
  anim.SetDefaultClip(clip);
  anim.playAutomatically = false;
  return anim;
}

rk::Label& Caption(rk::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size, float font,
                   std::string_view key, glm::vec4 color = kBrown) {
  // Captions share depth 4, which the card stack below relies on: numbers must lie above the open
  // card at 3 and under the closed card at 5.
  rk::Label& label = widgets::AddLabel(parent, name, at, size, font, key, 4);
  label.SetColor(color);
  return label;
}

// A row "Price  (coin) 12,300" whose amount label is returned.
rk::Label& AmountRow(rk::GameObject& root, const char* name, const char* key, float y) {
  Caption(root, (std::string(name) + "_caption").c_str(), {-170.f, y}, {200.f, 44.f}, 30.f, key);
  AddSprite(PlaceLocal(root, std::string(name) + "_coin", -40.f, y), "icon_coin", 4, {44.f, 46.f});
  rk::Label& amount = Caption(root, name, {100.f, y}, {240.f, 48.f}, 36.f, {});
  // Caption places the label by its middle at first. The next lines move it to x = -10 and put the
  // pivot on the left edge, so the amount starts just right of the coin, whose edge is at -40 + 22
  // = -18, and longer amounts grow to the right.
  amount.SetAlignment(rk::Label::Alignment::Left);
  amount.GetGameObject().SetLocalPosition({-10.f, y, 0.f});
  amount.SetPivot({0.f, 0.5f});
  return amount;
}

rk::GameObject& StatePanel(rk::GameObject& root, const char* name) {
  // The panels share one spot under the cards, so two active at once would overlap. Starting
  // inactive means none shows until its state is chosen.
  rk::GameObject& panel = PlaceLocal(root, name, 0.f, -330.f);
  panel.SetActive(false);
  return panel;
}

}  // namespace

PopupLotto& BuildPopupLotto(rk::GameObject& parent, int depth) {
  rk::GameObject& root = widgets::AddPopupRoot(parent, "PopupLotto", depth);

  AddSprite(PlaceLocal(root, "spr_box", 0.f, 0.f), "popup_bg", 1, {660.f, 940.f});
  AddSprite(PlaceLocal(root, "spr_title", 0.f, 430.f), "popup_title", 2, {460.f, 88.f});
  Caption(root, "lb_title", {0.f, 430.f}, {400.f, 62.f}, 38.f, "Game_Lotto_Text1", kWhite);
  rk::Button& close = widgets::AddButton(root, "btn_close", {282.f, 410.f}, {68.f, 72.f}, "btn_close", {}, 3);
  Caption(root, "lb_detail", {0.f, 330.f}, {580.f, 70.f}, 28.f, "Game_Lotto_Text2");

  // The lucky number in its ball, and the multiplier beside it.
  Caption(root, "lb_luckyCaption", {-140.f, 250.f}, {260.f, 40.f}, 26.f, "UI_Lotto_Lucky");
  AddSprite(PlaceLocal(root, "spr_ball", -140.f, 170.f), "lotto_ball", 3, {132.f, 132.f});
  rk::Label& lucky = Caption(root, "lb_luckyNum", {-140.f, 170.f}, {100.f, 90.f}, 72.f, {}, kBrown);
  // The animator sits on the label's own object, so playing the clip leaves the ball behind it
  // alone.
  AddClip(lucky.GetGameObject(), "LottoNumber");
  rk::Label& multiplier = Caption(root, "lb_add", {140.f, 170.f}, {220.f, 100.f}, 84.f, {}, kRed);

  rk::Label& price = AmountRow(root, "lb_price", "Game_Lotto_Text3", 60.f);
  rk::Label& prize = AmountRow(root, "lb_rewardValue", "Game_Lotto_Text4", 8.f);

  // Both arrays are sized by PopupLotto::kCards, as is the loop, so their slots are all filled
  // before they are bound.
  std::array<rk::Label*, PopupLotto::kCards> numbers{};
  std::array<rk::Button*, PopupLotto::kCards> cards{};
  for (int i = 0; i < PopupLotto::kCards; ++i) {
    // Subtracting 2 centres a row of five: card 0 lands at -232, card 2 at 0 and card 4 at 232.
    // Another card count needs another offset here. The step of 116 leaves a gap of 12 between
    // cards 104 wide.
    const float x = (static_cast<float>(i) - 2.f) * kCardStep;
    const std::string n = std::to_string(i);
    AddSprite(PlaceLocal(root, "spr_open" + n, x, kCardY), "lotto_card_open", 3, {104.f, 142.f});
    rk::Label& number = Caption(root, ("lb_number" + n).c_str(), {x, kCardY}, {90.f, 90.f}, 64.f, {});
    AddClip(number.GetGameObject(), "LottoNumber");
    // The closed card has the same place and size as the open one and is drawn over the number,
    // hiding it until the card is moved or faded away.
    rk::Button& card =
        widgets::AddButton(root, ("card" + n).c_str(), {x, kCardY}, {104.f, 142.f}, "lotto_card", {}, 5);
    AddClip(card.GetGameObject(), "LottoCard");
    numbers[static_cast<std::size_t>(i)] = &number;
    cards[static_cast<std::size_t>(i)] = &card;
  }
  rk::Label& remain = Caption(root, "lb_remainCount", {0.f, -225.f}, {400.f, 44.f}, 30.f, {});

  rk::GameObject& goTry = StatePanel(root, "goTry");
  rk::Button& tryButton =
      widgets::AddButton(goTry, "btn_try", {0.f, 0.f}, {340.f, 110.f}, "btn_green", {}, 4);
  Caption(tryButton.GetGameObject(), "lb_text", {0.f, 22.f}, {300.f, 44.f}, 34.f, "UI_Lotto_Try", kWhite);
  // Coin and amount share the lower half of the button, under its caption. They are children of
  // the button, so they follow it and vanish with "goTry".
  AddSprite(PlaceLocal(tryButton.GetGameObject(), "spr_coin", -70.f, -22.f), "icon_coin_s", 5, {34.f, 36.f});
  rk::Label& tryValue =
      Caption(tryButton.GetGameObject(), "lb_tryValue", {20.f, -22.f}, {160.f, 36.f}, 28.f, {}, kWhite);

  rk::GameObject& goReTry = StatePanel(root, "goReTry");
  rk::Button& retry =
      widgets::AddButton(goReTry, "btn_retry", {0.f, 0.f}, {460.f, 110.f}, "btn_green", {}, 4);
  AddSprite(PlaceLocal(retry.GetGameObject(), "spr_video", -180.f, 0.f), "icon_video", 5, {56.f, 56.f});
  Caption(retry.GetGameObject(), "lb_text", {30.f, 0.f}, {360.f, 80.f}, 30.f, "UI_Lotto_Retry", kWhite);

  // Holds only a prompt: in this state the input comes from the card buttons, which belong to the
  // root and not to this panel.
  rk::GameObject& goPlay = StatePanel(root, "goPlay");
  Caption(goPlay, "lb_pick", {0.f, 0.f}, {560.f, 60.f}, 32.f, "UI_Lotto_Pick");

  // The won and lost panels bring their own close buttons, bound to separate fields from the
  // corner one, so the popup can tell the three apart.
  rk::GameObject& goSuccess = StatePanel(root, "goSuccess");
  Caption(goSuccess, "lb_win", {0.f, 40.f}, {560.f, 56.f}, 40.f, "UI_Lotto_Win", kRed);
  rk::Button& closeSuccess = widgets::AddButton(goSuccess, "btn_closeSuccess", {0.f, -50.f}, {260.f, 90.f},
                                                "btn_green", "UI_Close", 4);

  rk::GameObject& goFail = StatePanel(root, "goFail");
  Caption(goFail, "lb_lose", {0.f, 40.f}, {560.f, 56.f}, 36.f, "UI_Lotto_Lose");
  rk::Button& closeFail =
      widgets::AddButton(goFail, "btn_closeFail", {0.f, -50.f}, {260.f, 90.f}, "btn_grey", "UI_Close", 4);

  return root.AddComponent<PopupLotto>([&](PopupLotto& popup) {
    popup.btn_close = &close;
    popup.btn_closeSuccess = &closeSuccess;
    popup.btn_closeFail = &closeFail;
    popup.btn_try = &tryButton;
    popup.btn_retry = &retry;
    popup.lb_price = &price;
    popup.lb_tryValue = &tryValue;
    popup.lb_luckyNum = &lucky;
    popup.lb_rewardValue = &prize;
    popup.lb_add = &multiplier;
    popup.lb_remainCount = &remain;
    popup.goTry = &goTry;
    popup.goReTry = &goReTry;
    popup.goPlay = &goPlay;
    popup.goSuccess = &goSuccess;
    popup.goFail = &goFail;
    // Copies both lists with the same index, so buttonList[i] is the card lying on numberList[i].
    // Changing the order of one list alone would open a card over the wrong number.
    for (std::size_t i = 0; i < cards.size(); ++i) {
      popup.numberList[i] = numbers[i];
      popup.buttonList[i] = cards[i];
    }
  });
}

}  // namespace rusket
