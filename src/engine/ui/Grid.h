#pragma once
// Layouts of an object's active children, in sibling order.
//   Grid:  fixed cells; the first child at the object's origin, then rightwards (Horizontal) or
//          downwards (Vertical), starting a new line after maxPerLine cells (0: one line).
//   Table: columns as wide as their widest child and rows as tall as their tallest, measured from
//          each child's Widget, with padding between; children are placed by their widget's top-left.
// Both lay out when first shown and on Reposition(); MarkDirty() lays out on the next Update.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"

namespace rk {

class GameObject;

class Grid : public Component {
 public:
  enum class Arrangement : std::uint8_t { Horizontal, Vertical };

  void SetCell(glm::vec2 size) { cell_ = size; }
  glm::vec2 Cell() const { return cell_; }
  void SetMaxPerLine(int n) { maxPerLine_ = n < 0 ? 0 : n; }
  void SetArrangement(Arrangement a) { arrangement_ = a; }
  /// Hidden children keep their cell (true) or give it up (false, the default).
  void SetKeepHiddenCells(bool keep) { keepHidden_ = keep; }

  void Reposition();
  void MarkDirty() { dirty_ = true; }
  /// Size the laid-out cells take.
  glm::vec2 Extent() const { return extent_; }

  void Start() override { Reposition(); }
  void Update() override;

 private:
  glm::vec2 cell_{100.f, 100.f};
  int maxPerLine_ = 0;
  Arrangement arrangement_ = Arrangement::Horizontal;
  bool keepHidden_ = false;
  bool dirty_ = false;
  glm::vec2 extent_{0.f};
};

class Table : public Component {
 public:
  void SetColumns(int columns) { columns_ = columns < 1 ? 1 : columns; }
  void SetPadding(glm::vec2 padding) { padding_ = padding; }

  void Reposition();
  void MarkDirty() { dirty_ = true; }
  glm::vec2 Extent() const { return extent_; }

  void Start() override { Reposition(); }
  void Update() override;

 private:
  int columns_ = 1;
  glm::vec2 padding_{0.f};
  bool dirty_ = false;
  glm::vec2 extent_{0.f};
  std::vector<GameObject*> scratch_;
  std::vector<float> widths_;
  std::vector<float> heights_;
};

}  // namespace rk
