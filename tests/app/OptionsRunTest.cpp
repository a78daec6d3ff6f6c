// The built program: a returning player switches the sound off and the language to Japanese in
// the options with click lines, quits, and the next start keeps both; the album shows the pages
// the player holds.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRun.h"

namespace replaytest {
namespace {

class OptionsRunTest : public ProgramRunTest {
 protected:
  /// Runs a script written here with --report and returns the report's settings.
  nlohmann::json Run(double seconds, const std::string& text) {
    std::ofstream(dir / "script.txt") << text;
    const std::string out = Rusket({"--headless", "--seconds", std::to_string(seconds), "--seed", "7",
                                    "--replay", (dir / "script.txt").string(), "--report"});
    // The report is the last line.
    const std::size_t end = out.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const std::size_t start = out.rfind('\n', end);
    return nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start + 1))["settings"];
  }
};

TEST_F(OptionsRunTest, SoundOffAndJapaneseStayForTheNextStart) {
  BeReturningPlayer();
  const nlohmann::json first = Run(5.0,
                                   "2 click //TopUI/btn_option\n"
                                   "2.5 click //PopupOption/btn_sfx\n"
                                   "3 click //PopupOption/btn_language\n"
                                   "3.5 click //PopupLanguage/btn_japanese\n"
                                   "4 click //PopupOption/btn_close\n");
  EXPECT_EQ(first["language"], "Japanese");
  EXPECT_EQ(first["effectVolume"], 0.0);

  // The next start, with nothing clicked: still Japanese, still silent, music on.
  const nlohmann::json next = Run(3.0, "");
  EXPECT_EQ(next["language"], "Japanese");
  EXPECT_EQ(next["effectVolume"], 0.0);
  EXPECT_GT(next["musicVolume"].get<double>(), 0.0);
}

TEST_F(OptionsRunTest, TheAlbumShowsTheHeldPages) {
  std::ofstream(dir / "player.json") << R"({"isIntro":true,"albumList":[{"ID":1,"isComplete":true},)"
                                        R"({"ID":20,"isComplete":true,"isReward":true}]})";
  Rusket({"--import-save", (dir / "player.json").string()});
  // Reopening the boss page from the album proves its row is there and collected; the news then
  // closes like any reopened page.
  PlayText(6.0,
           "2 click //TopUI/btn_album\n"
           "2.5 click //PopupAlbum/scroll/content/item_index_0/btn_Detail\n"
           "3.5 click //PopupAlbumNews/paper/btn_close\n"
           "4 click //PopupAlbum/btn_close\n");
  const nlohmann::json save = Save();
  EXPECT_EQ(save["albumList"].size(), 2u);
}

}  // namespace
}  // namespace replaytest
