#include "scenes/stage/BuildTargetController.h"

#include <string>

#include "core/EventManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "play/GameTarget.h"
#include "play/TargetController.h"
#include "scenes/Widgets.h"
#include "ui/Layers.h"
#include "ui/PoolManager.h"

namespace rusket::stage {

using widgets::AddLabel;
using widgets::AddSprite;
using widgets::PlaceDesign;
using widgets::PlaceLocal;

namespace {

constexpr float kTreadWidth = 96.f;
constexpr int kTreadsPerPiece = 9;  // 864 units: a piece covers the 750-780 spacing with overlap
constexpr float kZoneX = 120.f;     // local x of the zone centre (targets leave at 260)
// The lower rim of the frame runs from -61 to -32 (the treads' clip ends there); the zone is at
// most 300 wide, so its left edge never passes kZoneX - 150.
constexpr float kBonusX = kZoneX - 150.f - 60.f;
constexpr float kBonusY = -47.f;
constexpr glm::vec4 kBonusColor{1.f, 0.95f, 0.55f, 1.f};

// A belt piece: a row of treads with speed lines over it (shown while the belt runs fast).
rk::GameObject& BuildPiece(rk::GameObject& belt, const std::string& name) {
  rk::GameObject& piece = PlaceLocal(belt, name, 0.f, 0.f);
  const float left = -kTreadWidth * kTreadsPerPiece / 2.f;
  for (int i = 0; i < kTreadsPerPiece; ++i) {
    rk::GameObject& tread =
        PlaceLocal(piece, "tread" + std::to_string(i), left + kTreadWidth * (0.5f + i), 0.f);
    AddSprite(tread, "belt_tread", 1, {kTreadWidth, 60.f});
  }
  rk::GameObject& effect = PlaceLocal(piece, name + "effect", 0.f, 0.f);
  for (int i = 0; i < 4; ++i) {
    rk::GameObject& line =
        PlaceLocal(effect, "line" + std::to_string(i), left + 100.f + 200.f * i, i % 2 == 0 ? 14.f : -14.f);
    AddSprite(line, "fx_streak", 2, {150.f, 18.f}).SetColor({1.f, 1.f, 1.f, 0.55f});
  }
  effect.SetActive(false);
  return piece;
}

rk::Prefab TargetPrefab(GameTarget::KIND kind) {
  const std::string name(GameTarget::GetTypeToString(kind));
  return {name, [name](rk::GameObject& o) {
            rk::GameObject& icon = o.AddChild("icon_object");
            auto& sprite = AddSprite(icon, name, 0);
            icon.SetLocalPosition({0.f, 4.f + sprite.Height() / 2.f - 30.f, 0.f});  // sits on the tread
            o.AddComponent<GameTarget>().icon_object = &sprite;
          }};
}

}  // namespace

TargetController& BuildTargetController(rk::GameObject& parent) {
  rk::GameObject& root = PlaceDesign(parent, "TargetController", 360.f, kBeltDesignY);
  auto& controller = root.AddComponent<TargetController>();

  rk::GameObject& beltPanel = PlaceLocal(root, "panel_Belt", 0.f, 0.f);
  auto& panel = beltPanel.AddComponent<rk::Panel>();
  panel.SetDepth(layers::kBelt);
  controller.panel_Belt = &panel;

  rk::GameObject& frame = PlaceLocal(beltPanel, "belt_frame", 0.f, -6.f);
  AddSprite(frame, "belt_frame", 0, {720.f, 110.f});

  // The treads scroll inside a clipped panel so that the leapfrogging pieces never show an end.
  rk::GameObject& tread = PlaceLocal(beltPanel, "belt", 0.f, 0.f);
  auto& treadPanel = tread.AddComponent<rk::Panel>();
  treadPanel.SetDepth(layers::kBeltTread);
  treadPanel.SetClip({690.f, 64.f});
  rk::GameObject& belt1 = BuildPiece(tread, "belt1");
  rk::GameObject& belt2 = BuildPiece(tread, "belt2");
  controller.belt1 = &belt1;
  controller.belt2 = &belt2;
  controller.belt1effect = belt1.Find("belt1effect");
  controller.belt2effect = belt2.Find("belt2effect");

  // Zone, wheels, label and targets share the panel's local frame.
  rk::GameObject& front = PlaceLocal(beltPanel, "front", 0.f, 0.f);
  front.AddComponent<rk::Panel>().SetDepth(layers::kBeltFront);
  for (int i = 0; i < 2; ++i) {
    rk::GameObject& wheel = PlaceLocal(front, i == 0 ? "wheel1" : "wheel2", i == 0 ? -318.f : 318.f, -6.f);
    AddSprite(wheel, "belt_roller", 1, {54.f, 54.f});
    (i == 0 ? controller.wheel1 : controller.wheel2) = &wheel;
  }
  rk::GameObject& zone = PlaceLocal(front, "spr_zone", kZoneX, 0.f);
  controller.spr_zone = &AddSprite(zone, "belt_zone", 2, {controller.zoneSize, 110.f});
  rk::GameObject& glow = PlaceLocal(zone, "zoneEffect", 0.f, 0.f);
  AddSprite(glow, "fx_glow", 3, {200.f, 150.f}).SetColor({0.55f, 0.9f, 1.f, 0.6f});
  glow.SetActive(false);
  controller.zoneEffect = &glow;
  // The multiplier sits on the frame's lower rim, under the treads and left of the widest zone,
  // so it covers no target, no seated cat and no character.
  rk::GameObject& bonusBack = PlaceLocal(front, "bonus_bg", kBonusX, kBonusY);
  AddSprite(bonusBack, "ui_counter", 5, {84.f, 30.f});
  rk::GameObject& bonus = PlaceLocal(front, "lb_bonus", kBonusX, kBonusY);
  auto& label = AddLabel(bonus, "X1", 24.f, kBonusColor, 6);
  controller.lb_bonus = &label;

  rk::GameObject& targets = PlaceLocal(front, "goTargets", 0.f, 0.f);
  rk::GameObject& poolObject = PlaceLocal(root, "poolTarget", 0.f, 0.f);
  auto& pool = poolObject.AddComponent<PoolManager>();
  pool.isOnePrefab = false;
  pool.parent = &targets;
  for (int k = 0; k <= static_cast<int>(GameTarget::KIND::POISON); ++k)
    pool.prefabList.push_back(TargetPrefab(static_cast<GameTarget::KIND>(k)));
  // A beltful of every kind is made now (the lucky bus turns the whole belt into one kind), so
  // spawning builds no objects during play.
  pool.firstCount = controller.BeltCapacity();
  for (const rk::Prefab& kind : pool.prefabList) {
    pool.SetPrefab(kind.name);
    pool.Initialize();
  }
  pool.SetPrefab(pool.prefabList.front().name);
  const auto made = static_cast<std::size_t>(pool.GetCount(false));
  targets.ReserveChildren(made);
  controller.targetList.reserve(made);
  controller.poolTarget = &pool;
  return controller;
}

rk::Button& BuildTouchArea(rk::GameObject& parent) {
  const float top = 100.f;
  const float bottom = 680.f;
  rk::GameObject& area = PlaceDesign(parent, "TouchArea", 360.f, (top + bottom) / 2.f);
  area.AddComponent<rk::Panel>().SetDepth(layers::kTouchArea);
  auto& button = area.AddComponent<rk::Button>();
  button.SetArea({rk::Camera::kDesignWidth, bottom - top});
  // The scene controller makes a press a tap; the script's `tap` is the same touch.
  rk::ScriptPlayer::Of(area.GetEngine()).SetTap(button, [] {
    EventManager::Broadcast(TargetController::EVENT::TOUCH);
  });
  return button;
}

}  // namespace rusket::stage
