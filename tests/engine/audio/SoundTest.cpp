// Synthesised sound: the recipe format, and that every sound the game plays exists and is audible.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Synth.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "support/TempDir.h"

namespace {

TEST(SynthTest, ParsesNotes) {
  const std::pair<const char*, int> cases[] = {{"C4", 60}, {"A4", 69}, {"F#5", 78}, {"Bb3", 58}, {"C-1", -3},
                                               {"-", -1},  {"_", -2},  {"H4", -3},  {"C", -3},   {"C9", -3}};
  for (const auto& [token, midi] : cases) EXPECT_EQ(rk::ParseNote(token), midi) << token;
}

TEST(SynthTest, RejectsUnreadableRows) {
  std::vector<std::string> errors;
  const auto cat = rk::SoundCatalogue::Parse(
      "name,kind,wave,freq,freq_end,duration,attack,decay,sustain,release,volume,notes,tempo,bass,drums\n"
      "ok,effect,sine,440,880,0.1\n"
      "bad_wave,effect,kazoo,440\n"
      "bad_kind,jingle,sine,440\n"
      "bad_note,effect,sine,,,0.2,,,,,,C4 X9\n"
      "too_loud,effect,sine,440,,0.1,,,,,2\n"
      "no_melody,music,sine\n",
      &errors);
  EXPECT_EQ(cat.Recipes().size(), 1u);
  EXPECT_EQ(errors.size(), 5u);
}

TEST(SynthTest, MusicRendersExactlyOneLoop) {
  const auto cat = rk::SoundCatalogue::Parse(
      "name,kind,wave,freq,freq_end,duration,attack,decay,sustain,release,volume,notes,tempo,bass,drums\n"
      "loop,music,square,,,,,,,,0.5,C5 E5 G5 _,120,C3 - - -,k.h.\n");
  const auto samples = rk::Synthesize(*cat.Find("loop"), 1000);
  EXPECT_EQ(samples.size(), 1000u);  // four eighths at 120 bpm: one second
}

TEST(SynthTest, SweepMovesThePitch) {
  // Zero crossings count the frequency: the second half of a rising sweep has more.
  const auto cat = rk::SoundCatalogue::Parse(
      "name,kind,wave,freq,freq_end,duration,attack,decay,sustain,release,volume\n"
      "up,effect,sine,200,800,1,0.001,0.001,1,0.001,1\n");
  const auto s = rk::Synthesize(*cat.Find("up"), 8000);
  auto crossings = [&](std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0.f) != (s[i] < 0.f);
    return n;
  };
  EXPECT_GT(crossings(4000, 8000), crossings(0, 4000) * 3 / 2);
}

// Every effect and clip the game plays, as it names them.
const char* const kGameSounds[] = {"Click",           "Tab",
                                   "Notice",          "Coin",
                                   "PickItem_01",     "PickItem_02",
                                   "PickItem_03",     "Ruby",
                                   "BuyCash",         "LevelUp",
                                   "AllyLevelUp",     "Hire",
                                   "Costume",         "Sleep",
                                   "DarkMagic_02",    "WaterMagic_02",
                                   "AutoTouch",       "SpeedUp",
                                   "BonusUp",         "ItemPolice",
                                   "FeverTime",       "Cat",
                                   "EventStart",      "NewsPaper",
                                   "AlbumNew",        "AlbumNewsPaper",
                                   "NewBuild",        "BuildSell",
                                   "Block_01",        "Hit_09",
                                   "Thief",           "Footstep",
                                   "SpaceFly",        "car pang",
                                   "car out",         "LottoOpen",
                                   "LottoSuccess",    "LottoPangpare",
                                   "BossVictory",     "BossVictory2",
                                   "BossFail",        "BossFail2",
                                   "Rebirth",         "RebirthReward",
                                   "Title",           "TitleStart",
                                   "stage1_sudden01", "stage2_sea",
                                   "stage3_ghost",    "stage4_field",
                                   "stage5_jungle",   "stage6_pole",
                                   "home_bathhouse",  "Clockwork LOOP"};

TEST(SynthTest, EveryGameSoundRendersAudibleFiniteSamples) {
  std::vector<std::string> errors;
  const auto cat = rk::SoundCatalogue::Load(&errors);
  EXPECT_EQ(errors, std::vector<std::string>{});
  for (const char* name : kGameSounds) {
    const rk::SoundRecipe* r = cat.Find(name);
    ASSERT_NE(r, nullptr) << name;
    const auto samples = rk::Synthesize(*r, 22050);
    ASSERT_FALSE(samples.empty()) << name;
    double energy = 0.0;
    float peak = 0.f;
    for (const float v : samples) {
      ASSERT_TRUE(std::isfinite(v)) << name;
      energy += static_cast<double>(v) * v;
      peak = std::max(peak, std::abs(v));
    }
    EXPECT_LE(peak, r->volume + 1e-4f) << name;  // never clips
    EXPECT_GT(std::sqrt(energy / samples.size()), 0.02) << name;
    if (r->music) {
      EXPECT_GT(samples.size(), 22050u * 2) << name << " is a loop of a few seconds";
    }
  }
}

TEST(SdlAudioTest, PlaysKnownAndIgnoresUnknownNamesOnASilentDriver) {
  const rktest::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  rk::sdl::SdlAudio audio(rk::SoundCatalogue::Load());
  ASSERT_TRUE(audio.Available());
  audio.PlayMusic("stage2_sea", true);
  audio.PlayMusic("no such clip", true);
  audio.SetMusicVolume(0.5f);
  for (int i = 0; i < 40; ++i) audio.PlayEffect("Coin", 0.7f, 1.f + 0.05f * static_cast<float>(i % 5));
  audio.PlayEffect("no such effect", 1.f, 1.f);
  audio.StopMusic();
}

}  // namespace
