/*
 * Covers how the game picks its language and keeps it. The device's locale variables give a first
 * choice, a stored code takes precedence over it, and a change made through selectLanguage is
 * applied at the manager's next frame, then stored and broadcast. The fixture builds a temporary
 * resource folder with small text tables and controls the locale variables, so results don't
 * depend on the machine. The resource root, the text tables and the environment are shared by the
 * whole process, and each is reset after a test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GlobalOption.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/text/Localization.h"

namespace {

using rusket::GlobalOption;
using Language = GlobalOption::Language;

struct LocaleCase {
  const char* locale;
  Language expected;
};

// The language code is compared without regard to case, and the encoding after the dot or the part
// after "@" doesn't count. Chinese needs a region or script to choose between its two forms; "zh"
// alone gives English. Only codes are known, so the word "portuguese" gives English too.
TEST(DeviceLanguage, LocaleNamesMapToTheGameLanguages) {
  const std::vector<LocaleCase> cases{
      {"pt_BR.UTF-8", Language::Portuguese},
      {"nl_NL.UTF-8", Language::English},
      {"zh_TW", Language::ChineseTraditional},
      {"zh_Hant", Language::ChineseTraditional},
      {"zh-Hant-TW", Language::ChineseTraditional},
      {"zh_HK.Big5", Language::ChineseTraditional},
      {"zh_CN.GB18030", Language::ChineseSimplified},
      {"zh_Hans", Language::ChineseSimplified},
      {"zh", Language::English},
      {"zh.UTF-8", Language::English},
      {"C", Language::English},
      {"C.UTF-8", Language::English},
      {"POSIX", Language::English},
      {"", Language::English},
      {"ko_KR.UTF-8", Language::Korean},
      {"ja-JP", Language::Japanese},
      {"TR_tr", Language::Turkish},
      {"ar_EG", Language::Arabic},
      {"de_CH@euro", Language::German},
      {"fr", Language::French},
      {"th_TH", Language::Thai},
      {"es_MX", Language::Spanish},
      {"it_IT", Language::Italian},
      {"pl_PL", Language::Polish},
      {"ru_RU", Language::Russian},
      {"en_GB", Language::English},
      {"portuguese", Language::English},
  };
  for (const LocaleCase& c : cases)
    EXPECT_EQ(GlobalOption::LanguageFromLocale(c.locale), c.expected) << '"' << c.locale << '"';
}

// Sets the locale variables for one test and puts the old ones back.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    for (const char* name : kNames) {
      // The pointer belongs to the environment and may become invalid once the variable is
      // removed, so the value is copied first.
      const char* v = std::getenv(name);
      // An unset variable is kept apart from an empty one, so that the destructor can restore
      // either state exactly.
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(name);
    }
  }
  ~LocaleEnvironment() {
    // Relies on saved_ holding one entry for each name, in the order of kNames.
    for (std::size_t i = 0; i < kNames.size(); ++i)
      if (saved_[i])
        setenv(kNames[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kNames[i]);
  }
  void Set(const char* name, const char* value) { setenv(name, value, 1); }

 private:
  static constexpr std::array<const char*, 4> kNames{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

// Each variable is added on top of the earlier ones, so every new result shows that it outranks
// those already set: LANG is the weakest, then LC_MESSAGES, LC_ALL and LANGUAGE.
TEST(DeviceLanguage, FirstNonEmptyVariableDecides) {
  LocaleEnvironment env;
  EXPECT_EQ(GlobalOption::DeviceLanguage(), Language::English);  // nothing set
  env.Set("LANG", "de_DE.UTF-8");
  EXPECT_EQ(GlobalOption::DeviceLanguage(), Language::German);
  env.Set("LC_MESSAGES", "fr_FR");
  EXPECT_EQ(GlobalOption::DeviceLanguage(), Language::French);
  env.Set("LC_ALL", "ja_JP");
  EXPECT_EQ(GlobalOption::DeviceLanguage(), Language::Japanese);
  env.Set("LANGUAGE", "");  // empty: skipped
  EXPECT_EQ(GlobalOption::DeviceLanguage(), Language::Japanese);
  env.Set("LANGUAGE", "pt_BR:en_US");  // a priority list: its first entry
  EXPECT_EQ(GlobalOption::DeviceLanguage(), Language::Portuguese);
}

// A small resource folder with three one-language tables.
class GlobalOptionTest : public ::testing::Test {
 protected:
  // The old root is read in the initialiser list, before the body replaces it.
  GlobalOptionTest() : previousRoot_(rk::Resources::Root()) {
    // The test's name is part of the folder name, so tests don't write into each other's tables.
    root_ = std::filesystem::temp_directory_path() /
            ("rusket_lang_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const auto folder = root_ / "CSV" / "Localization";
    std::filesystem::create_directories(folder);
    Write(folder / "Arabic.csv", "Key,Arabic\nHello,مرحبا\nOnlyArabicAndEnglish,عربي\n");
    Write(folder / "English.csv", "Key,English\nHello,Hello\nOnlyArabicAndEnglish,English text\n");
    Write(folder / "Portuguese.csv", "Key,Portuguese\nHello,Olá\n");
    Write(folder / "Turkish.csv", "Key,Turkish\nHello,Merhaba\n");
    rk::Resources::SetRoot(root_);
    rk::Localization::Shared().Clear();
    // Portuguese is the device language unless a test sets another one before calling Start.
    env_.Set("LANG", "pt_BR.UTF-8");
  }
  ~GlobalOptionTest() override {
    // The root is put back before the folder is deleted, so it never points to a missing place.
    rk::Resources::SetRoot(previousRoot_);
    rk::Localization::Shared().Clear();
    std::error_code ec;
    // The form with an error code doesn't throw for file system errors, which matters inside a
    // destructor.
    std::filesystem::remove_all(root_, ec);
  }
  static void Write(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it.
    std::ofstream(path) << text;
  }

  // Adding the component already chooses and applies a language; no frame is needed first.
  GlobalOption& Start() { return engine.CreateObject("GlobalOption").AddComponent<GlobalOption>(); }
  void Frame() { engine.Step(1.f / 60.f); }
  // Returns -1 if no language has been stored.
  int Stored() { return engine.Prefs().GetInt(GlobalOption::kPreferenceKey, -1); }
  std::string Text(std::string_view key) { return rk::Localization::Shared().Get(key); }

  // The first member: it clears the variables before the engine exists and restores them after the
  // engine is gone.
  LocaleEnvironment env_;
  std::filesystem::path previousRoot_;
  std::filesystem::path root_;
  rk::NullBackend backend;
  rk::Engine engine{backend};
};

TEST_F(GlobalOptionTest, AMissingOrEmptyTableIsADataError) {
  Write(root_ / "CSV" / "Localization" / "Turkish.csv", "");
  ::testing::internal::CaptureStderr();
  // Four files exist. The empty one doesn't count, which leaves Arabic, English and Portuguese.
  EXPECT_EQ(GlobalOption::LoadTables(), 3);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("data error: the text table \"CSV/Localization/Turkish\" is empty"), std::string::npos)
      << err;
  EXPECT_NE(err.find("data error: no text table \"CSV/Localization/Korean\""), std::string::npos) << err;
  // A table that loaded properly must not be mentioned in the error output.
  EXPECT_EQ(err.find("English"), std::string::npos) << err;
}

TEST_F(GlobalOptionTest, FirstRunFollowsTheDeviceAndStoresIt) {
  GlobalOption& option = Start();
  EXPECT_EQ(GlobalOption::Instance(), &option);
  EXPECT_EQ(option.currentLanguage, Language::Portuguese);
  EXPECT_EQ(option.selectLanguage, Language::Portuguese);
  EXPECT_EQ(Text("Hello"), "Olá");
  // 11 is the code stored for Portuguese, and later tests expect it too.
  EXPECT_EQ(Stored(), 11);
}

// Listeners re-format their texts on the broadcast, so they must find the new language applied.
TEST_F(GlobalOptionTest, EveryChangeIsBroadcastAfterTheTableSwitched) {
  std::vector<std::string> heard;
  rk::GameObject& row = engine.CreateObject("row");
  // Registered before the manager starts, so that the first broadcast is heard as well. It records
  // the text at that very moment, which would still be the old one if the table switched later.
  rusket::EventManager::AddListener(GlobalOption::Event::Localize, &row,
                                    [&] { heard.push_back(Text("Hello")); });
  GlobalOption& option = Start();
  Frame();  // nothing changed: no broadcast
  option.selectLanguage = Language::Turkish;
  Frame();
  option.ChangeLocalize(Language::Turkish);  // applying again still tells the listeners
  // One entry each for the start, the selection and the repeated call. The idle frame in between
  // adds none.
  EXPECT_EQ(heard, (std::vector<std::string>{"Olá", "Merhaba", "Merhaba"}));
}

TEST_F(GlobalOptionTest, AnUnsupportedDeviceLanguageGivesEnglish) {
  env_.Set("LANG", "nl_NL.UTF-8");
  EXPECT_EQ(Start().currentLanguage, Language::English);
  EXPECT_EQ(Text("Hello"), "Hello");
}

TEST_F(GlobalOptionTest, AChosenLanguageIsStoredAndWinsOverTheDeviceNextTime) {
  GlobalOption& option = Start();
  option.selectLanguage = Language::Turkish;
  EXPECT_EQ(Text("Hello"), "Olá");  // applied at the manager's next frame
  Frame();
  EXPECT_EQ(option.currentLanguage, Language::Turkish);
  EXPECT_EQ(Text("Hello"), "Merhaba");
  EXPECT_EQ(Stored(), 15);

  // The next start: a new manager with the same store, the device still Portuguese.
  option.GetGameObject().Destroy();
  // Lets the destroyed manager go before the next one starts; a second manager beside a live one
  // would stay idle.
  Frame();
  GlobalOption& next = Start();
  EXPECT_EQ(next.currentLanguage, Language::Turkish);
  EXPECT_EQ(next.selectLanguage, Language::Turkish);
}

TEST_F(GlobalOptionTest, AStoredCodeThatNamesNoLanguageFallsBackToTheDevice) {
  // 99 matches no language. The fallback also overwrites it in the store, so the bad code isn't
  // met again.
  engine.Prefs().SetInt(GlobalOption::kPreferenceKey, 99);
  EXPECT_EQ(Start().currentLanguage, Language::Portuguese);
  EXPECT_EQ(Stored(), 11);
}

TEST_F(GlobalOptionTest, DefaultFollowsTheDeviceEveryFrame) {
  GlobalOption& option = Start();
  // The device language changes while the manager is running. Selecting Default has it read again
  // at the next frame, and the selection is then replaced by the language found.
  env_.Set("LANG", "tr_TR");
  option.selectLanguage = Language::Default;
  Frame();
  EXPECT_EQ(option.currentLanguage, Language::Turkish);
  EXPECT_EQ(option.selectLanguage, Language::Turkish);
  option.ChangeLocalize(Language::Default);  // never the column "Default"
  EXPECT_EQ(rk::Localization::Shared().Language(), "Turkish");
}

TEST_F(GlobalOptionTest, ASecondManagerDoesNothing) {
  GlobalOption& first = Start();
  // Removes what the first manager stored, so the -1 at the end proves that the second one wrote
  // nothing.
  engine.Prefs().DeleteAll();
  GlobalOption& second = Start();
  EXPECT_EQ(GlobalOption::Instance(), &first);
  EXPECT_EQ(second.currentLanguage, Language::Default);
  // A selection on the idle manager must not be picked up by the frame that follows.
  second.selectLanguage = Language::Turkish;
  Frame();
  EXPECT_EQ(second.currentLanguage, Language::Default);
  EXPECT_EQ(rk::Localization::Shared().Language(), "Portuguese");
  EXPECT_EQ(Stored(), -1);
}

TEST_F(GlobalOptionTest, EnglishIsTheFallbackOfAnEmptyCell) {
  // The current language has no text for the key. Taking the first table that has one would give
  // Arabic, so this proves that English is chosen on purpose.
  Start().ChangeLocalize(Language::Portuguese);
  // Portuguese lacks the key; Arabic and English have it. The Arabic file sorts first.
  EXPECT_EQ(Text("OnlyArabicAndEnglish"), "English text");
}

}  // namespace
