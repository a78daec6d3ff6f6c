#pragma once
// A list controller that one of the bottom bar's panels shows. The panel owns the clipping
// scroll view and the grid the rows go in; the controller makes its rows from its own template
// under `parent`, binds them with their records and is told each time its tab opens. A feature
// implements it without knowing the bar: the scene builder puts the controller on the panel
// (scenes/BottomBar.h, AddListTab) and the bar calls Refresh().

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace rk {
class GameObject;
class Grid;
class ScrollView;
}  // namespace rk

namespace rusket {

class ListTab : public rk::Component {
 public:
  rk::Weak<rk::GameObject> parent;  // the rows' parent: the grid's object
  rk::Weak<rk::Grid> grid;
  rk::Weak<rk::ScrollView> scrollView;

  /// The tab was opened: bind every row to its record again. Rows not made yet are made when
  /// the panel is first shown.
  virtual void Refresh() = 0;

 protected:
  /// Lays the rows out now and puts the list back at its start a frame later, when the rows
  /// have been measured.
  void LayOut();

 private:
  rk::Routine ResetNextFrame();
};

}  // namespace rusket
