// The built program: a returning player uses a skill from the skill list with an input script,
// and the buff it starts plays the belt.

#include "ProgramRun.h"

namespace {

class SkillRunTest : public replaytest::ProgramRunTest {
 protected:
  // The import comes first so that the run starts from the skill player's record. What is returned
  // is the record as saved after the run.
  nlohmann::json Play(const std::string& script) {
    Rusket({"--import-save", std::string(RUSKET_SCRIPTS) + "/skill_player.json"});
    PlayText(30, script);
    return Save();
  }
  // Returns a reference into the given record, which must outlive it, so don't pass a temporary.
  // An unknown ID gives a null value.
  static const nlohmann::json& Skill(const nlohmann::json& save, int id) {
    for (const auto& s : save["skillList"])
      if (s["ID"].get<int>() == id) return s;
    // Static, so the reference is still valid after the return.
    static const nlohmann::json none;
    return none;
  }
};

TEST_F(SkillRunTest, TheAutoCatchSkillCatchesWithoutATap) {
  const nlohmann::json save = Play("3 click //ListItemSkill2/btn_skill\n");
  EXPECT_GT(save["statistics"]["TopCombo"].get<int>(), 3) << "the belt caught on its own";
  const nlohmann::json& autoCatch = Skill(save, 2);
  ASSERT_FALSE(autoCatch.is_null());
  EXPECT_EQ(autoCatch["level"].get<int>(), 1);
  EXPECT_GT(autoCatch["remainTime"].get<double>(), 0.0) << "its cooldown was saved";
}

// The control for the test above: same player, empty script, so a combo there comes from the
// skill.
TEST_F(SkillRunTest, WithoutTheSkillNothingIsCaught) {
  const nlohmann::json save = Play("");
  EXPECT_EQ(save["statistics"]["TopCombo"].get<int>(), 0);
}

TEST_F(SkillRunTest, ASecondUseDuringTheCooldownFailsTheScript) {
  Rusket({"--import-save", std::string(RUSKET_SCRIPTS) + "/skill_player.json"});
  std::ofstream(dir / "script.txt")
      << "3 click //ListItemSkill2/btn_skill\n5 click //ListItemSkill2/btn_skill\n";
  // TryRusket is used because this run is expected to fail.
  EXPECT_FALSE(TryRusket({"--headless", "--seconds", "8", "--replay", (dir / "script.txt").string()}))
      << "the use button is disabled while the skill cools down";
  EXPECT_NE(replaytest::ReadFile(dir / "run.err").find("line 2"), std::string::npos)
      << replaytest::ReadFile(dir / "run.err");
}

}  // namespace
