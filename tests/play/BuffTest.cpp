/*
 * Tests the timed buff icons of the stage HUD and the clock text they show. A test broadcasts
 * BUFF_ON with a skill record whose ID is the buff's kind, runs frames, then compares the icon,
 * the record kept in UserData's buffList and the BUFF_OFF announcements gathered in offs. Icon and
 * record describe the same running buff, so several tests check that both agree. The last test
 * goes through a save and a load to show that the record alone is enough to resume a buff.
 */
#include <string>
#include <vector>

#include "support/IncomeTest.h"
#include "core/EventManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "play/Buff.h"
#include "scenes/stage/IncomeHud.h"
#include "shell/GameManager.h"
#include "state/Skill.h"
#include "state/UserData.h"

namespace {

using incometest::IncomeTest;
using rusket::Buff;
using rusket::EventManager;
using rusket::GameManager;
using rusket::Skill;
using rusket::UserData;
using KIND = rusket::Buff::KIND;

Skill Record(KIND kind, float seconds, int power = 0) {
  Skill s;
  s.ID = static_cast<int>(kind);
  s.power(power);
  s.skilltime(seconds);
  return s;
}

TEST(BuffClock, ShowsWholeSecondsPlusOne) {
  struct Case {
    float seconds;
    const char* text;
  };
  // 9.3 s has 9 whole seconds, plus one gives 00:10. 3600 s stays in the minutes form as 60:01,
  // while 3700 s becomes 3701 s and splits into 1 h, 1 min and 41 s. Hours do not wrap at a day:
  // 90000 s gives 25.
  for (const Case c : {Case{9.3f, "00:10"}, Case{3700.f, "01:01:41"}, Case{0.f, "00:01"},
                       Case{125.5f, "02:06"}, Case{3600.f, "60:01"}, Case{90000.f, "25:00:01"},
                       // The millisecond count clamps to 64 bits, the hours to 32.
                       Case{3.4e38f, "2147483647:12:56"}})
    EXPECT_EQ(Buff::RemainText(c.seconds), c.text) << c.seconds;
}

class BuffTest : public IncomeTest {
 protected:
  // The member initializer builds the icons before the constructor body runs, so they exist for
  // its first frame.
  std::vector<Buff*> buffs = rusket::stage::BuildBuffHud(stage);
  std::vector<KIND> offs;

  BuffTest() {
    EventManager::AddListener(Buff::EVENT::BUFF_OFF, &root, [this](KIND k) { offs.push_back(k); });
    Step();
  }
  Buff& Icon(KIND kind) {
    for (Buff* b : buffs)
      if (b->kind == kind) return *b;
    // Throwing keeps the returned reference valid in every case; a missing icon ends the test
    // instead of yielding null.
    throw std::logic_error("no icon");
  }
  // The record is a by-value parameter that dies when On returns, so a listener has to copy
  // whatever it wants to keep of it.
  void On(Skill record) {
    const KIND kind = static_cast<KIND>(record.ID);
    EventManager::Broadcast(Buff::EVENT::BUFF_ON, kind, &record);
  }
  const Skill* Stored(KIND kind) const {
    for (const auto& r : UserData::Instance().buffList)
      if (r->ID == static_cast<int>(kind)) return r.get();
    return nullptr;
  }
};

TEST_F(BuffTest, OnlyTheIconOfTheKindRunsAndItsRecordIsStored) {
  On(Record(KIND::ZONEUP, 30.f, 100));
  EXPECT_TRUE(Icon(KIND::ZONEUP).isBuff);
  EXPECT_TRUE(Icon(KIND::ZONEUP).line.Get()->ActiveSelf());
  EXPECT_FALSE(Icon(KIND::AUTO).isBuff);
  ASSERT_NE(Stored(KIND::ZONEUP), nullptr);
  EXPECT_EQ(UserData::Instance().buffList.size(), 1u);
  EXPECT_EQ(EffectCount("WaterMagic_02"), 5) << "every icon hearing the event plays the sound";
}

TEST_F(BuffTest, ASecondRunWhileRunningExtendsIt) {
  Buff& speed = Icon(KIND::SPEEDUP);
  On(Record(KIND::SPEEDUP, 10.f, 50));
  Run(5.f);
  On(Record(KIND::SPEEDUP, 20.f, 50));
  // 10 s less the 5 s played leaves 5, and the second run adds 20. The total becomes 10 + 20 = 30,
  // so the icon's fill is 25/30.
  EXPECT_NEAR(speed.buff->skilltime(), 25.f, 0.05f);
  EXPECT_FLOAT_EQ(speed.totalTime, 30.f);
  Step();
  EXPECT_NEAR(speed.spr_icon.Get()->FillAmount(), 25.f / 30.f, 0.01f);
  // The extra frame brings the time just under 25 s: 24 whole seconds plus one.
  EXPECT_EQ(speed.lb_remainTime.Get()->Text(), "00:25");
  EXPECT_EQ(UserData::Instance().buffList.size(), 1u) << "one record per kind";
  EXPECT_NEAR(Stored(KIND::SPEEDUP)->skilltime(), speed.buff->skilltime(), 1e-4f);
}

TEST_F(BuffTest, RunsOutAnnouncesTheEndAndDropsTheRecord) {
  On(Record(KIND::BONUSUP, 2.f, 2));
  // The two runs stop at 1.9 s and 2.1 s, on either side of the 2 s end.
  Run(1.9f);
  EXPECT_TRUE(offs.empty());
  Run(0.2f);
  EXPECT_EQ(offs, std::vector<KIND>{KIND::BONUSUP});
  EXPECT_FALSE(Icon(KIND::BONUSUP).isBuff);
  EXPECT_EQ(Stored(KIND::BONUSUP), nullptr);
  EXPECT_EQ(Icon(KIND::BONUSUP).lb_remainTime.Get()->Text(), "");
  EXPECT_EQ(EffectCount("PickItem_03"), 1);
}

TEST_F(BuffTest, TheHomeMapPausesTheClock) {
  On(Record(KIND::ZONEUP, 30.f, 100));
  GameManager::MENU = GameManager::MENU_LIST::MYHOME;
  Run(20.f);
  EXPECT_FLOAT_EQ(Icon(KIND::ZONEUP).buff->skilltime(), 30.f);
  GameManager::MENU = GameManager::MENU_LIST::STAGE;
  Run(1.f);
  EXPECT_NEAR(Icon(KIND::ZONEUP).buff->skilltime(), 29.f, 0.05f);
}

TEST_F(BuffTest, ARunningBuffIsRestoredByTheNextScene) {
  On(Record(KIND::BONUSUP, 20.f, 3));
  Run(8.f);
  // Quit and restart: the record survives, a new scene's icons pick it up without an event.
  const float left = Stored(KIND::BONUSUP)->skilltime();
  EXPECT_NEAR(left, 12.f, 0.05f);
  UserData::Instance().Save(true);
  root.Destroy();
  Step();
  EventManager::Clear();
  // Emptied between Save and Load, so that a record found afterwards can only have come from the
  // store.
  UserData::Instance().buffList.clear();
  UserData::Instance().Load();
  ASSERT_NE(Stored(KIND::BONUSUP), nullptr);
  int announced = 0;
  rk::GameObject& scene = engine.CreateObject("SceneGame");
  // Listens before the new HUD is built, so a BUFF_ON sent while the icons start would be counted.
  EventManager::AddListener(Buff::EVENT::BUFF_ON, &scene, [&announced](KIND, Skill*) { ++announced; });
  std::vector<Buff*> again = rusket::stage::BuildBuffHud(scene.AddChild("Stage"));
  Step();
  EXPECT_EQ(announced, 0);
  // The index depends on the order in which BuildBuffHud returns the icons; the assertion below
  // catches a change of that order.
  Buff* bonus = again[3];
  ASSERT_EQ(bonus->kind, KIND::BONUSUP);
  EXPECT_TRUE(bonus->isBuff);
  EXPECT_NEAR(bonus->buff->skilltime(), left, 0.05f);
  EXPECT_EQ(bonus->buff->power(), 3);
  EXPECT_EQ(UserData::Instance().buffList.size(), 1u);
}

}  // namespace
