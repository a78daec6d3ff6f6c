/*
 * Places an object's children in fixed cells (Grid) or in columns and rows measured from their
 * widgets (Table), by writing local positions. In both, Update only tests a flag and hands over to
 * Reposition, which clears it, walks the children in sibling order and leaves the covered size in
 * extent_. The setters don't raise the flag, so a changed setting shows only after MarkDirty or a
 * direct Reposition.
 */
#include "engine/ui/Grid.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

namespace rk {

void Grid::Update() {
  if (dirty_) Reposition();
}

void Grid::Reposition() {
  dirty_ = false;
  GameObject& self = GetGameObject();
  int index = 0;
  int lines = 0;
  int most = 0;
  for (std::size_t i = 0; i < self.ChildCount(); ++i) {
    GameObject& child = self.Child(i);
    if (!keepHidden_ && !child.ActiveSelf()) continue;
    // With maxPerLine_ 3, index 4 gives along 1 and across 1, the second cell of the second line.
    // The zero case also keeps the division from running with zero.
    const int along = maxPerLine_ > 0 ? index % maxPerLine_ : index;
    const int across = maxPerLine_ > 0 ? index / maxPerLine_ : 0;
    const glm::vec2 at = arrangement_ == Arrangement::Horizontal
                             ? glm::vec2(along * cell_.x, -across * cell_.y)
                             : glm::vec2(across * cell_.x, -along * cell_.y);
    child.SetLocalPosition({at.x, at.y, child.LocalPosition().z});
    most = std::max(most, along + 1);
    lines = across + 1;
    ++index;
  }
  const glm::vec2 count =
      arrangement_ == Arrangement::Horizontal ? glm::vec2(most, lines) : glm::vec2(lines, most);
  extent_ = count * cell_;
}

void Table::Update() {
  if (dirty_) Reposition();
}

void Table::Reposition() {
  dirty_ = false;
  GameObject& self = GetGameObject();
  scratch_.clear();
  for (std::size_t i = 0; i < self.ChildCount(); ++i)
    if (self.Child(i).ActiveSelf()) scratch_.push_back(&self.Child(i));
  const std::size_t columns = static_cast<std::size_t>(columns_);
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. SetColumns keeps the divisor at
  // 1 or more.
  const std::size_t rows = (scratch_.size() + columns - 1) / columns;
  widths_.assign(columns, 0.f);
  heights_.assign(rows, 0.f);
  auto sizeOf = [](const GameObject& o) {
    const Widget* w = o.GetComponent<Widget>();
    return w ? w->Size() * glm::abs(glm::vec2(o.LocalScale())) : glm::vec2(0.f);
  };
  for (std::size_t i = 0; i < scratch_.size(); ++i) {
    const glm::vec2 s = sizeOf(*scratch_[i]);
    widths_[i % columns] = std::max(widths_[i % columns], s.x);
    heights_[i / columns] = std::max(heights_[i / columns], s.y);
  }
  float y = 0.f;
  for (std::size_t r = 0; r < rows; ++r) {
    float x = 0.f;
    for (std::size_t c = 0; c < columns && r * columns + c < scratch_.size(); ++c) {
      GameObject& child = *scratch_[r * columns + c];
      // Place the widget's top-left corner at the cell's top-left corner.
      glm::vec2 offset{0.f};
      if (const Widget* w = child.GetComponent<Widget>()) {
        const glm::vec2 scale = glm::abs(glm::vec2(child.LocalScale()));
        // y runs upwards, hence the minus one: pivot (0.5, 0.5) with a scaled size of 80 x 40
        // gives (40, -20).
        offset = glm::vec2(w->Pivot().x, w->Pivot().y - 1.f) * w->Size() * scale;
      }
      child.SetLocalPosition({x + offset.x, y + offset.y, child.LocalPosition().z});
      x += widths_[c] + padding_.x;
    }
    y -= heights_[r] + padding_.y;
  }
  float width = 0.f;
  for (float w : widths_) width += w;
  // The loop adds padding after the last row too, so one padding is taken off the height.
  extent_ = {width + padding_.x * static_cast<float>(columns > 0 ? columns - 1 : 0),
             rows > 0 ? -y - padding_.y : 0.f};
}

}  // namespace rk
