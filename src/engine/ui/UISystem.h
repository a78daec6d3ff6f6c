#pragma once
// The engine's UI: registers panels, drawables and colliders, routes pointer input to the
// top-most collider in the Input phase, and builds the frame's draw list in the Draw phase.
//
// Draw order (and, reversed, hit-test order):
//   1. panels by depth (ties: creation order); the screen's implicit panel sits at depth 0
//      before explicit panels of depth 0;
//   2. inside a panel, drawables by depth (ties: creation order);
//   3. a drawable placed at a widget goes right before (Back) or after (Front) that widget's
//      items; one placed at a panel goes before its first or after its last item.
//
// Reach it with UISystem::Of(engine); it is made on first use and lives as long as the engine.

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/Drawable.h"

namespace rk {

class Collider;
class Panel;
class Tooltip;
class Widget;

/// Natural sizes of sprites by name; the backend fills it from its catalogue.
class SpriteSizes {
 public:
  static constexpr glm::vec2 kDefaultSize{64.f, 64.f};
  void Set(std::string name, glm::vec2 size) { sizes_[std::move(name)] = size; }
  std::optional<glm::vec2> Find(std::string_view name) const;
  /// The known size, or kDefaultSize.
  glm::vec2 Get(std::string_view name) const { return Find(name).value_or(kDefaultSize); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, glm::vec2, Hash, std::equal_to<>> sizes_;
};

class UISystem final : public FrameSystem {
 public:
  explicit UISystem(Engine& engine);
  ~UISystem() override;
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  static UISystem& Of(Engine& engine) { return engine.Subsystem<UISystem>(); }

  void Tick(Engine& engine, FramePhase phase) override;

  // ---- input
  /// The global touch switch: off, pointer input reaches no collider.
  bool TouchEnabled() const { return touchEnabled_; }
  void SetTouchEnabled(bool on);
  /// The top-most interactable collider under a world point, or null.
  Collider* HitTest(glm::vec2 world) const;
  /// Pointer travel (design pixels) after which a press becomes a drag.
  static constexpr float kDragThreshold = 12.f;
  /// Real seconds the pointer rests on a collider (or a finger holds it still) before its tooltip shows.
  static constexpr float kTooltipDelay = 0.5f;
  Collider* Pressed() const { return pressed_.Get(); }
  Collider* Hovered() const { return hovered_.Get(); }
  Collider* Focused() const { return focused_.Get(); }
  void SetFocus(Collider* collider);
  /// Whether the back key came this frame.
  bool BackPressed() const { return backPressed_; }
  /// The back key for one handler: true for the first caller of a frame in which it came (once
  /// per press), so that a press answered by one handler is not taken again by the next one.
  bool TakeBack();

  // Direct input for scripts and tests: the same callbacks a touch on the collider would give.
  void Press(Collider& collider);
  void Release(Collider& collider, bool click);
  void Click(Collider& collider);

  // ---- drawing
  SpriteSizes& Sprites() { return sprites_; }
  const SpriteSizes& Sprites() const { return sprites_; }
  /// The shared tooltip (set by whoever builds it), or null.
  Tooltip* SharedTooltip() const;
  void SetSharedTooltip(Tooltip* tooltip);
  /// Fills `out` with every visible drawable in draw order (the Draw phase calls this).
  void BuildFrame(DrawList& out);
  /// The panel an object's drawables belong to: the nearest on it or above it, or null.
  Panel* PanelOf(const GameObject& object) const;
  std::uint64_t FrameNumber() const { return frame_; }

  // ---- registration (from the components' OnEnable / OnDisable)
  std::uint32_t NextSequence() { return ++sequence_; }
  void Register(Drawable& d);
  void Unregister(Drawable& d);
  void Register(Panel& p);
  void Unregister(Panel& p);
  void Register(Collider& c);
  void Unregister(Collider& c);
  /// Ends the press, drag, hover and tooltip that `c` has (it was hidden, switched off or destroyed).
  void LetGo(Collider& c);

 private:
  struct Node {
    int panelDepth;
    std::uint32_t panelSeq;
    int depth;
    std::uint32_t seq;
    Drawable* drawable;  // null for a panel's begin/end mark
    Panel* panel;
    bool operator<(const Node& o) const;
  };
  struct Placed {
    const void* anchor;  // a Drawable or a Panel
    Drawable::Side side;
    int depth;
    std::uint32_t seq;
    Drawable* drawable;
    bool operator<(const Placed& o) const;
  };

  void HandleInput(Engine& engine);
  void PointerDown(glm::vec2 world);
  void Wheel(glm::vec2 world, glm::vec2 notches);
  void PointerMove(glm::vec2 world);
  void PointerUp(glm::vec2 world);
  void UpdateHover(glm::vec2 world);
  void UpdateTooltip();
  void ShowTooltipOf(Collider* collider, bool show);
  void ResolvePanels();
  void ResolvePanel(Panel& p);
  /// PanelOf for the draw pass: each object looked up once a frame, its answer shared by the
  /// objects below it.
  Panel* FramePanelOf(const GameObject& object);
  Panel* OwnPanel(const GameObject& object) const;
  void Emit(DrawList& out, Drawable& d, const Panel* panel);
  void EmitPlaced(DrawList& out, const void* anchor, Drawable::Side side, const Panel* panel);
  bool PlacedAnchorLive(const Drawable& d) const;
  Collider* ResolveDragTaker(Collider& pressed) const;
  void CloseHoles();
  void NumberSlots();
  const Panel* ColliderPanel(const Collider& c) const;

  Engine& engine_;
  std::vector<Drawable*> drawables_;  // null where one was unregistered since the last draw
  std::size_t holes_ = 0;
  std::vector<Panel*> panels_;
  std::vector<Collider*> colliders_;
  std::vector<std::pair<const GameObject*, Panel*>> panelByObject_;  // sorted, rebuilt per frame
  std::vector<Node> nodes_;
  std::vector<Placed> placed_;
  std::vector<Node> mergedNodes_;
  std::vector<Placed> mergedPlaced_;
  struct PanelMemo {
    const GameObject* object = nullptr;
    std::uint64_t frame = 0;
    Panel* panel = nullptr;
  };
  std::array<PanelMemo, 1024> panelMemo_{};
  std::bitset<1024> panelObjects_;  // hashed objects that hold a panel: most objects are ruled out at once
  std::vector<Drawable*> scratchDrawables_;
  SpriteSizes sprites_;
  Weak<Tooltip> tooltip_;
  std::uint32_t sequence_ = 0;
  std::uint64_t frame_ = 0;

  bool touchEnabled_ = true;
  bool backPressed_ = false;
  int backsLeft_ = 0;
  Weak<Collider> pressed_;
  Weak<Collider> dragTaker_;
  Weak<Collider> hovered_;
  Weak<Collider> focused_;
  Weak<Collider> tooltipShownFor_;
  glm::vec2 pressWorld_{0.f};
  glm::vec2 lastWorld_{0.f};
  bool dragging_ = false;
  bool pressCancelled_ = false;
  double hoverSince_ = 0.0;
  double pressSince_ = 0.0;
};

}  // namespace rk
