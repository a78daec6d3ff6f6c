/*
 * Tests a scrolling list that shows thousands of entries with a handful of row objects, moving
 * rows to new entries as the view scrolls. Make builds a list whose row template counts the rows
 * made and whose fill callback counts refills and writes the entry's index as text. Tests then
 * scroll, drag or remove entries, let frames pass, and compare the entries found by Shown with the
 * expected range. The fill callback runs inside the list's own work, so it collects mismatches in
 * problems, which the tests check at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "support/UiTest.h"
#include "ui/UIDraggablePanel2.h"

namespace uitest {
namespace {

using rusket::UIDraggablePanel2;
using rusket::UIListItem;
using Arrangement = UIDraggablePanel2::EArrangement;
using Type = rk::InputEvent::Type;

/// A view of 300 x 500 with cells of 100 x 100: five lines show, six rows are kept per column.
class RecyclingListTest : public UiTest {
 protected:
  UIDraggablePanel2* view = nullptr;
  int made = 0;
  int fills = 0;
  std::vector<std::string> problems;

  // May be called again within a test: view then points to the new list, while made, fills and
  // problems keep their contents unless the test resets them.
  void Make(int count, Arrangement arrangement = Arrangement::Vertical, int lineCount = 1) {
    rk::Panel& panel = MakePanel("list", root, 1);
    // The long side follows the scroll direction, so five cells of 100 fit along it and three
    // across it.
    panel.SetClip(arrangement == Arrangement::Vertical ? glm::vec2{300, 500} : glm::vec2{500, 300});
    view = &panel.GetGameObject().AddComponent<UIDraggablePanel2>();
    view->Arrangement = arrangement;
    view->CellWidth = 100;
    view->CellHeight = 100;
    view->LineCount = lineCount;
    view->rowTemplate = {"row", [this](rk::GameObject& row) {
                           ++made;
                           row.AddComponent<rusket::cUIScrollListBase>();
                           row.AddComponent<rk::Label>().SetSize({100, 100});
                         }};
    view->Init(count, [this](UIListItem& item, int index) {
      ++fills;
      rk::GameObject* target = item.Target.Get();
      // push_back returns void, so this records the problem and leaves before target is used.
      if (target == nullptr) return problems.push_back("no target for " + std::to_string(index));
      if (item.Index != index) problems.push_back("index differs at " + std::to_string(index));
      if (target->GetComponent<rusket::cUIScrollListBase>()->ListItem != &item)
        problems.push_back("row points elsewhere at " + std::to_string(index));
      target->GetComponent<rk::Label>()->SetText(std::to_string(index));
    });
    Step();
  }

  /// The entries shown by live rows, with each row's text and place checked against its entry.
  std::set<int> Shown() {
    std::set<int> shown;
    for (const auto& item : view->Items()) {
      const rk::GameObject* target = item->Target.Get();
      // A row without a live target or with an inactive one is not on screen and must not count as
      // shown.
      if (target == nullptr || !target->ActiveSelf()) continue;
      shown.insert(item->Index);
      EXPECT_EQ(target->GetComponent<rk::Label>()->Text(), std::to_string(item->Index));
      EXPECT_EQ(target->Name(), "item_index_" + std::to_string(item->Index));
    }
    return shown;
  }

  // Both ends are included, and a range ending before it starts is empty: a list of 0 entries is
  // compared with Range(0, -1).
  std::set<int> Range(int from, int to) {
    std::set<int> s;
    for (int i = from; i <= to; ++i) s.insert(i);
    return s;
  }

  void Drag(glm::vec2 by, int steps = 10) {
    const glm::vec2 from{0, 0};
    Touch(Type::PointerDown, from);
    Step();
    // Spreads the movement over frames so the list sees a moving finger: 300 units in 10 steps are
    // 30 per frame.
    for (int i = 1; i <= steps; ++i) {
      Touch(Type::PointerMove, from + by * (static_cast<float>(i) / steps));
      Step();
    }
    Touch(Type::PointerUp, from + by);
    Step();
  }
  // Leaves ample frames for momentum and spring-back to finish before positions are compared.
  void Settle() { Step(600); }
};

TEST_F(RecyclingListTest, RowsAreBoundedByTheViewWhateverTheCount) {
  struct Case {
    int count;
    int rows;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{4, 4}, Case{6, 6}, Case{10000, 6}}) {
    SCOPED_TRACE(c.count);
    made = 0;
    Make(c.count);
    EXPECT_EQ(made, c.rows);
    EXPECT_EQ(static_cast<int>(view->Items().size()), c.rows);
    EXPECT_EQ(Shown(), Range(0, c.rows - 1));
    // Removes the old list and lets a frame pass, so each case starts with only its own rows.
    view->GetGameObject().Destroy();
    Step();
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(RecyclingListTest, ScrollingToTheEndShowsTheLastEntriesWithTheSameRows) {
  Make(100);
  view->ScrollTo(99);
  Step();
  EXPECT_EQ(Shown(), Range(94, 99));
  EXPECT_EQ(made, 6);
  view->ScrollTo(0);
  Step();
  EXPECT_EQ(Shown(), Range(0, 5));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(RecyclingListTest, DraggingPastEitherEndSpringsBackAndKeepsTheRowsRight) {
  Make(10000);
  Drag({0, -300});  // pulled down past the top
  Settle();
  EXPECT_EQ(Shown(), Range(0, 5));
  // The indices alone would also match a list resting slightly off its end, so the edges are
  // compared too.
  EXPECT_NEAR(view->ContentBounds().max.y, view->ViewBounds().max.y, 0.5f);

  view->ScrollTo(9999);
  Step();
  EXPECT_EQ(Shown(), Range(9994, 9999));
  Drag({0, 400});  // pushed up past the bottom
  Settle();
  EXPECT_EQ(Shown(), Range(9994, 9999));
  EXPECT_NEAR(view->ContentBounds().min.y, view->ViewBounds().min.y, 0.5f);
  EXPECT_EQ(made, 6);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(RecyclingListTest, AFlingRefillsOnlyTheRowsThatChangeEntry) {
  Make(10000);
  // The first six entries are already filled, so only later fills count. If the list comes to rest
  // on 4 to 9, entries 6 to 9 are new, which takes four refills.
  const int before = fills;
  Drag({0, 150}, 15);  // one and a half lines, then momentum
  Settle();
  const std::set<int> shown = Shown();
  ASSERT_EQ(shown.size(), 6u);
  const int first = *shown.begin();
  EXPECT_GT(first, 0);
  EXPECT_EQ(shown, Range(first, first + 5));
  // Each line scrolled refills one row; never the whole set on every step.
  EXPECT_LE(fills - before, first + 1);
  EXPECT_EQ(made, 6);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(RecyclingListTest, HorizontalListsAndSeveralCellsPerLine) {
  // Columns of three cells, a 500-wide view: five columns show, six are kept (18 rows).
  Make(100, Arrangement::Horizontal, 3);
  EXPECT_EQ(view->MinShowCount(), 18);
  EXPECT_EQ(Shown(), Range(0, 17));
  // Entry 99 sits in column 99 / 3 = 33. The six kept columns are then 28 to 33, and column 28
  // begins with entry 28 * 3 = 84.
  view->ScrollTo(99);
  Step();
  // 34 columns; the last six hold entries 84 to 101, of which 84 to 99 exist.
  EXPECT_EQ(Shown(), Range(84, 99));
  // Entry 99 is in column 33, row 0: at the right, on the top line.
  const rk::GameObject* last = view->Find(99)->Target.Get();
  // 84 is also a multiple of 3, so it shares the top line with 99 and the two heights must be
  // equal.
  const rk::GameObject* first = view->Find(84)->Target.Get();
  EXPECT_GT(last->LocalPosition().x, first->LocalPosition().x);
  EXPECT_FLOAT_EQ(last->LocalPosition().y, first->LocalPosition().y);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(RecyclingListTest, RemovingAnEntryMovesTheFollowersUp) {
  Make(3);
  // Find is dereferenced unchecked, so the entry must have a row at this moment. Old entry 2 takes
  // index 1, and with two entries left the third row has to go.
  view->RemoveItem(*view->Find(1));
  Step();
  EXPECT_EQ(view->ItemCount(), 2);
  EXPECT_EQ(Shown(), Range(0, 1));
  EXPECT_EQ(view->Items().size(), 2u);

  Make(50);
  // 49 entries still exceed the six rows, so this time no row is dropped.
  view->RemoveItem(*view->Find(2));
  Step();
  EXPECT_EQ(view->ItemCount(), 49);
  EXPECT_EQ(Shown(), Range(0, 5));  // the rows stay, entry 6 moved into view
  view->RemoveAll();
  Step();
  EXPECT_TRUE(view->Items().empty());
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace uitest
