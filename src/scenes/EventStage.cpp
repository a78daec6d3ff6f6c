/*
 * Creates the stage's random visitors and its row of cats, both drawn from object pools. Each
 * prefab function returns a name and a lambda; when the pool runs the lambda, it builds sprites,
 * button, animator and event listener, then adds the item component with pointers to them. The two
 * Build functions fill their pool first and add the controller last, so the controller starts with
 * objects ready to use. Event prefabs are named by ItemEvent::GetTypeToString, and that name is
 * what selects them in the pool.
 */
#include "scenes/EventStage.h"

#include <string>

#include "core/AnimationEventListener.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "events/CatController.h"
#include "events/CharCat.h"
#include "events/EventController.h"
#include "events/ItemEventBus.h"
#include "events/ItemEventPickUp.h"
#include "events/ItemEventRich.h"
#include "events/ItemEventSpaceShip.h"
#include "events/ItemEventThief.h"
#include "scenes/Widgets.h"
#include "ui/AnimationResume.h"
#include "ui/Layers.h"
#include "ui/PoolManager.h"

namespace rusket {

namespace {

using widgets::AddSprite;
using widgets::PlaceLocal;
using KIND = ItemEvent::KIND;

// Where the events stand, in design pixels; the thief walks in the characters' layer.
constexpr float kEventY = 430.f;
// The root stands at design height 430, so 380 above it puts the ship at 50 from the top of the
// screen.
constexpr float kSpaceShipHome = 380.f;  // above the event root: just under the top bar
// In the characters' layer, characters draw at 4 and bubbles at 100, both raised by how low
// they stand (up to some 170): the thief walks in front of the characters, under their bubbles.
constexpr int kInFrontOfCharacters = 200;
constexpr glm::vec4 kCaption{0.42f, 0.2f, 0.05f, 1.f};

// Every animator here is made by this helper. A null defaultClip leaves the default unset, for
// objects whose component has to choose between clips or decide when the only one runs.
rk::Animator& AddAnimator(rk::GameObject& o, std::initializer_list<const char*> clips,
                          const char* defaultClip) {
  auto& anim = o.AddComponent<rk::Animator>();
  for (const char* clip : clips) anim.AddClip(clip);
  if (defaultClip != nullptr) anim.SetDefaultClip(defaultClip);
  // Pooled objects are built long before their visit, so no clip may start by itself; the item
  // component plays it.
  anim.playAutomatically = false;
  // The stage is hidden while the home is shown: an event must go on where it was when the stage
  // comes back, or its last animation event never comes and the event stays on stage for good.
  o.AddComponent<AnimationResume>();
  return anim;
}

// The touch area is given apart from the sprite, so the drawing can change size without changing
// where a tap counts.
rk::Button& AddItemButton(rk::GameObject& parent, const char* sprite, glm::vec2 at, glm::vec2 area,
                          int depth) {
  rk::GameObject& o = PlaceLocal(parent, "btn_item", at.x, at.y);
  AddSprite(o, sprite, depth);
  auto& button = o.AddComponent<rk::Button>();
  button.SetArea(area);
  return button;
}

// A caption over a visitor that pulses while shown ("Tap the bus!").
rk::GameObject& AddTapText(rk::GameObject& parent, const char* key, float y) {
  rk::GameObject& text = PlaceLocal(parent, "go_text", 0.f, y);
  AddSprite(text, "event_tap_bg", 5, {300.f, 60.f});
  widgets::AddLabel(text, "lb_text", {0.f, 0.f}, {280.f, 48.f}, 30.f, key, 6).SetColor(kCaption);
  // The pulse sits on the caption's own object, apart from the visitor's animator, so both can run
  // at once. It starts hidden, and the visitor's component shows it through go_text.
  AddAnimator(text, {"EventTextPulse"}, "EventTextPulse");
  text.SetActive(false);
  return text;
}

// Serves the three pick-ups, which differ only in component type, picture and clip. The lambda
// keeps the bare text pointers and may run long after this call, so sprite and clip have to be
// string literals or live as long as the pool.
template <typename PickUp>
rk::Prefab PickUpPrefab(KIND kind, const char* sprite, const char* clip) {
  return {std::string(ItemEvent::GetTypeToString(kind)), [kind, sprite, clip](rk::GameObject& o) {
            rk::Button& button = AddItemButton(o, sprite, {0.f, 70.f}, {130.f, 130.f}, 1);
            button.GetGameObject().SetLocalScale(glm::vec3(1.25f));
            rk::Animator& anim = AddAnimator(o, {clip}, clip);
            auto& events = o.AddComponent<AnimationEventListener>();
            // The fields are set inside the initializer, so the component has its button and
            // animator before it wakes. This is why it comes after everything it points to.
            o.AddComponent<PickUp>([&](PickUp& item) {
              item.kind = kind;
              item.btn_item = &button;
              item.anim = &anim;
              item.animEvent = &events;
            });
          }};
}

// The bus has one clip for arriving and one for leaving, so it names no default and ItemEventBus
// chooses.
rk::Prefab BusPrefab() {
  return {std::string(ItemEvent::GetTypeToString(KIND::BUS)), [](rk::GameObject& o) {
            rk::Button& button = AddItemButton(o, "event_bus", {0.f, 10.f}, {180.f, 150.f}, 1);
            rk::GameObject& text = AddTapText(o, "UI_Bus_Tap", 120.f);
            rk::Animator& anim = AddAnimator(o, {"EventItemBusIn", "EventItemBusOut"}, nullptr);
            auto& events = o.AddComponent<AnimationEventListener>();
            o.AddComponent<ItemEventBus>([&](ItemEventBus& bus) {
              bus.kind = KIND::BUS;
              bus.btn_item = &button;
              bus.go_text = &text;
              bus.anim = &anim;
              bus.animEvent = &events;
            });
          }};
}

// The rich visitor offers two things to tap: the car, which is its btn_item, and a separate coin
// button that starts hidden until the component shows it.
rk::Prefab RichPrefab() {
  return {std::string(ItemEvent::GetTypeToString(KIND::RICH)), [](rk::GameObject& o) {
            AddSprite(PlaceLocal(o, "spr_rich", -150.f, 14.f), "event_rich", 2);
            rk::Button& car = AddItemButton(o, "event_car", {-20.f, 0.f}, {170.f, 130.f}, 1);
            // Only a bare position despite its name: it has no sprite or button, and marks a point
            // 60 above the car's centre.
            rk::GameObject& coinPos = PlaceLocal(o, "btn_coinPos", -20.f, 60.f);
            rk::GameObject& coinButton = PlaceLocal(o, "btn_buttonPos", 190.f, 10.f);
            AddSprite(coinButton, "event_coin_button", 7, {130.f, 130.f});
            auto& press = coinButton.AddComponent<rk::Button>();
            // The area is 20 pixels larger than the picture each way, which forgives taps just
            // beside the button.
            press.SetArea({150.f, 150.f});
            press.SetPressedLook({0.9f, 0.9f, 0.9f, 1.f}, 0.9f);
            coinButton.SetActive(false);
            rk::GameObject& text = AddTapText(o, "UI_Rich_Tap", 120.f);
            rk::Animator& anim = AddAnimator(o, {"EventRichIn", "EventRichOut"}, nullptr);
            auto& events = o.AddComponent<AnimationEventListener>();
            o.AddComponent<ItemEventRich>([&](ItemEventRich& rich) {
              rich.kind = KIND::RICH;
              rich.btn_item = &car;
              rich.btn_coinPos = &coinPos;
              rich.btn_buttonPos = &press;
              rich.go_text = &text;
              rich.anim = &anim;
              rich.animEvent = &events;
            });
          }};
}

// The picture hangs 120 below the object's origin, because the thief is moved along in the
// characters' layer, where characters stand lower than the origin.
rk::Prefab ThiefPrefab() {
  return {std::string(ItemEvent::GetTypeToString(KIND::THIEF)), [](rk::GameObject& o) {
            // Among the characters, who stand below their layer's origin.
            rk::Button& button =
                AddItemButton(o, "event_thief", {0.f, -120.f}, {130.f, 130.f}, kInFrontOfCharacters);
            button.GetGameObject().SetLocalScale(glm::vec3(1.2f));
            rk::Animator& anim = AddAnimator(o, {"EventThief"}, "EventThief");
            auto& events = o.AddComponent<AnimationEventListener>();
            o.AddComponent<ItemEventThief>([&](ItemEventThief& thief) {
              thief.kind = KIND::THIEF;
              thief.btn_item = &button;
              thief.anim = &anim;
              thief.animEvent = &events;
            });
          }};
}

rk::Prefab SpaceShipPrefab() {
  return {std::string(ItemEvent::GetTypeToString(KIND::SPACE_SHIP)), [](rk::GameObject& o) {
            // The ship's flights are local to "goShip", which rests just under the top bar.
            rk::GameObject& home = PlaceLocal(o, "goShip", 0.f, kSpaceShipHome);
            // Button, animator and listener all sit on this inner object. Moving it carries the
            // beam and the abducted character along, while "goShip" keeps the resting place.
            rk::GameObject& shipObject = PlaceLocal(home, "btn_item", 0.f, 0.f);
            rk::GameObject& spotlight = PlaceLocal(shipObject, "spr_spotlight", 0.f, -125.f);
            // Depths 1, 2 and 3 put the beam at the back, the character before it and the ship
            // over both, so a character drawn up disappears behind the hull.
            AddSprite(spotlight, "event_beam", 1, {160.f, 200.f});
            rk::GameObject& carried = PlaceLocal(shipObject, "spr_char", 0.f, -110.f);
            auto& picture = AddSprite(carried, "character_staff_001", 2);
            AddSprite(shipObject, "event_spaceship", 3);
            auto& button = shipObject.AddComponent<rk::Button>();
            button.SetArea({170.f, 120.f});
            // The beam clip is not a default: ItemEventSpaceShip starts it at the right moment of
            // the flight.
            rk::Animator& anim = AddAnimator(shipObject, {"SpaceShipBeam"}, nullptr);
            auto& events = shipObject.AddComponent<AnimationEventListener>();
            o.AddComponent<ItemEventSpaceShip>([&](ItemEventSpaceShip& ship) {
              ship.kind = KIND::SPACE_SHIP;
              ship.btn_item = &button;
              ship.spr_char = &picture;
              ship.spr_spotlight = &spotlight;
              ship.anim = &anim;
              ship.animEvent = &events;
            });
          }};
}

// Animator and listener go on the icon child and not on the cat itself, so the idle clip acts on
// the picture while the outer object is free to be placed in its seat.
rk::Prefab CatPrefab() {
  return {"CharCat", [](rk::GameObject& o) {
            rk::GameObject& icon = PlaceLocal(o, "icon_cat", 0.f, 0.f);
            auto& sprite = AddSprite(icon, "icon_cat", CharCat::kDepthBase, {72.f, 72.f});
            rk::Animator& anim = AddAnimator(icon, {"CatIdle"}, nullptr);
            auto& events = icon.AddComponent<AnimationEventListener>();
            o.AddComponent<CharCat>([&](CharCat& cat) {
              cat.icon_cat = &sprite;
              cat.charAnim = &anim;
              cat.aniEvent = &events;
            });
          }};
}

}  // namespace

// The pool serves several prefabs and hangs its objects under the event root, not under
// "poolEvent". The characters' layer is only passed on, for the thief.
EventController& BuildEventController(rk::GameObject& stage, rk::GameObject& characters) {
  rk::GameObject& root = widgets::PlaceDesign(stage, "EventController", 360.f, kEventY);
  root.AddComponent<rk::Panel>().SetDepth(layers::kEvents);
  rk::GameObject& poolObject = PlaceLocal(root, "poolEvent", 0.f, 0.f);
  auto& pool = poolObject.AddComponent<PoolManager>();
  // Switches the pool from a single prefab to prefabList, which the loop below goes through by
  // name.
  pool.isOnePrefab = false;
  pool.parent = &root;
  pool.prefabList = {PickUpPrefab<ItemEventNewPaper>(KIND::NEWS_PAPER, "event_newspaper", "EventItemIn"),
                     BusPrefab(),
                     PickUpPrefab<ItemEventGiftBox>(KIND::GIFT_BOX, "event_giftbox", "EventItemIn"),
                     ThiefPrefab(),
                     PickUpPrefab<ItemEventLotto>(KIND::LOTTO, "event_lotto", "EventLottoIn"),
                     RichPrefab(),
                     SpaceShipPrefab()};
  // One of each is made now, so an event's first visit builds nothing during play.
  pool.firstCount = 1;
  // Initialize works on the prefab chosen last, so each kind is selected and then built: seven
  // passes make seven objects. Calling Initialize once after the loop would fill the pool with the
  // last kind only.
  for (const rk::Prefab& kind : pool.prefabList) {
    pool.SetPrefab(kind.name);
    pool.Initialize();
  }
  return root.AddComponent<EventController>([&](EventController& controller) {
    controller.pool = &pool;
    controller.CharacterPanel = &characters;
  });
}

// Cats need a single prefab, so this pool uses the plain prefabs field and needs no selection. All
// MaxCat cats are made up front.
CatController& BuildCatController(rk::GameObject& stage) {
  rk::GameObject& root = widgets::PlaceDesign(stage, "CatController", 672.f, 500.f);
  root.AddComponent<rk::Panel>().SetDepth(layers::kCats);
  rk::GameObject& poolObject = PlaceLocal(root, "poolCat", 0.f, 0.f);
  auto& pool = poolObject.AddComponent<PoolManager>();
  pool.prefabs = CatPrefab();
  pool.parent = &root;
  pool.firstCount = CatController::MaxCat;
  pool.Initialize();
  // One more than the cats, because "poolCat" is a child of this root as well.
  root.ReserveChildren(static_cast<std::size_t>(CatController::MaxCat) + 1);
  return root.AddComponent<CatController>([&](CatController& controller) { controller.pool = &pool; });
}

}  // namespace rusket
