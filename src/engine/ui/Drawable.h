#pragma once
// Anything the UI draws: widgets, and non-widget drawables such as particle effects.
//
// A drawable sorts like a widget (its panel's depth, then its own depth) unless it is placed
// against another drawable or a panel:
//   PlaceAt(widget, Side::Front)  drawn right after the widget's items, clipped like it, and
//                                 following it wherever the widget's depth or panel puts it;
//   PlaceAt(widget, Side::Back)   drawn right before them;
//   PlaceAt(panel, Side::Front)   after everything of the panel; Back: before its first widget.
// While the anchor is hidden or gone the drawable falls back to its own panel and depth.

#include <cstdint>
#include <limits>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Object.h"
#include "engine/ui/Transform2D.h"

namespace rk {

class Panel;
class UISystem;

/// What a drawable's panel contributes to its items this frame.
struct DrawState {
  float alpha = 1.f;  // the panels' alpha, to multiply into the item's own
  ClipRect clip;      // world clip of the panels
  const Panel* panel = nullptr;

  Transform2D WorldOf(const GameObject& object) const { return Transform2D::Of(object); }
};

class Drawable : public Component {
 public:
  enum class Side : std::uint8_t { Front, Back };

  int Depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }

  void PlaceAt(Drawable* anchor, Side side);
  void PlaceAt(Panel* panel, Side side);
  void ClearPlacement();
  Drawable* AnchorWidget() const { return anchor_.Get(); }
  Panel* AnchorPanel() const { return anchorPanel_.Get(); }
  Side PlacementSide() const { return side_; }

  /// Appends this frame's items. Called in draw order by the UI system.
  virtual void Fill(DrawList& out, const DrawState& state) = 0;

  /// The panel the drawable was drawn in last frame (its anchor's, when placed), or null.
  const Panel* DrawnPanel() const { return drawnPanel_; }
  /// Position of its first item in the last frame's DrawList::order, and how many it added.
  std::uint32_t FirstDrawItem() const { return firstItem_; }
  std::uint32_t DrawItemCount() const { return itemCount_; }
  bool DrawnLastFrame() const;
  std::uint32_t Sequence() const { return seq_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UISystem;
  int depth_ = 0;
  Weak<Drawable> anchor_;
  Weak<Panel> anchorPanel_;
  Side side_ = Side::Front;
  std::uint32_t seq_ = 0;
  bool registered_ = false;
  std::uint32_t slot_ = 0;  // its place in the UI system's list while registered
  // Last frame, as drawn.
  const Panel* drawnPanel_ = nullptr;
  std::uint32_t firstItem_ = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t itemCount_ = 0;
  std::uint64_t drawnFrame_ = 0;
  std::uint64_t emittingFrame_ = 0;  // guards anchor cycles
  std::uint64_t anchorsFrame_ = 0;   // the frame in which something is placed at it
};

}  // namespace rk
