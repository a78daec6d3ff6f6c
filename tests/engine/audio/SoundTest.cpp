// Synthesised sound: the recipe format, and that every sound the game plays exists and is audible.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/Resources.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Synth.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "support/TempDir.h"

namespace {

// Valid tokens give MIDI numbers: C4 is 60, F#5 is 60 + 12 + 6 = 78, Bb3 is 59 - 1 = 58. The
// negative results must stay distinct: -1 and -2 stand for the marks - and _, and -3 for a token
// that cannot be read or lies out of range, as C-1 and C9 do.
TEST(SynthTest, ParsesNotes) {
  const std::pair<const char*, int> cases[] = {{"C4", 60}, {"A4", 69}, {"F#5", 78}, {"Bb3", 58}, {"C-1", -3},
                                               {"-", -1},  {"_", -2},  {"H4", -3},  {"C", -3},   {"C9", -3}};
  for (const auto& [token, midi] : cases) EXPECT_EQ(rk::ParseNote(token), midi) << token;
}

// One good row and five bad ones, each with one fault: unknown wave, unknown kind, the note X9,
// volume 2, and music without notes. A bad row costs one message and does not stop the rows after
// it.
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
  // The count is exact because samples beyond the loop would be heard as a gap at each repeat.
  EXPECT_EQ(samples.size(), 1000u);  // four eighths at 120 bpm: one second
}

// The RMS of samples [from, to).
double Rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
  double e = 0.0;
  for (std::size_t i = from; i < to; ++i) e += static_cast<double>(s[i]) * s[i];
  return std::sqrt(e / static_cast<double>(to - from));
}

// The amplitude of one frequency in the samples (Goertzel).
double Amplitude(const std::vector<float>& s, double hz, int rate) {
  // w is the phase step per sample; a and b hold the last two states of the recursion. The factor
  // 2 / N makes a steady sine of amplitude 1 come out near 1.
  const double w = 2.0 * 3.14159265358979 * hz / rate, c = 2.0 * std::cos(w);
  double a = 0.0, b = 0.0;
  for (const float v : s) {
    const double n = v + c * a - b;
    b = a;
    a = n;
  }
  return std::sqrt(a * a + b * b - c * a * b) * 2.0 / static_cast<double>(s.size());
}

TEST(SynthTest, TheMelodySetsTheLoopAndShorterPartsRepeatUnderIt) {
  // Eight eighths of melody over a four-step bass and a sixteen-step drum pattern.
  const auto cat = rk::SoundCatalogue::Parse(
      "name,kind,wave,freq,freq_end,duration,attack,decay,sustain,release,volume,notes,tempo,bass,drums\n"
      "loop,music,triangle,,,,,,,,0.5,C5 E5 G5 E5 C5 E5 G5 E5,120,C3 _ _ _,k.h.k.h.k.h.k.h.\n");
  const auto s = rk::Synthesize(*cat.Find("loop"), 8000);
  ASSERT_EQ(s.size(), 16000u);  // eight eighths at 120 bpm: two seconds
  // The bass covers half the melody. If it did not repeat, the second half would be thinner; the
  // bounds 0.7 and 1.4 allow about 3 dB either way.
  const double first = Rms(s, 0, 8000), second = Rms(s, 8000, 16000);
  EXPECT_GT(second, first * 0.7) << "the loop's second half is as full as its first";
  EXPECT_LT(second, first * 1.4);
}

TEST(SynthTest, SquaresAndSawsHaveNoHarshFoldedOvertones) {
  // B6 at 44.1 kHz: its 13th harmonic (25.7 kHz) would fold back to 18.4 kHz, its 11th lies at
  // 21.7 kHz; both must be far under the tone itself.
  constexpr int kRate = 44100;
  constexpr double kTone = 1975.53;
  for (const char* wave : {"square", "saw"}) {
    // Attack, decay and release of 1 ms with sustain 1 leave a nearly steady tone, so the envelope
    // hardly affects the measured amplitudes.
    const auto cat = rk::SoundCatalogue::Parse(
        std::string("name,kind,wave,freq,freq_end,duration,attack,decay,sustain,release,volume\n") +
        "tone,effect," + wave + ",1975.53,,0.5,0.001,0.001,1,0.001,1\n");
    const auto s = rk::Synthesize(*cat.Find("tone"), kRate);
    const double tone = Amplitude(s, kTone, kRate);
    // In a plain square or saw the 11th harmonic is 1/11 of the tone, about -21 dB, and the 13th
    // about -22 dB. The -40 dB limit, 1/100, thus fails a wave built without any filtering.
    for (const double high : {kRate - 13 * kTone, 11 * kTone})
      EXPECT_LT(20.0 * std::log10(Amplitude(s, high, kRate) / tone), -40.0)
          << wave << " at " << high << " Hz";
  }
}

TEST(LimiterTest, StackedSoundsStayUnderTheCeilingAndQuietOnesOnlyGainTheMakeUp) {
  constexpr int kRate = 8000;
  // Gain 1.8, ceiling 0.89. The quiet tone reaches 0.2 * 1.8 = 0.36 and needs no limiting; the
  // loud one would reach 0.98 * 1.8 = 1.76, about twice the ceiling.
  rk::Limiter limiter(kRate, 1.8f, 0.89f, 0.2f);
  // A quiet tone, then four sounds summed near full scale, then the quiet tone again.
  std::vector<std::int16_t> pcm;
  auto tone = [&](double level, int frames) {
    for (int i = 0; i < frames; ++i) {
      const auto v = static_cast<std::int16_t>(level * 32767.0 * std::sin(i * 0.3));
      pcm.insert(pcm.end(), {v, v});
    }
  };
  tone(0.2, 4000);
  tone(0.98, 4000);
  tone(0.2, 8000);
  const std::vector<std::int16_t> in = pcm;
  limiter.Process(pcm.data(), pcm.size() / 2);
  int peak = 0;
  for (const std::int16_t v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
  EXPECT_LE(peak, static_cast<int>(0.89 * 32767) + 1);
  EXPECT_GT(peak, static_cast<int>(0.8 * 32767)) << "loud stays loud";
  // Untouched before the loud part, and back to plain make-up gain a while after it.
  for (const std::size_t i : {std::size_t{101}, pcm.size() - 101})
    EXPECT_NEAR(pcm[i], in[i] * 1.8, 40.0) << i;
}

TEST(SynthTest, SweepMovesThePitch) {
  // Zero crossings count the frequency: the second half of a rising sweep has more.
  const auto cat = rk::SoundCatalogue::Parse(
      "name,kind,wave,freq,freq_end,duration,attack,decay,sustain,release,volume\n"
      "up,effect,sine,200,800,1,0.001,0.001,1,0.001,1\n");
  const auto s = rk::Synthesize(*cat.Find("up"), 8000);
  // A sine crosses zero twice per cycle. If the pitch rises evenly, the first half averages 350
  // Hz, which is 350 crossings in half a second, and the second half 650; the test asks for more
  // than 350 * 1.5 = 525.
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

TEST(SynthTest, AMissingOrEmptySoundTableIsReported) {
  // The root is shared by the whole process, so it is put back before later tests load from it.
  const std::filesystem::path previous = rk::Resources::Root();
  const rktest::TempDir root;
  rk::Resources::SetRoot(root.Path());
  std::vector<std::string> errors;
  // Load adds to the list without clearing it: the empty folder gives the first message, the table
  // with just a header the second.
  rk::SoundCatalogue::Load(&errors);
  // The temporary stream closes at the end of the statement, so the file is complete when Load
  // reads it.
  std::ofstream(root / "sounds.csv") << "name,kind,wave\n";
  rk::SoundCatalogue::Load(&errors);
  rk::Resources::SetRoot(previous);
  EXPECT_EQ(errors, (std::vector<std::string>{"sounds.csv not found", "sounds.csv holds no sounds"}));
}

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
      // Checked first, since std::max(peak, NaN) returns peak and a NaN would slip past the peak
      // test.
      ASSERT_TRUE(std::isfinite(v)) << name;
      energy += static_cast<double>(v) * v;
      peak = std::max(peak, std::abs(v));
    }
    EXPECT_LE(peak, r->volume + 1e-4f) << name;  // never clips
    // An RMS of 0.02 is about 34 dB below full scale; a silent or nearly silent recipe falls under
    // it.
    EXPECT_GT(std::sqrt(energy / samples.size()), 0.02) << name;
    if (r->music) {
      EXPECT_GT(samples.size(), 22050u * 2) << name << " is a loop of a few seconds";
    }
  }
}

TEST(SdlAudioTest, PlaysKnownAndIgnoresUnknownNamesOnASilentDriver) {
  // SDL's dummy driver takes audio without a sound card. The variable has to be set before
  // SdlAudio is built, and being declared first it also outlives it.
  const rktest::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  rk::sdl::SdlAudio audio(rk::SoundCatalogue::Load());
  ASSERT_TRUE(audio.Available());
  audio.PlayMusic("stage2_sea", true);
  // Unknown names have to return without a fault; past the ASSERT, the test passes if none of the
  // calls crashes.
  audio.PlayMusic("no such clip", true);
  audio.SetMusicVolume(0.5f);
  // Forty effects are started without waiting between them; the last argument runs from 1.00 to
  // 1.20 in steps of 0.05.
  for (int i = 0; i < 40; ++i) audio.PlayEffect("Coin", 0.7f, 1.f + 0.05f * static_cast<float>(i % 5));
  audio.PlayEffect("no such effect", 1.f, 1.f);
  audio.StopMusic();
}

}  // namespace
