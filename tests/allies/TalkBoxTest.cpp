// A character's speech bubble: its lines, said in a shuffled order, and its width.

#include <gtest/gtest.h>

#include <algorithm>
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

class TalkBoxTest : public rktest::EngineTest {
 protected:
  TalkBoxTest() : EngineTest(11) {
    rk::Localization::Shared().Clear();
    rk::Localization::Shared().Merge(
        "Key,English\n"
        "Talk_Ally20_0,Hi\nTalk_Ally20_3,Ho\nTalk_Ally20_7,Hum\n"
        "Long,This line is far too long to fit on a single line of the bubble\n");
    rk::Localization::Shared().SetLanguage("English");
    rk::GameObject& root = engine.CreateObject("talkBox");
    rk::GameObject& bubble = root.AddChild("bubble");
    rk::Sprite& picture = bubble.AddComponent<rk::Sprite>();
    rk::Label& line = bubble.AddChild("lb_talk").AddComponent<rk::Label>();
    line.SetFontSize(20.f);
    box = &root.AddComponent<TalkBox>([&](TalkBox& t) {
      t.talkBox = &bubble;
      t.bubble = &picture;
      t.lb_talk = &line;
    });
  }
  ~TalkBoxTest() override { rk::Localization::Shared().Clear(); }

  TalkBox* box = nullptr;
};

TEST_F(TalkBoxTest, SaysEachOfItsLinesOnceBeforeAnyAgain) {
  box->SetID(20);
  std::vector<int> order = box->talkIndexList;
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{0, 3, 7}));
  std::set<std::string> said;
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
  box->Play("Talk_Ally20_0");
  EXPECT_LT(box->lb_talk->Size().x, TalkBox::kMaxWidth);
  EXPECT_EQ(box->lb_talk->GetOverflow(), rk::Label::Overflow::ResizeFreely) << "a short one keeps its width";
  Seconds(4.9f);
  EXPECT_TRUE(box->talkBox->ActiveSelf());
  Seconds(0.2f);
  EXPECT_FALSE(box->talkBox->ActiveSelf());
  EXPECT_FALSE(box->isPlay);
}

}  // namespace
}  // namespace alliestest
