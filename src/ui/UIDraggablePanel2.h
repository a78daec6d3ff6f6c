#pragma once
// A scroll view for long lists: it keeps only as many row objects as the viewport shows plus one
// line, and fills them again with other entries as the list scrolls. The caller gives the number
// of entries and a fill callback; rows sit in a grid of fixed cells, vertical (lines of LineCount
// cells, scrolling up and down) or horizontal (columns of LineCount cells, scrolling sideways).
//
// Entry j is always shown by row slot j mod (number of rows), so a scroll by one line refills
// exactly one line of rows, and a jump of any length refills each row at most once. Two extent
// markers (plain widgets of one cell, "first rect" and "last rect") on the first and the last cell
// give the toolkit's scroll view the whole list's bounds, so dragging limits, momentum and the
// spring cover every entry although few row objects exist. Steady scrolling creates, destroys and
// allocates nothing.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/ui/ScrollView.h"

namespace rk {
class Widget;
}

namespace rusket {

class UIListItem;

/// The component a row template carries to know which entry its row shows.
class cUIScrollListBase : public rk::Component {
 public:
  UIListItem* ListItem = nullptr;
};

/// One live row: the entry it shows (-1 before the first fill) and its object.
class UIListItem {
 public:
  int Index = -1;
  rk::Weak<rk::GameObject> Target;

  /// Stores a changed index and points the row's cUIScrollListBase, if any, at this item.
  void SetIndex(int index);
};

class UIDraggablePanel2 : public rk::ScrollView {
 public:
  enum class EArrangement { Vertical = 0, Horizontal = 1 };
  /// Fill `item.Target` with entry `index`.
  using ChangeIndexDelegate = std::function<void(UIListItem& item, int index)>;

  EArrangement Arrangement = EArrangement::Vertical;
  float CellWidth = 100.f;
  float CellHeight = 100.f;
  /// Cells per line (vertical) or per column (horizontal); at least 1.
  int LineCount = 1;
  /// What each row object is made from.
  rk::Prefab rowTemplate;

  /// (Re)builds the list for `count` entries and scrolls back to the start.
  void Init(int count, ChangeIndexDelegate callback);
  /// Takes the entry a row shows out of the list: the entries after it move up one place and the
  /// count drops by one.
  void RemoveItem(UIListItem& item);
  /// Destroys every row object; the list is then empty.
  void RemoveAll();
  /// Does nothing: the entries are the caller's, the rows follow the count.
  void AddItem(int /*index*/) {}

  int ItemCount() const { return itemCount_; }
  /// The number of row objects the view keeps for a long list: one line more than it shows.
  int MinShowCount() const { return minShowCount_; }
  /// The live rows, in slot order.
  std::span<const std::unique_ptr<UIListItem>> Items() const { return items_; }
  /// The live row showing the lowest (Head) or highest (Tail) entry; null when empty.
  UIListItem* Head() const;
  UIListItem* Tail() const;
  /// The row showing entry `index`, or null when it is not live.
  UIListItem* Find(int index) const;
  /// Moves the content to show entry `index` at the start of the viewport (clamped to the list).
  void ScrollTo(int index);

  /// Refills and places the rows for the current scroll offset (after every drag step,
  /// programmatic scroll and spring step).
  void UpdateRows();

  void Awake() override;
  void OnDrag(glm::vec2 delta, glm::vec2 world) override;
  void Update() override;
  void OnDestroy() override;

 private:
  glm::vec2 ViewSize() const;
  /// Local position (in the content's frame) of the centre of cell `index`.
  glm::vec3 CellPosition(int index) const;
  void PlaceMarkers();
  rk::GameObject& MakeMarker(const char* name);
  void Place(UIListItem& item);
  void Fill(UIListItem& item, int index);
  /// The first entry the rows should show at the current offset.
  int WindowStart() const;
  void DestroyRows();

  std::vector<std::unique_ptr<UIListItem>> items_;
  ChangeIndexDelegate callback_;
  int itemCount_ = 0;
  int minShowCount_ = 0;
  glm::vec3 firstPosition_{0.f};  // the content's local position at the start of the list
  rk::Weak<rk::GameObject> firstMarker_;
  rk::Weak<rk::GameObject> lastMarker_;
  std::string nameBuffer_;
};

}  // namespace rusket
