// End to end: the real program draws the game screen headless and writes PNG screenshots.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <SDL_image.h>

#include "engine/backend/sdl/SdlHandles.h"
#include "support/Pixels.h"
#include "support/TempDir.h"

namespace {

// Returns the raw status from std::system, so callers compare it with zero only, where zero means
// a clean exit. The arguments go to the shell unquoted, so a caller has to quote a path that may
// hold spaces.
int RunGame(const std::string& args) {
  // Made at the first call and shared by later ones, so runs in this process use one data
  // directory.
  static const rktest::TempDir data;  // the game's data directory for these runs, not the player's
  const std::string command = std::string("\"") + RUSKET_BINARY + "\" --data-dir \"" + data.Path().string() +
                              "\" " + args + " 2>/dev/null";
  return std::system(command.c_str());
}

// The seed is fixed, so two shots differ only in the moment taken, which must lie within the three
// seconds of the run. A failed run is recorded here without stopping, and the caller must check
// the surface before using it.
rk::sdl::Surface Shot(const rktest::TempDir& dir, const std::string& name, double at) {
  const auto file = dir / name;
  EXPECT_EQ(RunGame("--headless --seconds 3 --seed 7 --screenshot \"" + file.string() + "\" --at " +
                    std::to_string(at)),
            0);
  return rk::sdl::Surface(IMG_Load(file.string().c_str()));
}

TEST(ScreenshotTest, TwoMomentsGiveTwoFullDifferentPictures) {
  // Declared before the surfaces, so it is destroyed after them.
  rk::sdl::Libraries libraries;
  rktest::TempDir dir;
  // Both on the game screen (the splash and title come first).
  const auto early = Shot(dir, "early.png", 2.0);
  const auto late = Shot(dir, "late.png", 2.6);
  ASSERT_TRUE(early && late);
  for (SDL_Surface* s : {early.get(), late.get()}) {
    EXPECT_EQ(s->w, 720);
    EXPECT_EQ(s->h, 1280);
    EXPECT_GE(rktest::DistinctColours(s), 32) << "a blank or nearly blank picture";
  }
  const double changed = rktest::DifferentShare(early.get(), late.get());
  EXPECT_GT(changed, 0.001) << "the belt moved, so the frames differ";
  EXPECT_LT(changed, 0.5) << "but the screen around it stays";
}

// The run ends at second 1, before the moment asked for at second 5.
TEST(ScreenshotTest, AScreenshotAfterTheRunIsRefused) {
  rktest::TempDir dir;
  EXPECT_NE(RunGame("--headless --seconds 1 --screenshot \"" + (dir / "x.png").string() + "\" --at 5"), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
}

TEST(WindowTest, WithoutADisplayTheProgramSaysSoAndPointsToHeadless) {
  rktest::TempDir dir;
  const auto log = dir / "stderr.txt";
  // The timeout ends a program that did open a window. That also gives a non-zero status, so the
  // message checks below are what prove the refusal.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 \"" +
                              std::string(RUSKET_BINARY) + "\" --data-dir \"" + (dir / "data").string() +
                              "\" 2>\"" + log.string() + "\"";
  EXPECT_NE(std::system(command.c_str()), 0);
  std::ifstream in(log);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("no display"), std::string::npos) << text;
  EXPECT_NE(text.find("--headless --seconds"), std::string::npos) << text;
}

// The missing folder fails when the file is opened, whereas /dev/full opens and then fails on
// writing.
TEST(ScreenshotTest, AnUnwritablePathFailsWithAnError) {
  // A missing folder, and a device that takes no bytes.
  for (const char* file : {"/nonexistent-dir/x.png", "/dev/full"})
    EXPECT_NE(RunGame(std::string("--headless --seconds 1 --screenshot ") + file + " --at 0.5"), 0) << file;
}

}  // namespace
