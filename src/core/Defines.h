#pragma once
// Small things every part of the game shares: the text keys and their lookup, colour markup,
// the game-time clock, wall-clock helpers, screen offsets and the two ways of playing a sound.

#include <array>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/Calendar.h"
#include "core/Format.h"
#include "core/NoticeInfo.h"
#include "engine/Enum.h"

namespace rusket {

/// What LocalizeLabel needs from a label (rk::Label has it): SetKey binds the label to a
/// localisation key, so it shows the key's text and follows language changes; SetText shows
/// literal text and drops the binding.
template <typename L>
concept LocalizableLabel = requires(L& label, std::string text) {
  label.SetText(text);
  label.SetKey(text);
};

/// What the colour helpers need from a label.
template <typename L>
concept TextLabel = requires(L& label, std::string text) {
  label.SetText(text);
  { label.Text() } -> std::convertible_to<std::string_view>;
};

class Defines {
 public:
  /// Text keys. A value's key is its name, except the families from Name_Map_Lock_Detail on,
  /// whose key is the format CSVFormat gives (filled with an ID before the lookup).
  RK_ENUM(CSV, Base_OK, Base_YES, Base_NO, Base_Quit, Base_Reset, Base_Reset_Ask, Base_CloudSave_LoadConfirm,
          Base_CloudSave_SaveConfirm, Base_CloudSave_Complete, Base_CloudSave_Fail,
          Base_CloudSave_AutoLoadConfirm, Base_GameCenter_Login_Confirm, Base_Purchase_Already,
          Base_Version_Update, Base_LoginError, Base_LoginError_PlayGame, Title_Title, Game_Recommend_Button,
          Game_Recommend_Popup, Game_Recommend_Clipboard, Game_Recommend, Game_ChargeRuby_Get,
          Game_CouponRuby_Get, Game_Intro_Text1, Game_Intro_Text2, Game_Intro_Text3, Game_Intro_Text4,
          Game_Intro_Text5, Game_Intro_Text6, Game_Notification_Step1, Game_Notification_Step2,
          Game_Notification_Step3, Game_Notification_Poison, Game_Notification_Build, Game_Notification_Skill,
          Game_Album_News_Android, Game_Album_News_iOS, Game_Facebook_NotInstall, Game_Facebook_PostFail,
          Game_Review, Game_HireButton, Game_Second, Game_Upgrade, Game_LevelUP, Game_LevelNeed,
          Game_AllyHireNeed, Game_Learn, Game_Coin, Game_Ruby, Game_Buy_Detail, Game_Sell_Detail,
          Game_FreeRuby, Game_Buy_Button, Game_Ruby_Bonus, Game_Coin_Bonus, Game_WantRuby, Game_WantCoin,
          Game_WantContract, Game_Home_Name, Game_Build_LevelNotice, Game_Build_LevelMaxAll,
          Game_Rebirth_Confirm, Game_Skill_Button_6, Game_TryMedicine, Game_NoAD1, Game_NoAD2,
          Game_Boss_Popup_GiveUp, Name_Store_Coin, Name_Store_Ruby, Name_Store_Skill1,
          Name_Store_Skill1_Detail, Name_Store_Skill2, Name_Store_Skill2_Detail, Name_Store_Skill3,
          Name_Store_Skill3_Detail, Name_Costume_Buy, Name_Costume_Dress, Name_Costume_Undress, Name_Map_Lock,
          Name_Map_Lock_Detail, AllyName, SkillName, SkillDetail, SkillDetailPreview, MapName, Talk_Ally,
          Talk_Event, Talk_Hire, Achievement_Name, Achievement_Detail)

  /// Clock formats: hours:minutes:seconds, minutes:seconds, days and hours:minutes.
  static constexpr std::array<std::string_view, 3> TimeFormat{"{0:D2}:{1:D2}:{2:D2}", "{0:D2}:{1:D2}",
                                                              "{0:D2}day {1:D2}:{2:D2}"};
  /// A whole number with thousands separators.
  static constexpr std::string_view NumberFormat = "{0:#,##0}";
  /// A multiplier.
  static constexpr std::string_view MultiplierFormat = "X{0}";
  /// Label colour markup: {0} six hex digits, {1} the text.
  static constexpr std::string_view ColorFormat = "[{0}]{1}[-]";
  /// The colour of ColorToString(text): aqua.
  static inline const glm::vec4 Aqua{0.f, 1.f, 1.f, 1.f};

  /// Set while a popup of the game scene is open: the back key then closes popups.
  static inline bool backspacePopup = false;
  /// The game-time factor: 1, or 0 while a newly collected album page is shown.
  static inline float gameTime = 1.f;
  /// The game's store page and social page (settings of the build).
  static inline std::string storeURL;
  static inline std::string facebookURL;

  // ---- text keys
  /// The key, or the key format of a family.
  static std::string CSVFormat(CSV csv);
  /// The text of the value's name (never of a family's format) in the current language.
  static std::string GetLocalization(CSV csv);
  /// The text of any key; the key itself when the table lacks it.
  static std::string GetLocalization(std::string_view keyName);
  static bool HasLocalization(std::string_view keyName);

  /// Binds the label to `key` when the table has it; otherwise shows `key` as plain text.
  /// A missing label (null) is ignored.
  template <LocalizableLabel L>
  static void LocalizeLabel(L* label, std::string_view key) {
    if (label == nullptr) return;
    if (HasLocalization(key))
      label->SetKey(std::string(key));
    else
      label->SetText(std::string(key));
  }

  // ---- colour markup
  /// "[hex]text[-]".
  static std::string HexToString(std::string_view text, std::string_view hex);
  /// Wraps the label's text in `hex`, unless it already carries a closing "[-]". The label then
  /// shows literal text: a label bound to a key must be localised again before it is coloured
  /// after a language change.
  template <TextLabel L>
  static void ColorLabel(L* label, std::string_view hex) {
    if (label == nullptr) return;
    const std::string_view text = label->Text();
    if (text.find("[-]") != std::string_view::npos) return;
    label->SetText(HexToString(text, hex));
  }
  /// Six upper-case hex digits of red, green and blue; alpha is ignored.
  static std::string ColorToHex(const glm::vec4& color);
  static std::string ColorToString(std::string_view text, const glm::vec4& color);
  static std::string ColorToString(std::string_view text) { return ColorToString(text, Aqua); }

  // ---- sound
  static void PlaySFX(std::string_view name);
  static void PlayCappedSFX(std::string_view name, std::string_view capName);

  // ---- the message popup (core/NoticeBoard.cpp)
  /// Opens a notice on the current NoticeBoard (the scene manager's message popup) and returns
  /// its record, on which the caller sets the callbacks. Without a board the record is returned
  /// but never shown.
  static std::shared_ptr<NoticeInfo> Popup(NoticeType type, std::string msg);
  /// Whether the scene manager exists (it is the NoticeBoard).
  static bool HaveManager();

  // ---- clocks
  /// This frame's game-scaled duration times gameTime; also hands gameTime to the tweens.
  static float timeScale();
  /// This frame's real duration times gameTime; also hands gameTime to the tweens.
  static float timeUnScale();
  /// Writing either sets gameTime.
  static void timeScale(float factor) { gameTime = factor; }
  static void timeUnScale(float factor) { gameTime = factor; }

  /// A length of `seconds`; zero for a negative number.
  static TimeSpan GetRemainTime(double seconds) { return TimeSpan::FromSeconds(seconds < 0 ? 0 : seconds); }
  /// Real seconds since the application started.
  static double GetRealTimeNow();
  /// Seconds since 1970-01-01 00:00 of the device's local clock.
  static double GetTimeNow();
  /// The moment `seconds` after 1970-01-01 00:00 (for stored time stamps).
  static DateTime GetTimeNow(double seconds) { return DateTime::FromSeconds(seconds); }

  // ---- positions
  /// The world position x, y screen pixels right of and above `position` as the main camera sees it.
  static glm::vec3 GetOffset(const glm::vec3& position, float x, float y);
};

}  // namespace rusket
