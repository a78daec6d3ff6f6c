#include "engine/ui/UISystem.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tooltip.h"
#include "engine/ui/TooltipSource.h"
#include "engine/ui/Widget.h"

namespace rk {

std::optional<glm::vec2> SpriteSizes::Find(std::string_view name) const {
  if (auto it = sizes_.find(name); it != sizes_.end()) return it->second;
  return std::nullopt;
}

namespace {

// Sorts a list whose front is in order already (last frame's order, with what came since at the
// end): the rest is sorted on its own and merged in. The order has no ties, so the result is the
// one a full sort gives. `merged` is scratch kept between frames, so a steady frame allocates
// nothing.
template <typename T>
void SortMostlySorted(std::vector<T>& list, std::vector<T>& merged) {
  const auto seam = std::is_sorted_until(list.begin(), list.end());
  if (seam == list.end()) return;
  std::sort(seam, list.end());
  if (!(*seam < *std::prev(seam))) return;
  merged.clear();
  merged.reserve(list.size());
  std::merge(list.begin(), seam, seam, list.end(), std::back_inserter(merged));
  list.swap(merged);
}

}  // namespace

// Back-to-front order. The panel decides first: a widget of depth 100 in a panel of depth 1 comes
// before one of depth 0 in a panel of depth 2. Sequence numbers settle ties, so equal depths do
// not flicker between frames.
bool UISystem::Node::operator<(const Node& o) const {
  if (panelDepth != o.panelDepth) return panelDepth < o.panelDepth;
  if (panelSeq != o.panelSeq) return panelSeq < o.panelSeq;
  if (depth != o.depth) return depth < o.depth;
  return seq < o.seq;
}

// Grouping by anchor and then side makes the drawables of one anchor edge a contiguous range,
// which EmitPlaced relies on. std::less is used because a plain < on unrelated pointers has no
// guaranteed order.
bool UISystem::Placed::operator<(const Placed& o) const {
  if (anchor != o.anchor) return std::less<const void*>{}(anchor, o.anchor);
  if (side != o.side) return side < o.side;
  if (depth != o.depth) return depth < o.depth;
  return seq < o.seq;
}

UISystem::UISystem(Engine& engine) : engine_(engine) {
  engine_.AddSystem(FramePhase::Input, *this);
  engine_.AddSystem(FramePhase::Draw, *this);
}

UISystem::~UISystem() { engine_.RemoveSystem(*this); }

void UISystem::Tick(Engine& engine, FramePhase phase) {
  if (phase == FramePhase::Input) HandleInput(engine);
  if (phase == FramePhase::Draw) BuildFrame(engine.Frame());
}

Tooltip* UISystem::SharedTooltip() const { return tooltip_.Get(); }
void UISystem::SetSharedTooltip(Tooltip* tooltip) { tooltip_ = tooltip; }

// ---------------------------------------------------------------- registration

template <typename T>
static void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// A drawable knows its slot, so hiding a panel of many widgets clears each slot in place instead
// of searching and closing up the list once per widget; the draw pass closes the gaps.
void UISystem::Register(Drawable& d) {
  if (d.registered_) return;
  if (holes_ > 64 && holes_ * 2 > drawables_.size()) CloseHoles();  // hidden again and again undrawn
  d.registered_ = true;
  d.slot_ = static_cast<std::uint32_t>(drawables_.size());
  drawables_.push_back(&d);
}
void UISystem::Unregister(Drawable& d) {
  if (!d.registered_) return;
  d.registered_ = false;
  drawables_[d.slot_] = nullptr;
  ++holes_;
}
void UISystem::CloseHoles() {
  std::erase(drawables_, nullptr);
  holes_ = 0;
  NumberSlots();
}
void UISystem::NumberSlots() {
  for (std::size_t i = 0; i < drawables_.size(); ++i) drawables_[i]->slot_ = static_cast<std::uint32_t>(i);
}
void UISystem::Register(Panel& p) { AddOnce(panels_, p); }
void UISystem::Unregister(Panel& p) {
  std::erase(panels_, &p);
  std::erase_if(panelByObject_, [&p](const auto& e) { return e.second == &p; });
}
void UISystem::Register(Collider& c) {
  if (!c.registered_) colliders_.push_back(&c);
  c.registered_ = true;
}
void UISystem::Unregister(Collider& c) {
  std::erase(colliders_, &c);
  c.registered_ = false;
  LetGo(c);
  if (focused_ == &c) SetFocus(nullptr);
}

void UISystem::LetGo(Collider& c) {
  // Ends what the pointer was doing with it, as if the finger had left: no click follows. A
  // destroyed collider hears nothing more; what it held is let go all the same.
  const bool alive = c.IsAlive();
  const bool pressWasCancelled = pressCancelled_;
  if (dragTaker_.Refers(c)) {
    dragTaker_ = nullptr;
    if (dragging_) {
      dragging_ = false;
      pressCancelled_ = true;  // the press that started the drag ends without a click
      if (alive) c.OnDragEnd();
    }
  }
  if (pressed_.Refers(c)) {
    pressed_ = nullptr;
    if (alive && !pressWasCancelled) c.OnPress(false, lastWorld_);
  }
  if (tooltipShownFor_.Refers(c)) {
    if (alive) {
      ShowTooltipOf(&c, false);
    } else {
      tooltipShownFor_ = nullptr;
      if (Tooltip* tip = SharedTooltip()) tip->Hide();
    }
  }
  if (hovered_.Refers(c)) {
    hovered_ = nullptr;
    if (alive) c.OnHover(false);
  }
}

// ---------------------------------------------------------------- panels

namespace {
std::size_t Slot1024(const void* p) {
  return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(p) * 0x9E3779B97F4A7C15ull) >> 54);
}
}  // namespace

Panel* UISystem::OwnPanel(const GameObject& object) const {
  if (!panelObjects_[Slot1024(&object)]) return nullptr;
  auto it =
      std::lower_bound(panelByObject_.begin(), panelByObject_.end(), &object,
                       [](const auto& e, const GameObject* key) { return std::less<>{}(e.first, key); });
  return it != panelByObject_.end() && it->first == &object ? it->second : nullptr;
}

Panel* UISystem::PanelOf(const GameObject& object) const {
  if (panelByObject_.empty()) return nullptr;
  for (const GameObject* o = &object; o; o = o->Parent())
    if (Panel* p = OwnPanel(*o)) return p;
  return nullptr;
}

Panel* UISystem::FramePanelOf(const GameObject& object) {
  if (panelByObject_.empty()) return nullptr;
  PanelMemo& memo = panelMemo_[Slot1024(&object)];
  if (memo.object == &object && memo.frame == frame_) return memo.panel;
  Panel* panel = OwnPanel(object);
  if (!panel && object.Parent()) panel = FramePanelOf(*object.Parent());
  memo = {&object, frame_, panel};  // after the parent's lookup, which may have taken this slot
  return panel;
}

void UISystem::ResolvePanels() {
  panelByObject_.clear();
  for (Panel* p : panels_) panelByObject_.emplace_back(&p->GetGameObject(), p);
  // One object, one panel: the first made wins. (std::sort: stable_sort would allocate.)
  std::sort(panelByObject_.begin(), panelByObject_.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return std::less<>{}(a.first, b.first);
    return a.second->seq_ < b.second->seq_;
  });
  panelByObject_.erase(std::unique(panelByObject_.begin(), panelByObject_.end(),
                                   [](const auto& a, const auto& b) { return a.first == b.first; }),
                       panelByObject_.end());
  panelObjects_.reset();
  for (const auto& entry : panelByObject_) panelObjects_.set(Slot1024(entry.first));
  for (Panel* p : panels_) ResolvePanel(*p);
}

void UISystem::ResolvePanel(Panel& p) {
  if (p.resolvedFrame_ == frame_) return;
  p.resolvedFrame_ = frame_;  // set first: a broken hierarchy cannot recurse forever
  const GameObject* parentObject = p.GetGameObject().Parent();
  p.parentPanel_ = parentObject ? PanelOf(*parentObject) : nullptr;
  float alpha = p.alpha_;
  ClipRect clip;
  if (p.parentPanel_) {
    ResolvePanel(*p.parentPanel_);
    alpha *= p.parentPanel_->finalAlpha_;
    clip = p.parentPanel_->finalClip_;
  }
  if (p.clipping_) {
    const Transform2D& t = p.GetGameObject().World2D();
    const glm::vec2 center = t.Apply(p.clipOffset_);
    Rect own = Rect::FromCenter(center, glm::abs(p.clipSize_ * t.scale));
    if (clip.enabled) own = own.Intersect({clip.min, clip.max});
    clip = {own.min, own.max, true};
  }
  p.finalAlpha_ = alpha;
  p.finalClip_ = clip;
}

// ---------------------------------------------------------------- drawing

bool UISystem::PlacedAnchorLive(const Drawable& d) const {
  // A panel anchor takes precedence over a drawable anchor. If the chosen anchor is not
  // registered, the drawable is sorted at its own place instead of waiting for an anchor that is
  // not drawn.
  if (Panel* panel = d.anchorPanel_.Get())
    return std::find(panels_.begin(), panels_.end(), panel) != panels_.end();
  const Drawable* at = d.anchor_.Get();
  if (!at || !at->registered_) return false;
  // A cycle of anchors would never be drawn: its members fall back to their own places.
  for (int hops = 0; hops < 64 && at; ++hops, at = at->anchor_.Get())
    if (at == &d) return false;
  return true;
}

void UISystem::BuildFrame(DrawList& out) {
  ++frame_;
  ResolvePanels();
  nodes_.clear();
  placed_.clear();
  for (Drawable* d : drawables_) {
    if (d == nullptr || !d->IsAlive()) continue;
    if (PlacedAnchorLive(*d)) {
      const void* anchor = d->anchor_ ? static_cast<const void*>(d->anchor_.Get()) : d->anchorPanel_.Get();
      placed_.push_back({anchor, d->side_, d->depth_, d->seq_, d});
      if (Drawable* at = d->anchor_.Get()) at->anchorsFrame_ = frame_;
      if (Panel* panel = d->anchorPanel_.Get()) {
        const int edge = d->side_ == Drawable::Side::Back ? std::numeric_limits<int>::min()
                                                          : std::numeric_limits<int>::max();
        nodes_.push_back({panel->depth_, panel->seq_, edge, 0, nullptr, panel});
      }
      continue;
    }
    Panel* panel = FramePanelOf(d->GetGameObject());
    nodes_.push_back({panel ? panel->depth_ : 0, panel ? panel->seq_ : 0, d->depth_, d->seq_, d, panel});
  }
  // drawables_ is kept in last frame's draw order, so a frame arrives sorted but for what was
  // shown or moved since.
  SortMostlySorted(nodes_, mergedNodes_);
  SortMostlySorted(placed_, mergedPlaced_);
  scratchDrawables_.clear();
  for (const Node& n : nodes_)
    if (n.drawable) scratchDrawables_.push_back(n.drawable);
  for (const Placed& p : placed_) scratchDrawables_.push_back(p.drawable);
  // Kept unless a destroyed drawable, still registered until its object goes, was left out.
  if (scratchDrawables_.size() + holes_ == drawables_.size()) {
    drawables_.swap(scratchDrawables_);
    holes_ = 0;
    NumberSlots();
  }

  const Panel* lastMark = nullptr;
  int lastEdge = 0;
  for (const Node& n : nodes_) {
    if (n.drawable) {
      Emit(out, *n.drawable, n.panel);
      continue;
    }
    // Several drawables at one panel edge share one mark.
    if (n.panel == lastMark && n.depth == lastEdge) continue;
    lastMark = n.panel;
    lastEdge = n.depth;
    const auto side = n.depth < 0 ? Drawable::Side::Back : Drawable::Side::Front;
    EmitPlaced(out, n.panel, side, n.panel);
  }
}

void UISystem::EmitPlaced(DrawList& out, const void* anchor, Drawable::Side side, const Panel* panel) {
  if (placed_.empty()) return;
  // The lowest depth and sequence make this key sort no later than any entry of the same anchor
  // and side, so lower_bound lands on the first of them.
  const Placed key{anchor, side, std::numeric_limits<int>::min(), 0, nullptr};
  for (auto it = std::lower_bound(placed_.begin(), placed_.end(), key);
       it != placed_.end() && it->anchor == anchor && it->side == side; ++it)
    Emit(out, *it->drawable, panel);
}

void UISystem::Emit(DrawList& out, Drawable& d, const Panel* panel) {
  if (d.emittingFrame_ == frame_) return;
  d.emittingFrame_ = frame_;
  const bool anchors = d.anchorsFrame_ == frame_;
  if (anchors) EmitPlaced(out, &d, Drawable::Side::Back, panel);
  DrawState state;
  if (panel) state = {panel->finalAlpha_, panel->finalClip_, panel};
  const auto first = static_cast<std::uint32_t>(out.order.size());
  d.Fill(out, state);
  d.firstItem_ = first;
  d.itemCount_ = static_cast<std::uint32_t>(out.order.size()) - first;
  d.drawnPanel_ = panel;
  d.drawnFrame_ = frame_;
  if (anchors) EmitPlaced(out, &d, Drawable::Side::Front, panel);
}

// ---------------------------------------------------------------- input

const Panel* UISystem::ColliderPanel(const Collider& c) const { return PanelOf(c.GetGameObject()); }

// Returns the topmost interactable collider under the point, or null. It compares the same keys as
// drawing does, but keeps the greatest.
Collider* UISystem::HitTest(glm::vec2 world) const {
  Collider* best = nullptr;
  Node bestKey{};
  for (Collider* c : colliders_) {
    if (!c->Interactable() || !c->Contains(world)) continue;
    const Panel* panel = ColliderPanel(*c);
    if (panel && panel->finalClip_.enabled) {
      const ClipRect& clip = panel->finalClip_;
      // Parts that a panel's clip hides cannot be hit.
      if (!Rect{clip.min, clip.max}.Contains(world)) continue;
    }
    // With a widget attached, its sequence number is used, so ties fall the way the widgets are
    // drawn.
    const std::uint32_t seq = c->widget_ ? c->widget_->Sequence() : c->seq_;
    const Node key{panel ? panel->depth_ : 0, panel ? panel->seq_ : 0, c->Depth(), seq, nullptr, nullptr};
    if (!best || bestKey < key) {
      best = c;
      bestKey = key;
    }
  }
  return best;
}

void UISystem::SetTouchEnabled(bool on) {
  if (touchEnabled_ == on) return;
  touchEnabled_ = on;
  if (!on) {
    // Let go of whatever was held, without a click.
    if (Collider* c = dragTaker_.Get(); c && dragging_) c->OnDragEnd();
    // A cancelled press has already had its OnPress(false).
    if (Collider* c = pressed_.Get(); c && !pressCancelled_) c->OnPress(false, lastWorld_);
    pressed_ = nullptr;
    dragTaker_ = nullptr;
    dragging_ = false;
  }
}

void UISystem::SetFocus(Collider* collider) {
  if (focused_ == collider) return;
  if (Collider* old = focused_.Get()) {
    // Cleared before the call, so a SetFocus from inside OnFocus does not notify the old collider
    // again.
    focused_ = nullptr;
    old->OnFocus(false);
  }
  if (collider && collider->TakesFocus()) {
    focused_ = collider;
    collider->OnFocus(true);
  }
}

// Each Back event of the frame can be taken once: two events satisfy two callers and the third
// gets false. HandleInput resets the count, so untaken ones do not carry over.
bool UISystem::TakeBack() {
  if (backsLeft_ <= 0) return false;
  --backsLeft_;
  return true;
}

void UISystem::HandleInput(Engine& engine) {
  backPressed_ = false;
  backsLeft_ = 0;
  // Panels' clips are needed for hit testing before this frame's draw resolves them again.
  if (frame_ == 0) ResolvePanels();
  for (const InputEvent& e : engine.FrameInput()) {
    switch (e.type) {
      case InputEvent::Type::PointerDown:
      case InputEvent::Type::PointerMove:
      case InputEvent::Type::PointerUp: {
        const glm::vec3 w = engine.MainCamera().ScreenToWorld({e.screen.x, e.screen.y, 0.f});
        const glm::vec2 world(w.x, w.y);
        if (e.type == InputEvent::Type::PointerDown) PointerDown(world);
        if (e.type == InputEvent::Type::PointerMove) PointerMove(world);
        if (e.type == InputEvent::Type::PointerUp) PointerUp(world);
        break;
      }
      case InputEvent::Type::Wheel: {
        const glm::vec3 w = engine.MainCamera().ScreenToWorld({e.screen.x, e.screen.y, 0.f});
        Wheel({w.x, w.y}, e.wheel);
        break;
      }
      case InputEvent::Type::Back:
        backPressed_ = true;
        ++backsLeft_;
        break;
      case InputEvent::Type::Text:
        if (Collider* c = focused_.Get(); c && touchEnabled_) c->OnText(e.text);
        break;
      default:
        break;
    }
  }
  UpdateTooltip();
}

void UISystem::PointerDown(glm::vec2 world) {
  lastWorld_ = world;
  if (!touchEnabled_) return;
  Collider* target = HitTest(world);
  pressed_ = target;
  pressWorld_ = world;
  dragging_ = false;
  pressCancelled_ = false;
  dragTaker_ = nullptr;
  pressSince_ = Time::RealTimeSinceStartup();
  ShowTooltipOf(tooltipShownFor_.Get(), false);
  // Pressing empty space, or something that takes no focus, drops the current focus.
  SetFocus(target && target->TakesFocus() ? target : nullptr);
  if (target) target->OnPress(true, world);
}

void UISystem::Wheel(glm::vec2 world, glm::vec2 notches) {
  // Not during a press: the finger's drag owns the list until it lets go.
  if (!touchEnabled_ || pressed_.Get()) return;
  Collider* hit = HitTest(world);
  if (!hit) return;
  if (hit->OnWheel(notches)) return;
  // The rows of a list pass the wheel to the view that would take their drag.
  if (Collider* taker = ResolveDragTaker(*hit); taker && taker != hit) taker->OnWheel(notches);
}

// Prefers the pressed collider itself, then the nearest ancestor object with an interactable
// collider that takes drags. Null means nobody does.
Collider* UISystem::ResolveDragTaker(Collider& pressed) const {
  if (pressed.TakesDrag()) return &pressed;
  for (const GameObject* o = pressed.GetGameObject().Parent(); o; o = o->Parent())
    for (const auto& comp : o->Components())
      if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->Interactable() && c->TakesDrag()) return c;
  return nullptr;
}

void UISystem::PointerMove(glm::vec2 world) {
  const glm::vec2 delta = world - lastWorld_;
  lastWorld_ = world;
  if (!touchEnabled_) return;
  Collider* pressed = pressed_.Get();
  if (!pressed) {
    UpdateHover(world);
    return;
  }
  if (!dragging_) {
    const glm::vec2 travel = world - pressWorld_;
    // Compares squares, which saves a root. Until the threshold is reached the press can still
    // become a click.
    if (travel.x * travel.x + travel.y * travel.y < kDragThreshold * kDragThreshold) return;
    Collider* taker = ResolveDragTaker(*pressed);
    // Without a taker dragging_ stays false, so a long move that ends on the same collider still
    // clicks.
    if (!taker) return;
    dragging_ = true;
    dragTaker_ = taker;
    if (taker != pressed) {
      // The drag belongs to the scroll view: the button under the finger lets go without a click.
      pressCancelled_ = true;
      pressed->OnPress(false, world);
    }
    taker->OnDragStart(pressWorld_);
    // OnDragStart may have destroyed the taker or switched touch off, which clears dragTaker_.
    if (!dragTaker_) return;
    // The first call carries the whole way from the press point, so the distance spent reaching
    // the threshold is not lost; later calls pass only the latest step.
    taker->OnDrag(world - pressWorld_, world);
    return;
  }
  if (Collider* taker = dragTaker_.Get()) taker->OnDrag(delta, world);
}

void UISystem::PointerUp(glm::vec2 world) {
  lastWorld_ = world;
  if (!touchEnabled_) return;
  if (Collider* taker = dragTaker_.Get(); taker && dragging_) taker->OnDragEnd();
  Collider* pressed = pressed_.Get();
  // Remembered because the state is cleared before OnPress and OnClick, whose handlers may start a
  // new press or switch touch off.
  const bool wasDragging = dragging_;
  pressed_ = nullptr;
  dragTaker_ = nullptr;
  dragging_ = false;
  // Letting go hides a tooltip the hold brought up; resting the mouse again brings it back.
  ShowTooltipOf(tooltipShownFor_.Get(), false);
  hoverSince_ = Time::RealTimeSinceStartup();
  if (!pressed || pressCancelled_) return;
  // OnPress may destroy the collider, so the weak reference is checked before the click. The click
  // also needs the collider to be topmost under the release point still.
  Weak<Collider> keep = pressed;
  pressed->OnPress(false, world);
  // A drag that the button itself took (a slider) is not a click.
  if (keep && !wasDragging && HitTest(world) == keep.Get()) keep->OnClick();
}

void UISystem::UpdateHover(glm::vec2 world) {
  Collider* now = HitTest(world);
  // Moving within one collider leaves hoverSince_ alone, so small movements do not restart the
  // tooltip delay.
  if (now == hovered_.Get()) return;
  if (Collider* old = hovered_.Get()) {
    ShowTooltipOf(old, false);
    old->OnHover(false);
  }
  hovered_ = now;
  hoverSince_ = Time::RealTimeSinceStartup();
  if (now) now->OnHover(true);
}

void UISystem::UpdateTooltip() {
  // A mouse resting on a collider, or a finger holding one still, asks for its tooltip.
  const double now = Time::RealTimeSinceStartup();
  Collider* target = nullptr;
  if (Collider* pressed = pressed_.Get()) {
    if (dragging_ || pressCancelled_ || now - pressSince_ < kTooltipDelay) return;
    target = pressed;
  } else {
    target = hovered_.Get();
    if (!target || now - hoverSince_ < kTooltipDelay) return;
  }
  // Asks once per showing: ShowTooltipOf records the target, and later ticks find it equal.
  if (tooltipShownFor_ != target) ShowTooltipOf(target, true);
}

// Hiding does nothing unless this collider's tooltip is the one recorded, so callers may ask for
// it freely and sources get no stray OnTooltip(false).
void UISystem::ShowTooltipOf(Collider* collider, bool show) {
  if (!collider) return;
  if (show)
    tooltipShownFor_ = collider;
  else if (tooltipShownFor_ == collider)
    tooltipShownFor_ = nullptr;
  else
    return;
  for (const auto& comp : collider->GetGameObject().Components())
    if (auto* source = dynamic_cast<TooltipSource*>(comp.get()); source && comp->IsAlive())
      source->OnTooltip(show);
}

// Presses from code: no hit test and no check of touchEnabled_. The collider is given the point of
// the last pointer press, not its own position.
void UISystem::Press(Collider& collider) {
  pressed_ = &collider;
  pressCancelled_ = false;
  dragging_ = false;
  SetFocus(collider.TakesFocus() ? &collider : nullptr);
  collider.OnPress(true, pressWorld_);
}

void UISystem::Release(Collider& collider, bool click) {
  if (pressed_ == &collider) pressed_ = nullptr;
  Weak<Collider> keep = &collider;
  collider.OnPress(false, pressWorld_);
  // Unlike PointerUp, this clicks without testing what lies under the pointer.
  if (click && keep) keep->OnClick();
}

void UISystem::Click(Collider& collider) {
  Weak<Collider> keep = &collider;
  Press(collider);
  // The press handler may already have destroyed the collider.
  if (keep) Release(*keep, true);
}

}  // namespace rk
