/*
 * Scrolls a long list with a small set of row objects. Init makes enough rows to cover the view
 * plus one line, and two empty marker widgets at the first and last cell stand for the extent of
 * the whole list. After a drag and on every frame, UpdateRows takes the first entry from
 * WindowStart and hands rows whose entry changed to Fill, which places them and runs the callback.
 * A row's Index tells which entry it was last filled for, so setting it to -1 forces a refill.
 */
#include "ui/UIDraggablePanel2.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace rusket {

namespace {

// Input scripts address objects by paths without spaces.
constexpr std::string_view kRowName = "item_index_";

}  // namespace

void UIListItem::SetIndex(int index) {
  if (Index == index) return;
  Index = index;
  if (rk::GameObject* target = Target.Get())
    if (auto* row = target->GetComponent<cUIScrollListBase>()) row->ListItem = this;
}

void UIDraggablePanel2::Awake() {
  ScrollView::Awake();
  if (Content() == nullptr) SetContent(&GetGameObject().AddChild("content"));
  // The resting position, recorded before any scrolling; cell positions, the window start and
  // ScrollTo are all measured from it.
  firstPosition_ = Content()->LocalPosition();
}

glm::vec2 UIDraggablePanel2::ViewSize() const {
  const rk::Panel* panel = GetGameObject().GetComponent<rk::Panel>();
  return panel ? panel->ClipSize() : glm::vec2(0.f);
}

glm::vec3 UIDraggablePanel2::CellPosition(int index) const {
  const rk::Panel* panel = GetGameObject().GetComponent<rk::Panel>();
  const glm::vec2 centre = panel ? panel->ClipOffset() : glm::vec2(0.f);
  const glm::vec2 view = ViewSize();
  const int lines = std::max(1, LineCount);
  const bool vertical = Arrangement == EArrangement::Vertical;
  // With LineCount 3, entry 7 lands in column 1, row 2 of a vertical list and in column 2, row 1
  // of a horizontal one.
  const int column = vertical ? index % lines : index / lines;
  const int row = vertical ? index / lines : index % lines;
  // The first cell sits in the clip's top-left corner.
  const float a = centre.x - (view.x - CellWidth) / 2.f;
  // a and b are the centre of the first cell: in a view 600 high around 0 with cells 100 high, b
  // is 250 and the cell's top edge is at 300.
  const float b = centre.y + (view.y - CellHeight) / 2.f;
  // Rows are children of the content, which rests at firstPosition_, so that offset is taken out
  // again.
  return glm::vec3{a + CellWidth * static_cast<float>(column), b - CellHeight * static_cast<float>(row),
                   0.f} -
         firstPosition_;
}

rk::GameObject& UIDraggablePanel2::MakeMarker(const char* name) {
  rk::GameObject& marker = Content()->AddChild(name);
  marker.AddComponent<rk::Widget>();
  return marker;
}

void UIDraggablePanel2::PlaceMarkers() {
  if (!firstMarker_) firstMarker_ = &MakeMarker("first rect");
  if (!lastMarker_) lastMarker_ = &MakeMarker("last rect");
  const int lines = std::max(1, LineCount);
  // The last marker closes the last line (vertical) or column (horizontal) at its far corner.
  const int last = itemCount_ == 0 ? 0 : ((itemCount_ - 1) / lines + 1) * lines - 1;
  for (auto [marker, index] : {std::pair{firstMarker_.Get(), 0}, std::pair{lastMarker_.Get(), last}}) {
    marker->SetActive(itemCount_ > 0);  // an empty list has no extent
    marker->SetLocalPosition(CellPosition(index));
    marker->GetComponent<rk::Widget>()->SetSize({CellWidth, CellHeight});
  }
}

void UIDraggablePanel2::Init(int count, ChangeIndexDelegate callback) {
  callback_ = std::move(callback);
  itemCount_ = std::max(0, count);
  SetMovement(Arrangement == EArrangement::Vertical ? Movement::Vertical : Movement::Horizontal);
  if (rk::GameObject* content = Content()) content->SetLocalPosition(firstPosition_);
  PlaceMarkers();
  DestroyRows();

  const glm::vec2 view = ViewSize();
  const int lines = std::max(1, LineCount);
  if (Arrangement == EArrangement::Vertical) {
    // A view 250 high with cells 100 high gives 3, and the extra line makes 4: scrolled by 80 it
    // spans 80 to 330 and touches four lines. The lower bound of 1 keeps a zero cell height from
    // dividing by zero.
    const int maxRow = static_cast<int>(std::ceil(view.y / std::max(1.f, CellHeight)));
    minShowCount_ = lines * (maxRow + 1);
  } else {
    const int maxCol = static_cast<int>(std::ceil(view.x / std::max(1.f, CellWidth)));
    minShowCount_ = (maxCol + 1) * lines;
  }

  const int rows = std::min(itemCount_, minShowCount_);
  items_.reserve(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    auto item = std::make_unique<UIListItem>();
    item->Target = &rowTemplate.Instantiate(GetEngine(), Content());
    items_.push_back(std::move(item));
  }
  // The content changed under the toolkit's cached bounds.
  SetContent(Content());
  ResetPosition();
  UpdateRows();
}

void UIDraggablePanel2::DestroyRows() {
  for (const auto& item : items_)
    if (rk::GameObject* target = item->Target.Get()) target->Destroy();
  items_.clear();
}

void UIDraggablePanel2::RemoveAll() {
  DestroyRows();
  // Zeroed before PlaceMarkers, which hides both markers when the count is 0.
  itemCount_ = 0;
  PlaceMarkers();
  SetContent(Content());
}

void UIDraggablePanel2::RemoveItem(UIListItem& item) {
  if (item.Index < 0 || item.Index >= itemCount_) return;
  --itemCount_;
  // A list shorter than the rows gives one row object up; the others show the entries again.
  if (static_cast<int>(items_.size()) > itemCount_) {
    const auto it =
        std::find_if(items_.begin(), items_.end(), [&](const auto& p) { return p.get() == &item; });
    if (it != items_.end()) {
      if (rk::GameObject* target = (*it)->Target.Get()) target->Destroy();
      // This frees the object that item refers to, so neither the code below nor the caller may
      // use it afterwards.
      items_.erase(it);
    }
  }
  // Entries behind the removed one have moved down by one, so the index a row holds may now mean
  // other data. The refill runs the callback before this function returns, so the caller's data
  // must already be without the entry.
  for (const auto& live : items_) live->Index = -1;
  PlaceMarkers();
  SetContent(Content());
  RestrictWithinBounds();
  UpdateRows();
}

// The row with the lowest entry, found by a scan because reuse leaves the slots out of entry
// order. Rows at -1 do not count; null means no row holds an entry.
UIListItem* UIDraggablePanel2::Head() const {
  UIListItem* best = nullptr;
  for (const auto& item : items_)
    if (item->Index >= 0 && (best == nullptr || item->Index < best->Index)) best = item.get();
  return best;
}

UIListItem* UIDraggablePanel2::Tail() const {
  UIListItem* best = nullptr;
  for (const auto& item : items_)
    if (item->Index >= 0 && (best == nullptr || item->Index > best->Index)) best = item.get();
  return best;
}

UIListItem* UIDraggablePanel2::Find(int index) const {
  for (const auto& item : items_)
    if (item->Index == index) return item.get();
  return nullptr;
}

int UIDraggablePanel2::WindowStart() const {
  const rk::GameObject* content = Content();
  if (content == nullptr || items_.empty()) return 0;
  const int lines = std::max(1, LineCount);
  const glm::vec3 at = content->LocalPosition();
  // How far the content has moved from its start, along the list.
  const bool vertical = Arrangement == EArrangement::Vertical;
  // A vertical list advances as its content moves up, a horizontal one as it moves left, hence the
  // opposite signs.
  const float offset = vertical ? at.y - firstPosition_.y : firstPosition_.x - at.x;
  const float cell = std::max(1.f, vertical ? CellHeight : CellWidth);
  const int totalLines = (itemCount_ + lines - 1) / lines;
  const int rowLines = (static_cast<int>(items_.size()) + lines - 1) / lines;
  const int firstLine = static_cast<int>(std::floor(offset / cell));
  return std::clamp(firstLine, 0, std::max(0, totalLines - rowLines)) * lines;
}

void UIDraggablePanel2::Fill(UIListItem& item, int index) {
  item.SetIndex(index);
  // Place reads the index just set, and the callback comes last so that it finds the row already
  // positioned and named.
  Place(item);
  if (callback_) callback_(item, index);
}

void UIDraggablePanel2::Place(UIListItem& item) {
  rk::GameObject* target = item.Target.Get();
  if (target == nullptr) return;
  target->SetLocalPosition(CellPosition(item.Index));
  nameBuffer_.assign(kRowName);
  // A 32-bit int needs at most 11 characters, so the conversion cannot run out of room.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, item.Index).ptr;
  nameBuffer_.append(digits, end);
  target->Rename(nameBuffer_);
}

void UIDraggablePanel2::UpdateRows() {
  const int rows = static_cast<int>(items_.size());
  if (rows == 0) return;
  const int start = WindowStart();
  const int end = std::min(itemCount_, start + rows);
  // Entry j lives in slot j mod rows; slots past the end of a short last line rest hidden.
  for (int slot = 0; slot < rows; ++slot) {
    UIListItem& item = *items_[static_cast<std::size_t>(slot)];
    // With 5 rows and start 7, slots 0 to 4 hold entries 10, 11, 7, 8 and 9; at start 8 only slot
    // 2 changes, from 7 to 12. Adding rows keeps the remainder from going negative.
    int index = start + ((slot - start % rows) + rows) % rows;
    const bool used = index < end;
    if (rk::GameObject* target = item.Target.Get()) {
      if (target->ActiveSelf() != used) target->SetActive(used);
    }
    // The callback runs inside this loop over items_, so it must not call Init, RemoveItem or
    // RemoveAll.
    if (used && item.Index != index) Fill(item, index);
  }
}

void UIDraggablePanel2::ScrollTo(int index) {
  rk::GameObject* content = Content();
  if (content == nullptr || itemCount_ == 0) return;
  const int lines = std::max(1, LineCount);
  const int line = std::clamp(index, 0, itemCount_ - 1) / lines;
  glm::vec3 at = firstPosition_;
  if (Arrangement == EArrangement::Vertical)
    at.y += CellHeight * static_cast<float>(line);
  else
    at.x -= CellWidth * static_cast<float>(line);
  content->SetLocalPosition(at);
  SetContent(content);
  RestrictWithinBounds();
  UpdateRows();
}

void UIDraggablePanel2::OnDrag(glm::vec2 delta, glm::vec2 world) {
  ScrollView::OnDrag(delta, world);
  // Refilled with the drag itself instead of waiting for the next Update, so the rows keep up with
  // the content.
  UpdateRows();
}

void UIDraggablePanel2::Update() {
  // The base runs first, so the window is computed from wherever it leaves the content this frame.
  ScrollView::Update();
  UpdateRows();
}

void UIDraggablePanel2::OnDestroy() { DestroyRows(); }

}  // namespace rusket
