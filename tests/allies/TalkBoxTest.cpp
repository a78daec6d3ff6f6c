// A character's speech bubble: its lines, said in a shuffled order, its width, and the room it
// leaves its neighbours' bubbles.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

#include "allies/TalkBox.h"
#include "engine/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "support/EngineTest.h"

namespace alliestest {
namespace {

using rusket::TalkBox;

// The fixture fills the shared string table, builds one box at the screen's centre and leaves it
// to each test to call Play, PlayRandom or Stop and to move time on with Seconds and Step. A box
// from MakeBox knows no neighbours, so a test about room makes more boxes and links them with
// Neighbours before any of them speaks. Among neighbours the order of the Play calls decides who
// shows and who waits.
class TalkBoxTest : public rktest::EngineTest {
 protected:
  TalkBoxTest() : EngineTest(11) {
    rk::Localization::Shared().Clear();
    // The suffixes 0, 3 and 7 leave gaps on purpose to be kept: a search that stopped at the first
    // missing number would find "Hi" alone.
    rk::Localization::Shared().Merge(
        "Key,English\n"
        "Talk_Ally20_0,Hi\nTalk_Ally20_3,Ho\nTalk_Ally20_7,Hum\n"
        "Long,This line is far too long to fit on a single line of the bubble\n");
    rk::Localization::Shared().SetLanguage("English");
    box = &MakeBox(0.f);
  }
  // The table outlives the fixture, so its keys are taken out before another test runs in the same
  // process.
  ~TalkBoxTest() override { rk::Localization::Shared().Clear(); }

  /// A bubble over a character standing at design x `x` (0 is the screen's centre).
  TalkBox& MakeBox(float x) {
    rk::GameObject& root = engine.CreateObject("talkBox");
    root.SetLocalPosition({x, 0.f, 0.f});
    rk::GameObject& bubble = root.AddChild("bubble");
    rk::Sprite& picture = bubble.AddComponent<rk::Sprite>();
    rk::Label& line = bubble.AddChild("lb_talk").AddComponent<rk::Label>();
    line.SetFontSize(20.f);
    return root.AddComponent<TalkBox>([&](TalkBox& t) {
      t.talkBox = &bubble;
      t.bubble = &picture;
      t.lb_talk = &line;
    });
  }
  /// Every box hears of every other as a neighbour.
  static void Neighbours(std::initializer_list<TalkBox*> boxes) {
    // No box is its own neighbour: of three boxes each gets two entries. Entries are appended, so
    // a second call with the same boxes would list them twice.
    for (TalkBox* b : boxes)
      for (TalkBox* other : boxes)
        if (other != b) b->neighbours.emplace_back(other);
  }

  TalkBox* box = nullptr;
};

TEST_F(TalkBoxTest, SaysEachOfItsLinesOnceBeforeAnyAgain) {
  box->SetID(20);
  std::vector<int> order = box->talkIndexList;
  // The order is shuffled, so it is sorted before the comparison.
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{0, 3, 7}));
  std::set<std::string> said;
  // A line repeated within the three calls would leave fewer than three texts in the set.
  for (int i = 0; i < 3; ++i) {
    box->PlayRandom();
    said.insert(box->lb_talk->PlainText());
  }
  EXPECT_EQ(said, (std::set<std::string>{"Hi", "Ho", "Hum"}));
  box->PlayRandom();
  EXPECT_TRUE(box->isPlay) << "reshuffled once all were said";
}

TEST_F(TalkBoxTest, ACharacterWithoutLinesSaysNothing) {
  box->SetID(21);
  box->PlayRandom();
  EXPECT_FALSE(box->isPlay);
  EXPECT_FALSE(box->talkBox->ActiveSelf());
}

TEST_F(TalkBoxTest, ALongLineWrapsAtItsWidthAndALineStaysFiveSeconds) {
  box->Play("Long");
  EXPECT_LE(box->lb_talk->Size().x, TalkBox::kMaxWidth);
  EXPECT_EQ(box->lb_talk->GetOverflow(), rk::Label::Overflow::ResizeHeight);
  // The same box goes from a wrapped line to a short one, so the overflow mode and width set for
  // the first must not stay.
  box->Play("Talk_Ally20_0");
  EXPECT_LT(box->lb_talk->Size().x, TalkBox::kMaxWidth);
  EXPECT_EQ(box->lb_talk->GetOverflow(), rk::Label::Overflow::ResizeFreely) << "a short one keeps its width";
  // 4.9 s and then 0.2 s more put the two checks on either side of the five-second end.
  Seconds(4.9f);
  EXPECT_TRUE(box->talkBox->ActiveSelf());
  Seconds(0.2f);
  EXPECT_FALSE(box->talkBox->ActiveSelf());
  EXPECT_FALSE(box->isPlay);
}

TEST_F(TalkBoxTest, ALineThatWouldCoverANeighboursBubbleWaitsUntilItCloses) {
  TalkBox& near = MakeBox(30.f);
  TalkBox& far = MakeBox(-250.f);
  Neighbours({box, &near, &far});
  // The first box speaks first and so holds the room; the one 30 units away must wait, while the
  // one 250 units away need not.
  box->Play("Talk_Ally20_0");
  near.Play("Talk_Ally20_3");
  far.Play("Talk_Ally20_7");
  EXPECT_TRUE(box->Showing());
  EXPECT_TRUE(far.Showing()) << "room enough away from the others";
  EXPECT_FALSE(near.talkBox->ActiveSelf()) << "it would cover the first";
  EXPECT_TRUE(near.Waiting());
  // Five seconds use up the first line; the extra frame leaves time for the waiting one to show.
  Seconds(5.f);
  Step();
  EXPECT_FALSE(box->Showing());
  EXPECT_TRUE(near.Showing()) << "its turn came when the first closed";
  EXPECT_EQ(near.lb_talk->PlainText(), "Ho");
  // About 9.8 s after its Play call: a clock started at that call would have closed the bubble
  // long ago.
  Seconds(4.8f);
  EXPECT_TRUE(near.Showing()) << "its five seconds start when it shows";
  box->Play("Talk_Ally20_0");
  EXPECT_TRUE(box->Waiting()) << "now the first waits for the second";
}

TEST_F(TalkBoxTest, ALineThatFindsNoRoomForTenSecondsIsDropped) {
  TalkBox& near = MakeBox(30.f);
  Neighbours({box, &near});
  box->Play("Talk_Ally20_0");
  near.Play("Talk_Ally20_3");
  // Lines start at 0, 4, 8 and 12 s, each before the last one's five seconds end, so the room
  // stays taken past the ten-second limit.
  for (int i = 0; i < 3; ++i) {  // the first keeps talking
    Seconds(4.f);
    box->Play("Talk_Ally20_0");
  }
  EXPECT_FALSE(near.isPlay);
  EXPECT_FALSE(near.talkBox->ActiveSelf());
  // The last line started at 12 s and ends at 17 s; at 18 s the room is free and the dropped line
  // must still not show.
  Seconds(6.f);
  EXPECT_FALSE(near.talkBox->ActiveSelf()) << "dropped, not said late";
}

TEST_F(TalkBoxTest, StoppingAWaitingLineDropsIt) {
  TalkBox& near = MakeBox(30.f);
  Neighbours({box, &near});
  box->Play("Talk_Ally20_0");
  near.Play("Talk_Ally20_3");
  // The waiting line is stopped while the room is still taken. Freeing the room afterwards and
  // stepping a frame would bring it up if it were still queued.
  near.Stop();
  box->Stop();
  Step();
  EXPECT_FALSE(near.talkBox->ActiveSelf());
  EXPECT_FALSE(near.isPlay);
}

}  // namespace
}  // namespace alliestest
