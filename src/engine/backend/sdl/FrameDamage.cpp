/*
 * Compares the items of a new frame with those of the one before and turns the differences into
 * rectangles to redraw. A frame runs as Begin, one Add per item in draw order, then Finish, which
 * pairs equal keys of the two frames, marks the tiles under unpaired boxes and merges those tiles.
 * Finish also makes the current items the previous ones, so without it the next frame would be
 * compared with an older one.
 */
#include "engine/backend/sdl/FrameDamage.h"

#include <algorithm>
#include <numeric>

namespace rk::sdl {

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  h ^= h >> 31;
  h *= 0xbf58476d1ce4e5b9ull;
  return h ^ (h >> 29);
}

std::uint64_t BoxBits(const PixelBox& b) {
  auto u16 = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(v)); };
  return u16(b.x0) | u16(b.y0) << 16 | u16(b.x1) << 32 | u16(b.y1) << 48;
}

// Indices of `items` ordered by key, equal keys in draw order.
void SortByKey(const auto& items, std::vector<std::uint32_t>& order) {
  order.resize(items.size());
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    // Keys repeat when two identical items share a box. The index then decides, which pairs such
    // duplicates first with first and keeps their order intact.
    return items[a].key != items[b].key ? items[a].key < items[b].key : a < b;
  });
}

}  // namespace

void FrameDamage::Begin(int width, int height, std::uint64_t look) {
  // Previous boxes fit the tile grid just as long as the size stays the same; after a change of
  // size Finish does not mark them.
  if (!valid_ || width != width_ || height != height_ || look != look_) all_ = true;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  look_ = look;
  current_.clear();
  boxes_.clear();
}

void FrameDamage::Add(const PixelBox& box, std::uint64_t fingerprint) {
  PixelBox b{std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width_), std::min(box.y1, height_)};
  // An item outside the window still takes its place, so box i keeps belonging to draw item i.
  if (b.Empty()) b = PixelBox{};
  boxes_.push_back(b);
  current_.push_back({b, Mix(fingerprint, BoxBits(b))});
}

void FrameDamage::Mark(const PixelBox& box) {
  if (box.Empty()) return;
  // Add has clipped the box, so the tile indices stay inside the grid. The far edges are
  // exclusive: with 32-pixel tiles a box from 30 to 64 marks columns 0 and 1.
  const int cols = (width_ + tile_ - 1) / tile_;
  for (int ty = box.y0 / tile_; ty <= (box.y1 - 1) / tile_; ++ty)
    for (int tx = box.x0 / tile_; tx <= (box.x1 - 1) / tile_; ++tx)
      tiles_[static_cast<std::size_t>(ty * cols + tx)] = 1;
}

// Items that stayed must point to rising previous places. With A B C before and A C B now the
// matches are 0, 2, 1, and the order is broken; new items, at -1, do not count.
bool FrameDamage::OrderKept() {
  std::int32_t last = -1;
  for (const std::int32_t m : matchOf_) {
    if (m < 0) continue;
    if (m < last) return false;
    last = m;
  }
  return true;
}

const std::vector<PixelBox>& FrameDamage::Finish() {
  rects_.clear();
  const int cols = (width_ + tile_ - 1) / tile_;
  const int rows = (height_ + tile_ - 1) / tile_;
  tiles_.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), 0);
  if (!all_) {
    SortByKey(previous_, sortedPrevious_);
    SortByKey(current_, sortedCurrent_);
    matchOf_.assign(current_.size(), -1);
    std::size_t i = 0, j = 0;
    while (i < sortedPrevious_.size() || j < sortedCurrent_.size()) {
      const bool havePrevious = i < sortedPrevious_.size(), haveCurrent = j < sortedCurrent_.size();
      const Item* p = havePrevious ? &previous_[sortedPrevious_[i]] : nullptr;
      const Item* c = haveCurrent ? &current_[sortedCurrent_[j]] : nullptr;
      if (p && (!c || p->key < c->key)) {
        Mark(p->box);  // gone or moved away
        ++i;
      } else if (c && (!p || c->key < p->key)) {
        Mark(c->box);  // new or moved here
        ++j;
      } else {
        matchOf_[sortedCurrent_[j]] = static_cast<std::int32_t>(sortedPrevious_[i]);
        ++i;
        ++j;
      }
    }
    if (!OrderKept()) all_ = true;
  }
  if (all_) {
    if (width_ > 0 && height_ > 0) rects_.push_back({0, 0, width_, height_});
  } else {
    // Runs of damaged tiles per row; a run under one of the same span grows that rectangle.
    for (int ty = 0; ty < rows; ++ty)
      for (int tx = 0; tx < cols;) {
        if (!tiles_[static_cast<std::size_t>(ty * cols + tx)]) {
          ++tx;
          continue;
        }
        const int start = tx;
        while (tx < cols && tiles_[static_cast<std::size_t>(ty * cols + tx)]) ++tx;
        // The last column and row are cut to the window: at width 100 the fourth 32-pixel tile
        // spans 96 to 100.
        const PixelBox run{start * tile_, ty * tile_, std::min(tx * tile_, width_),
                           std::min((ty + 1) * tile_, height_)};
        auto above = std::find_if(rects_.begin(), rects_.end(), [&](const PixelBox& r) {
          return r.x0 == run.x0 && r.x1 == run.x1 && r.y1 == run.y0;
        });
        if (above != rects_.end())
          above->y1 = run.y1;
        else
          rects_.push_back(run);
      }
  }
  previous_.swap(current_);
  valid_ = true;
  all_ = false;
  return rects_;
}

}  // namespace rk::sdl
