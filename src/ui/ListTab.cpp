/*
 * Repositions the grid at once but scrolls from a routine; a grid or view that is gone is skipped.
 */
#include "ui/ListTab.h"

#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"

namespace rusket {

void ListTab::LayOut() {
  if (rk::Grid* g = grid.Get()) g->Reposition();
  StartRoutine(ResetNextFrame());
}

rk::Routine ListTab::ResetNextFrame() {
  co_await rk::NextFrame{};
  if (rk::ScrollView* view = scrollView.Get()) view->ResetPosition();
}

}  // namespace rusket
