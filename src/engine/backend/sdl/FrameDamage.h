#pragma once
// Which parts of the window a new frame changes. Every item of the frame gives its box in window
// pixels and a fingerprint of what it draws; against the frame shown before, an item that moved,
// changed, came or went damages its old and its new box. A change in the order of the items that
// stayed, in the frame's own look (clear colour, viewport) or in the window's size damages
// everything. Damage is gathered on a grid of square tiles and handed out as a few rectangles, so
// a window that only shows a moving belt redraws and sends only the belt.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rk::sdl {

/// A box of window pixels, [x0, x1) x [y0, y1), origin top-left.
struct PixelBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  bool Overlaps(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool operator==(const PixelBox&) const = default;
};

class FrameDamage {
 public:
  explicit FrameDamage(int tile = 32) : tile_(tile) {}

  /// Starts a frame for a window of `width` x `height` pixels; `look` fingerprints what the frame
  /// draws outside its items.
  void Begin(int width, int height, std::uint64_t look);
  /// The next item in draw order.
  void Add(const PixelBox& box, std::uint64_t fingerprint);
  /// Ends the frame: the rectangles to redraw, none when it shows what the last one showed.
  const std::vector<PixelBox>& Finish();
  /// The next frame redraws everything (the window's pixels were lost or never drawn).
  void Invalidate() { valid_ = false; }

  /// The current frame's item boxes, in draw order (valid until the next Begin).
  const std::vector<PixelBox>& Boxes() const { return boxes_; }

 private:
  struct Item {
    PixelBox box;
    std::uint64_t key = 0;  // fingerprint and box together
  };
  void Mark(const PixelBox& box);
  void Everything();
  bool OrderKept();

  int tile_;
  int width_ = 0, height_ = 0;
  std::uint64_t look_ = 0;
  bool valid_ = false;
  bool all_ = false;
  std::vector<Item> previous_, current_;
  std::vector<PixelBox> boxes_;
  std::vector<std::uint32_t> sortedPrevious_, sortedCurrent_;
  std::vector<std::int32_t> matchOf_;  // current item -> previous item, or -1
  std::vector<std::uint8_t> tiles_;
  std::vector<PixelBox> rects_;
};

}  // namespace rk::sdl
