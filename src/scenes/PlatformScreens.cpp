// The trees of the desktop's stand-ins for the device's own screens (LocalScreens).

#include <algorithm>
#include <string>
#include <vector>

#include "core/Defines.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/AdOverlay.h"
#include "platform/GameServiceScreen.h"
#include "platform/LocalAds.h"
#include "platform/LocalScreens.h"
#include "platform/StoreSheet.h"
#include "scenes/PlatformServices.h"
#include "scenes/Widgets.h"

namespace rusket {

namespace {

// ---- the full-screen ad
constexpr glm::vec4 kAdBackdrop{0.06f, 0.07f, 0.13f, 1.f};
constexpr glm::vec4 kAdGold{1.f, 0.82f, 0.25f, 1.f};
constexpr glm::vec4 kAdSoft{1.f, 1.f, 1.f, 0.14f};
constexpr glm::vec4 kAdMessage{1.f, 0.93f, 0.75f, 1.f};
// The track, the gold ring, the seconds and the check mark all take this height, so they stay
// concentric when it changes.
constexpr float kAdRingY = -250.f;
constexpr float kAdRingSize = 210.f;
// Width of the bar's background. The fill is 552 x 18 inside 560 x 26, which leaves a rim of 4 on
// each side.
constexpr float kAdBarWidth = 560.f;

// A sprite child of `size` at local `at`.
rk::Sprite& Child(rk::GameObject& parent, const char* name, const char* sprite, glm::vec2 at, glm::vec2 size,
                  int depth) {
  return widgets::AddSprite(widgets::PlaceLocal(parent, name, at.x, at.y), sprite, depth, size);
}

// Builds the whole ad screen under `root` and returns pointers to the six parts the overlay works
// with. The objects belong to the tree, so the pointers last no longer than `root` does. `kind`
// affects nothing but the message.
AdOverlay::Parts BuildAdOverlay(rk::GameObject& root, AdOverlay::Kind kind) {
  widgets::AddWall(root, {0.f, 0.f, 0.f, 1.f});
  // An ad hides the game: an opaque night-blue screen under the creative.
  rk::Sprite& backdrop =
      Child(root, "spr_backdrop", "", {0.f, 0.f}, {rk::Camera::kDesignWidth, rk::Camera::kDesignHeight}, 0);
  backdrop.SetColor(kAdBackdrop);

  // The "Ad" badge top left, the close button top right.
  Child(root, "spr_badge", "ui_counter", {-200.f, 575.f}, {260.f, 60.f}, 1);
  widgets::AddLabel(root, "lb_title", {-200.f, 575.f}, {230.f, 44.f}, 28.f, "UI_Ad_Title", 2);
  rk::Button& close = widgets::AddButton(root, "btn_close", {292.f, 575.f}, {76.f, 80.f}, "btn_close", {}, 3);

  // The placeholder creative: a framed picture with the game's name under it.
  Child(root, "spr_frame", "panel_light", {0.f, 235.f}, {652.f, 432.f}, 1);
  Child(root, "spr_art", "ad_art", {0.f, 235.f}, {620.f, 400.f}, 2);
  widgets::AddLabel(root, "lb_name", {0.f, -20.f}, {600.f, 70.f}, 52.f, "Title_Title", 2);

  // The countdown: a ring that drains around the seconds left, and a bar that fills.
  rk::Sprite& track = Child(root, "spr_track", "loading", {0.f, kAdRingY}, {kAdRingSize, kAdRingSize}, 1);
  // Same sprite, place and size as the ring, but almost transparent and one depth lower, so the
  // part of the circle the ring has given up still shows faintly.
  track.SetColor(kAdSoft);
  rk::Sprite& ring = Child(root, "spr_ring", "loading", {0.f, kAdRingY}, {kAdRingSize, kAdRingSize}, 2);
  ring.SetColor(kAdGold);
  ring.SetFillMode(rk::Sprite::FillMode::Radial);
  rk::Label& count = widgets::AddLabel(root, "lb_count", {0.f, kAdRingY}, {150.f, 110.f}, 88.f, {}, 3);
  // Shares its centre and depth 3 with the seconds, so it starts switched off; showing both at
  // once would draw one over the other.
  rk::Sprite& done = Child(root, "spr_done", "icon_check", {0.f, kAdRingY}, {110.f, 110.f}, 3);
  done.GetGameObject().SetActive(false);
  // A rewarded video gets the reward text and any other kind the waiting text, so a new kind with
  // its own words needs a case here.
  rk::Label& message =
      widgets::AddLabel(root, "lb_message", {0.f, -420.f}, {640.f, 56.f}, 32.f,
                        kind == AdOverlay::Kind::RewardedVideo ? "UI_Ad_Reward" : "UI_Ad_Wait", 2);
  message.SetColor(kAdMessage);
  Child(root, "spr_bar", "gauge_bg", {0.f, -510.f}, {kAdBarWidth, 26.f}, 1);
  rk::Sprite& progress =
      Child(root, "spr_progress", "gauge_payout", {0.f, -510.f}, {kAdBarWidth - 8.f, 18.f}, 2);
  progress.SetFillMode(rk::Sprite::FillMode::Horizontal);

  // Filled by position, in the field order of AdOverlay::Parts. `ring`, `done` and `progress`
  // share one type, so a swap would compile and drive the wrong sprite.
  return {&count, &message, &ring, &done, &progress, &close};
}

// ---- the game service's lists
constexpr float kListRowHeight = 48.f;
// The centre of the first row, not its upper edge.
constexpr float kListTop = 420.f;
constexpr float kListBottom = -540.f;
constexpr float kListRowWidth = 580.f;
constexpr glm::vec4 kListText{0.31f, 0.18f, 0.09f, 1.f};
constexpr glm::vec4 kListReached{0.18f, 0.49f, 0.16f, 1.f};
constexpr glm::vec4 kListOpen{0.55f, 0.48f, 0.42f, 1.f};
constexpr glm::vec4 kListStripe{0.48f, 0.29f, 0.16f, 0.08f};

// Writes the list once from `rows` and returns the close button for the caller to wire. The labels
// are not tied to the vector, so later changes to it do not reach the screen. An empty vector
// gives the box and the title with no rows.
rk::Button& BuildGameServiceScreen(rk::GameObject& root, const std::string& titleKey,
                                   const std::vector<GameServiceScreen::Row>& rows) {
  widgets::AddWall(root, {0.f, 0.f, 0.f, 0.7f});
  rk::Sprite& box = root.AddChild("spr_box").AddComponent<rk::Sprite>();
  box.SetSpriteName("popup_bg");
  box.SetSize({640.f, 1140.f});
  box.SetDepth(1);
  rk::GameObject& banner = root.AddChild("spr_title");
  banner.SetLocalPosition({0.f, 540.f, 0.f});
  rk::Sprite& ribbon = banner.AddComponent<rk::Sprite>();
  ribbon.SetSpriteName("popup_title");
  ribbon.SetSize({440.f, 84.f});
  ribbon.SetDepth(2);
  widgets::AddLabel(root, "lb_title", {0.f, 542.f}, {380.f, 60.f}, 38.f, titleKey, 3);

  rk::GameObject& list = root.AddChild("rows");
  // Rows that do not fit the box are left out rather than drawn over its edge.
  const std::size_t fit = static_cast<std::size_t>((kListTop - kListBottom) / kListRowHeight);
  // The span is 420 + 540 = 960, so 20 rows of 48 fit. With 25 rows the loop ends after index 19,
  // placed at 420 - 48 * 19 = -492, and the last five are dropped silently.
  for (std::size_t i = 0; i < std::min(rows.size(), fit); ++i) {
    const GameServiceScreen::Row& r = rows[i];
    rk::GameObject& row = list.AddChild("row_" + std::to_string(i));
    row.SetLocalPosition({0.f, kListTop - kListRowHeight * static_cast<float>(i), 0.f});
    if (i % 2 == 0) {
      rk::Sprite& stripe = row.AddChild("spr_stripe").AddComponent<rk::Sprite>();
      stripe.SetSize({kListRowWidth, kListRowHeight - 4.f});
      stripe.SetColor(kListStripe);
      stripe.SetDepth(2);
    }
    // An empty icon name skips the sprite, but the name label keeps its place, so the text column
    // lines up across rows with and without an icon.
    if (!r.icon.empty()) {
      rk::GameObject& icon = row.AddChild("spr_icon");
      icon.SetLocalPosition({-kListRowWidth / 2.f + 26.f, 0.f, 0.f});
      rk::Sprite& s = icon.AddComponent<rk::Sprite>();
      s.SetSpriteName(r.icon);
      s.SetSize({34.f, 34.f});
      s.SetDepth(3);
    }
    rk::Label& name = widgets::AddLabel(row, "lb_name", {-40.f, 0.f}, {380.f, 40.f}, 26.f, r.titleKey, 3);
    name.SetAlignment(rk::Label::Alignment::Left);
    name.SetColor(kListText);
    rk::Label& value = widgets::AddLabel(row, "lb_value", {200.f, 0.f}, {160.f, 40.f}, 26.f, {}, 3);
    value.SetAlignment(rk::Label::Alignment::Right);
    value.SetColor(r.reached ? kListReached : kListOpen);
    Defines::LocalizeLabel(&value, r.value);
  }
  rk::Button& close = widgets::AddButton(root, "btn_close", {288.f, 548.f}, {68.f, 72.f}, "btn_close", {}, 4);
  return close;
}

// ---- the banner strip
void BuildBanner(rk::GameObject& root) {
  // Both parts sit on the root's own origin, so the strip appears wherever `root` is placed.
  // Unlike the other three screens it adds no wall, and the game stays in view around it.
  rk::Sprite& strip = root.AddChild("spr_banner").AddComponent<rk::Sprite>();
  strip.SetSpriteName("panel_dark");
  strip.SetSize({rk::Camera::kDesignWidth, LocalBannerAds::kBannerDesignHeight});
  widgets::AddLabel(root, "lb_banner", {0.f, 0.f}, {600.f, 60.f}, 30.f, "UI_Ad_Banner", 1);
}

// ---- the store's purchase sheet: a card rising from the bottom edge, as a phone's store shows it
constexpr glm::vec4 kSheetShade{0.f, 0.f, 0.f, 0.55f};
constexpr glm::vec4 kSheetInk{0.12f, 0.12f, 0.14f, 1.f};
constexpr glm::vec4 kSheetSoft{0.42f, 0.42f, 0.46f, 1.f};
// Centre of the card. Its parts are placed relative to this value, so the sheet moves as one; at
// 470 high it spans -635 to -165.
constexpr float kSheetY = -400.f;

StoreSheet::Parts BuildStoreSheet(rk::GameObject& root) {
  widgets::AddWall(root, kSheetShade);
  widgets::AddPicture(root, "spr_sheet", {0.f, kSheetY}, "panel_light", {700.f, 470.f}, 1);
  widgets::AddText(root, "lb_store", {0.f, kSheetY + 185.f}, {600.f, 44.f}, 30.f, kSheetSoft, 2,
                   "UI_StoreSheet_Title");
  // The same picture for each product: it is not among the returned parts, which let the caller
  // set just the name and the price.
  widgets::AddPicture(root, "spr_icon", {-230.f, kSheetY + 85.f}, "pic_shop_ruby", {110.f, 110.f}, 2);
  rk::Label& title =
      widgets::AddText(root, "lb_product", {60.f, kSheetY + 110.f}, {440.f, 56.f}, 40.f, kSheetInk, 2);
  title.SetAlignment(rk::Label::Alignment::Start);
  rk::Label& price =
      widgets::AddText(root, "lb_price", {60.f, kSheetY + 55.f}, {440.f, 52.f}, 38.f, kSheetInk, 2);
  price.SetAlignment(rk::Label::Alignment::Start);
  widgets::AddText(root, "lb_note", {0.f, kSheetY - 20.f}, {620.f, 40.f}, 24.f, kSheetSoft, 2,
                   "UI_StoreSheet_Note");
  rk::Button& cancel = widgets::AddButton(root, "btn_cancel", {-160.f, kSheetY - 130.f}, {280.f, 96.f},
                                          "btn_grey", "UI_StoreSheet_Cancel", 3);
  rk::Button& confirm = widgets::AddButton(root, "btn_confirm", {160.f, kSheetY - 130.f}, {280.f, 96.f},
                                           "btn_blue", "Game_Buy_Button", 3);
  // Confirm comes before cancel here, the reverse of the order they are built in. Both are
  // buttons, so a swap would compile and make the cancel button buy.
  return {&title, &price, &confirm, &cancel};
}

}  // namespace

// Builds no tree itself; it hands over the four functions, to be called when a screen is needed.
// They are local to this source file, so these assignments are how other code reaches them.
void InstallLocalScreens(rk::Engine& engine) {
  LocalScreens& screens = LocalScreens::Of(engine);
  screens.banner = BuildBanner;
  screens.adOverlay = BuildAdOverlay;
  screens.gameServiceScreen = BuildGameServiceScreen;
  screens.storeSheet = BuildStoreSheet;
}

}  // namespace rusket
