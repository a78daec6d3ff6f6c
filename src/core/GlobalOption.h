#pragma once
// The language manager: loads the localisation table, picks the language (the player's choice,
// the stored one, or the device's) and tells the game when it changes.

#include <string_view>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"

namespace rusket {

class GlobalOption : public rk::Component {
 public:
  /// Value = the code stored under kPreferenceKey; name = the language's column in the table.
  RK_ENUM(Language, Default, English, Korean, Japanese, ChineseSimplified, ChineseTraditional, French, German,
          Thai, Spanish, Italian, Portuguese, Polish, Russian, Arabic, Turkish)
  RK_ENUM(Event, Localize)

  static constexpr std::string_view kPreferenceKey = "Localization";
  static constexpr std::string_view kTableFolder = "CSV/Localization";

  /// The manager of this run, or null.
  static GlobalOption* Instance() { return instance.Get(); }

  /// The language applied.
  Language currentLanguage = Language::Default;
  /// The language wanted; the manager applies a change at its next frame. Default follows the device.
  Language selectLanguage = Language::Default;

  void Awake() override;
  void Update() override;

  /// Applies `lang` (Default: the device's), stores it and broadcasts Event::Localize.
  void ChangeLocalize(Language lang);
  /// Chooses the device's language and applies it.
  void SetSystemLanguage();

  /// The game language for a locale name as the system gives it ("pt_BR.UTF-8", "zh_Hant_TW",
  /// "C"): one of the fifteen, English for anything else, including Chinese without a script or region.
  static Language LanguageFromLocale(std::string_view locale);
  /// The device's language, from the first non-empty of LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
  static Language DeviceLanguage();
  /// Merges every table under kTableFolder, English first so that it is the fallback of an
  /// empty cell. Returns how many tables were merged.
  static int LoadTables();

 private:
  static inline rk::Weak<GlobalOption> instance;
  bool isManager_ = false;
};

}  // namespace rusket
