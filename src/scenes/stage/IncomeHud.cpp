/*
 * Builds the income widgets of the game screen as object trees: coin counter, combo number, fever
 * gauge, buff icons, reward button, pop-up counters and top bar. Each builder places its objects
 * in design or local coordinates, adds sprites and labels, and hands pointers to them to the
 * component that will drive them. Pooled items share one path: FlightLayer makes the parent for
 * items in use, a prefab function says how one item is built, and MakePool joins the two.
 * BuildIncomeHud runs the builders and picks the parent each one gets.
 */
#include "scenes/stage/IncomeHud.h"

#include <array>
#include <string>
#include <utility>

#include "core/AnimationEventListener.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "play/Buff.h"
#include "play/CoinController.h"
#include "play/CoinReward.h"
#include "play/ComboController.h"
#include "play/FeverController.h"
#include "play/GameCoin.h"
#include "play/GameRuby.h"
#include "scenes/Widgets.h"
#include "shell/TopUI.h"
#include "ui/CoinCounter.h"
#include "ui/Layers.h"
#include "ui/NumberUI.h"
#include "ui/PoolManager.h"

namespace rusket::stage {

using widgets::AddLabel;
using widgets::AddSprite;
using widgets::FitOnOneLine;
using widgets::PlaceDesign;
using widgets::PlaceLocal;

namespace {

constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
// Shared by the coin counter and the coin pop-ups, so a coin amount has one colour everywhere
// here.
constexpr glm::vec4 kGold{1.f, 0.86f, 0.35f, 1.f};
constexpr glm::vec4 kCream{1.f, 0.96f, 0.86f, 1.f};
// Shared by the combo number and the DoubleCounter pop-ups.
constexpr glm::vec4 kCombo{1.f, 0.55f, 0.15f, 1.f};

// An in-use parent at the world origin, so flights' local moves are screen offsets.
rk::GameObject& FlightLayer(rk::GameObject& parent, std::string name, int depth) {
  rk::GameObject& layer = parent.AddChild(std::move(name));
  layer.AddComponent<rk::Panel>().SetDepth(depth);
  // A world position, set after parenting: it cancels whatever offset the parent already has,
  // which a local zero would keep.
  layer.SetPosition({0.f, 0.f, 0.f});
  return layer;
}

// The pool object lives under `parent`, while its items in use go under `inUse`; the two differ so
// that items can be drawn at a panel depth of their own. `warm` is the pool's first count.
PoolManager& MakePool(rk::GameObject& parent, std::string name, rk::GameObject& inUse, rk::Prefab prefab,
                      int warm) {
  rk::GameObject& o = parent.AddChild(std::move(name));
  PoolManager& pool = o.AddComponent<PoolManager>();
  pool.prefabs = std::move(prefab);
  pool.parent = &inUse;
  pool.firstCount = warm;
  // Must come last: the prefab, the parent and the count have to be in place before the pool sets
  // itself up.
  pool.Initialize();
  return pool;
}

rk::Prefab CoinPrefab() {
  return {"GameCoin", [](rk::GameObject& o) {
            auto& coin = o.AddComponent<GameCoin>();
            // The sprite sits on the same object as the coin, so the pointer lives as long as its
            // holder.
            coin.icon = &AddSprite(o, "fx_coin", 1, {40.f, 42.f});
          }};
}

rk::Prefab RubyPrefab() {
  return {"GameRuby", [](rk::GameObject& o) {
            AddSprite(o, "fx_ruby", 1, {44.f, 44.f});
            o.AddComponent<GameRuby>();
          }};
}

// A pop-up counter: a number that rises and fades, returned to its pool by its clip's end.
template <typename Item>
rk::Prefab CounterPrefab(std::string name, std::string clip, float fontSize, glm::vec4 color) {
  // The values are captured by copy because the recipe is stored in the pool and runs after this
  // function has returned. Item must offer n_Count, anim and animEvent, as CoinCounterItem and
  // DoubleCounterItem do.
  return {std::move(name), [clip = std::move(clip), fontSize, color](rk::GameObject& o) {
            rk::GameObject& number = o.AddChild("n_Count");
            // Left empty: the NumberUI added to the same object supplies the text.
            AddLabel(number, {}, fontSize, color, 1);
            auto& n = number.AddComponent<NumberUI>();
            n.format = NumberDisplay::Format::Comma;
            n.align = NumberDisplay::Align::CENTER;
            n.frontText = std::string(1, '+');
            // The animator goes on the outer object and the label on its child, so the clip is run
            // from the item's root.
            auto& anim = o.AddComponent<rk::Animator>();
            anim.AddClip(clip);
            // A pooled item is built long before it is needed, so the clip has to wait until it is
            // started.
            anim.playAutomatically = false;
            auto& item = o.AddComponent<Item>();
            item.n_Count = &n;
            item.anim = &anim;
            item.animEvent = &o.AddComponent<AnimationEventListener>();
          }};
}

// "Buff_ZONEUP" and so on.
std::string BuffName(Buff::KIND kind) {
  std::string name = "Buff_";
  // The object name follows the enumerator, so renaming a KIND renames its icon object too.
  name += rk::EnumName(kind);
  return name;
}

}  // namespace

// BuildIncomeHud passes the play field here, not the stage, despite the parameter's name.
CoinController& BuildCoinHud(rk::GameObject& stage) {
  rk::GameObject& root = PlaceDesign(stage, "CoinController", 360.f, 140.f);
  auto& controller = root.AddComponent<CoinController>();
  AddSprite(PlaceLocal(root, "coin_bg", 0.f, 0.f), "ui_counter", 1, {300.f, 56.f});
  rk::GameObject& icon = PlaceLocal(root, "myCoin", -120.f, 0.f);
  AddSprite(icon, "icon_coin", 2, {48.f, 48.f});
  // The label is anchored at its left middle, so it grows rightwards from x -88. The icon ends at
  // -120 + 24 = -96, and the 226 wide box ends at 138, inside the counter's edge at 150.
  rk::GameObject& number = PlaceLocal(root, "n_coin", -88.f, 0.f);
  // From just right of the icon to the counter's rounded end.
  FitOnOneLine(AddLabel(number, {}, 34.f, kGold, 2, {0.f, 0.5f}), {226.f, 50.f});
  auto& n = number.AddComponent<NumberLongUI>();
  n.format = NumberDisplay::Format::Comma;
  n.animate.isChange = true;
  n.animate.time = 0.3f;
  rk::GameObject& cps = PlaceLocal(root, "lb_cps", 0.f, -44.f);
  AddLabel(cps, {}, 22.f, kCream, 2);

  // The flight layers hang under the field rather than under the counter, each with its own panel
  // depth, so coins are layered independently of the counter.
  rk::GameObject& flights = FlightLayer(stage, "goCoinFlight", layers::kCoinFlight);
  controller.coinPool = &MakePool(root, "coinPool", flights, CoinPrefab(), 10);
  // Bursts from the boss battle and the lotto pop out of their popups, so they fly over them.
  rk::GameObject& popupFlights = FlightLayer(stage, "goPopupCoinFlight", layers::kPopupCoinFlight);
  // A second pool instead of a second depth: a pool has one in-use parent, and the parent's panel
  // decides the depth.
  controller.popupCoinPool = &MakePool(root, "popupCoinPool", popupFlights, CoinPrefab(), 4);
  controller.myCoin = &icon;
  controller.n_coin = &n;
  controller.lb_cps = cps.GetComponent<rk::Label>();
  return controller;
}

ComboController& BuildComboHud(rk::GameObject& stage) {
  rk::GameObject& root = PlaceDesign(stage, "ComboController", 600.f, 292.f);
  auto& controller = root.AddComponent<ComboController>();
  AddSprite(PlaceLocal(root, "icon_combo", -62.f, 0.f), "icon_combo", 3, {40.f, 40.f});
  rk::GameObject& number = PlaceLocal(root, "lb_combo", 0.f, 0.f);
  AddLabel(number, {}, 40.f, kCombo, 3);
  auto& anim = number.AddComponent<rk::Animator>();
  // The clip name comes from the controller, so the clip added here and the one it refers to
  // cannot drift apart.
  anim.AddClip(ComboController::kPulseClip);
  anim.playAutomatically = false;
  controller.lb_combo = number.GetComponent<rk::Label>();
  controller.anim = &anim;
  return controller;
}

FeverController& BuildFeverHud(rk::GameObject& stage) {
  constexpr glm::vec2 kGauge{260.f, 30.f};
  rk::GameObject& root = PlaceDesign(stage, "FeverController", 560.f, 240.f);
  auto& controller = root.AddComponent<FeverController>();
  AddSprite(PlaceLocal(root, "gauge_bg", 0.f, 0.f), "gauge_bg", 2, kGauge);
  // Both bars lie exactly over the background at depth 2; depths 3 and 4 put the shine over the
  // fill. The lambda borrows `root`, so it must not outlive this function.
  auto makeBar = [&root, kGauge](const char* name, const char* sprite, int depth) -> rk::ProgressBar& {
    rk::GameObject& o = PlaceLocal(root, name, 0.f, 0.f);
    rk::Sprite& fill = AddSprite(o.AddChild("fill"), sprite, depth, kGauge);
    fill.SetFillMode(rk::Sprite::FillMode::Horizontal);
    auto& bar = o.AddComponent<rk::ProgressBar>();
    // The second argument is the width of a full bar, 260, the same as the sprite's, so full
    // matches the background's end.
    bar.SetForeground(&fill, kGauge.x);
    return bar;
  };
  controller.slider = &makeBar("slider", "gauge_fever", 3);
  controller.shine_slider = &makeBar("shine_slider", "gauge_shine", 4);
  AddSprite(PlaceLocal(root, "icon_fever", -142.f, 0.f), "icon_fever", 5, {44.f, 44.f});
  // Placed under the stage, not under the gauge, because it belongs in the middle of the screen.
  // It starts hidden and the controller holds the pointer to it.
  rk::GameObject& banner = PlaceDesign(stage, "spr_fever", 360.f, 380.f);
  AddSprite(banner, "fever_banner", 7, {360.f, 96.f});
  banner.SetActive(false);
  controller.spr_fever = &banner;
  return controller;
}

std::vector<Buff*> BuildBuffHud(rk::GameObject& stage) {
  // The order here is the order down the column and in the returned vector. A new kind needs both
  // a row and a larger array size.
  constexpr std::array<std::pair<Buff::KIND, const char*>, 5> kinds{{{Buff::KIND::AUTO, "buff_auto"},
                                                                     {Buff::KIND::ZONEUP, "buff_zoneup"},
                                                                     {Buff::KIND::SPEEDUP, "buff_speedup"},
                                                                     {Buff::KIND::BONUSUP, "buff_bonusup"},
                                                                     {Buff::KIND::POLICE, "buff_police"}}};
  rk::GameObject& column = PlaceDesign(stage, "BuffIcons", 48.f, 232.f);
  // The column runs down past the hero and the seated allies; its clocks must stay readable.
  column.AddComponent<rk::Panel>().SetDepth(layers::kBuffs);
  std::vector<Buff*> buffs;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const auto [kind, sprite] = kinds[i];
    // Local y points up, so later icons go down. At 84 apart the 72 high tiles leave gaps of 12;
    // the fifth sits at -336, which is design y 232 + 336 = 568.
    rk::GameObject& o = PlaceLocal(column, BuffName(kind), 0.f, -84.f * static_cast<float>(i));
    auto& buff = o.AddComponent<Buff>();
    buff.kind = kind;
    rk::GameObject& bg = PlaceLocal(o, "icon_bg", 0.f, 0.f);
    AddSprite(bg, "buff_bg", 1, {72.f, 72.f});
    rk::Sprite& icon = AddSprite(PlaceLocal(o, "spr_icon", 0.f, 0.f), sprite, 2, {64.f, 64.f});
    icon.SetFillMode(rk::Sprite::FillMode::Radial);
    // The radial fill starts empty, so no icon shows as running before its Buff sets an amount.
    icon.SetFillAmount(0.f);
    rk::GameObject& line = PlaceLocal(o, "line", 0.f, 0.f);
    AddSprite(line, "buff_line", 3, {76.f, 76.f});
    rk::GameObject& time = PlaceLocal(o, "lb_remainTime", 0.f, -38.f);
    AddLabel(time, {}, 18.f, kWhite, 4);
    buff.spr_icon = &icon;
    buff.icon_bg = &bg;
    buff.line = &line;
    buff.lb_remainTime = time.GetComponent<rk::Label>();
    buffs.push_back(&buff);
  }
  return buffs;
}

// The button is a child of the object that holds CoinReward, so it can be hidden without switching
// the component's own object off.
CoinReward& BuildCoinReward(rk::GameObject& stage) {
  rk::GameObject& root = PlaceDesign(stage, "CoinReward", 620.f, 520.f);
  rk::GameObject& button = PlaceLocal(root, "button", 0.f, 0.f);
  AddSprite(button, "btn_reward", 6, {96.f, 96.f});
  button.AddComponent<rk::Button>();
  return root.AddComponent<CoinReward>([&](CoinReward& reward) { reward.button = &button; });
}

// Both pools put their items in use under one layer, so the two kinds of pop-up share a depth.
// Only the coin counter is returned; the DoubleCounter stays reachable through its object.
CoinCounter& BuildCounters(rk::GameObject& stage) {
  rk::GameObject& layer = FlightLayer(stage, "goCounter", layers::kCounter);
  rk::GameObject& coinRoot = stage.AddChild("CoinCounter");
  auto& coins = coinRoot.AddComponent<CoinCounter>();
  coins.counterPool =
      &MakePool(coinRoot, "counterPool", layer,
                CounterPrefab<CoinCounterItem>("CoinCounterItem", "CoinCounter", 30.f, kGold), 4);
  rk::GameObject& doubleRoot = stage.AddChild("DoubleCounter");
  auto& doubles = doubleRoot.AddComponent<DoubleCounter>();
  doubles.counterPool =
      &MakePool(doubleRoot, "counterPool", layer,
                CounterPrefab<DoubleCounterItem>("DoubleCounterItem", "DoubleCounter", 38.f, kCombo), 2);
  return coins;
}

// The bar takes the top 100 design units; the coin counter, centred at 140 and 56 high, starts at
// 112, just below it.
TopUI& BuildTopUI(rk::GameObject& root) {
  rk::GameObject& top = root.AddChild("TopUI");
  top.AddComponent<rk::Panel>().SetDepth(layers::kTopBar);
  auto& bar = top.AddComponent<TopUI>();
  AddSprite(PlaceDesign(top, "bg", 360.f, 50.f), "ui_topbar", 0, {720.f, 100.f});
  AddSprite(PlaceDesign(top, "ruby_bg", 120.f, 50.f), "ui_counter", 1, {180.f, 50.f});
  rk::GameObject& ruby = PlaceDesign(top, "goRuby", 50.f, 50.f);
  AddSprite(ruby, "icon_ruby", 2, {44.f, 44.f});
  rk::GameObject& rubyNumber = PlaceDesign(top, "n_ruby", 82.f, 50.f);
  // Starts at 82 and is at most 114 wide, so it ends at 196, before the background's edge at 120 +
  // 90 = 210. The contract number follows the same scheme: 282 + 96 = 378 against 390.
  FitOnOneLine(AddLabel(rubyNumber, {}, 28.f, kWhite, 2, {0.f, 0.5f}), {114.f, 44.f});
  auto& nRuby = rubyNumber.AddComponent<NumberUI>();
  nRuby.format = NumberDisplay::Format::Comma;
  AddSprite(PlaceDesign(top, "contract_bg", 310.f, 50.f), "ui_counter", 1, {160.f, 50.f});
  rk::GameObject& contract = PlaceDesign(top, "goContract", 250.f, 50.f);
  AddSprite(contract, "icon_contract", 2, {44.f, 44.f});
  rk::GameObject& contractNumber = PlaceDesign(top, "n_contract", 282.f, 50.f);
  FitOnOneLine(AddLabel(contractNumber, {}, 28.f, kWhite, 2, {0.f, 0.5f}), {96.f, 44.f});
  auto& nContract = contractNumber.AddComponent<NumberUI>();
  nContract.format = NumberDisplay::Format::Comma;
  // An empty marker at the centre of the 720 x 1280 design screen; it has no sprite and only lends
  // its position.
  rk::GameObject& start = PlaceDesign(top, "pos_StartRuby", 360.f, 640.f);

  rk::GameObject& flights = FlightLayer(top, "goRubyFlight", layers::kRubyFlight);
  bar.goRuby = &ruby;
  bar.n_ruby = &nRuby;
  bar.goContract = &contract;
  bar.n_contract = &nContract;
  bar.poolRuby = &MakePool(top, "poolRuby", flights, RubyPrefab(), 4);
  bar.pos_StartRuby = &start;
  return bar;
}

// The returned references are dropped on purpose: each component lives on its object in the scene,
// which keeps it.
void BuildIncomeHud(rk::GameObject& stage, rk::GameObject& field, rk::GameObject& root) {
  BuildCounters(field);
  BuildCoinHud(field);
  BuildFeverHud(stage);
  BuildComboHud(stage);
  BuildBuffHud(stage);
  BuildCoinReward(stage);
  BuildTopUI(root);
}

}  // namespace rusket::stage
