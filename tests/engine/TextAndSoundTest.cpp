/*
 * Checks text lookup by key and language, and the rules by which sounds are played, limited or
 * held back.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/SoundManager.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/text/Localization.h"

namespace {

TEST(LocalizationTest, MergesFilesByLanguageColumnAndFallsBack) {
  rk::Localization t;
  // This text mixes two kinds of line ends, has a comma inside quotes and ends with an empty
  // Korean cell.
  ASSERT_TRUE(t.Merge("Key,English,Korean\r\nBase_OK,OK,확인\nGreeting,\"Hello, you\",\n"));
  ASSERT_TRUE(t.Merge("Key,Turkish\nBase_OK,Tamam\n"));
  EXPECT_EQ(t.Get("Base_OK"), "OK");  // first language is current by default
  t.SetLanguage("Korean");
  EXPECT_EQ(t.Get("Base_OK"), "확인");
  EXPECT_EQ(t.Get("Greeting"), "Hello, you");  // empty cell falls back
  t.SetLanguage("Turkish");
  EXPECT_EQ(t.Get("Base_OK"), "Tamam");
  EXPECT_EQ(t.Get("Missing_Key"), "Missing_Key");
  EXPECT_FALSE(t.Has("Missing_Key"));
  // Asking for a language by name does not fall back, unlike the lookup in the current language
  // above.
  EXPECT_EQ(t.Get("Greeting", "Turkish"), "");
  EXPECT_FALSE(t.Merge("just one column\n"));
}

TEST(SoundManagerTest, CappedPlaysAreSpacedAndSwitchesHold) {
  rk::NullBackend backend;
  rk::Engine engine(backend);
  rk::SoundManager& sound = engine.Sound();
  EXPECT_TRUE(sound.PlayCapped("Coin", "Coin"));
  EXPECT_FALSE(sound.PlayCapped("Coin", "Coin"));
  EXPECT_TRUE(sound.PlayCapped("Coin", "Other"));
  // Six frames are 0.1 s, enough for the name Coin to be accepted again.
  for (int i = 0; i < 6; ++i) engine.Step(1.f / 60.f);
  EXPECT_TRUE(sound.PlayCapped("Coin", "Coin"));
  // Cap names made from time stamps: a spent name's slot serves the next new name, a recent one
  // stays capped.
  for (int i = 0; i < 6; ++i) engine.Step(1.f / 60.f);
  EXPECT_TRUE(sound.PlayCapped("Coin", "PickSound_1"));
  EXPECT_TRUE(sound.PlayCapped("Coin", "PickSound_2"));
  EXPECT_FALSE(sound.PlayCapped("Coin", "PickSound_1"));
  EXPECT_FALSE(sound.PlayCapped("Coin", "PickSound_2"));
  EXPECT_TRUE(sound.PlayCapped("Coin", "Other"));

  sound.SetEffectsEnabled(false);
  sound.PlayEffect("Click");
  // The six are the accepted PlayCapped calls above; the refused ones and the Click while effects
  // are off add nothing.
  EXPECT_EQ(backend.NullSound().Effects().size(), 6u);

  sound.PlayMusic("Title");
  EXPECT_EQ(backend.NullSound().Music(), "Title");
  sound.SetMusicEnabled(false);
  EXPECT_EQ(backend.NullSound().Music(), "");
  // The title music, chosen before the switch went off, comes back without another PlayMusic.
  sound.SetMusicEnabled(true);
  EXPECT_EQ(backend.NullSound().Music(), "Title");
}

}  // namespace
