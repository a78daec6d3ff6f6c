#pragma once
// The language list: one button per language, each captioned in its own language. Choosing one
// hands it to the language manager, which applies it on its next frame (every open screen
// follows, the choice is stored), and closes the list.

#include <array>
#include <utility>

#include "core/GlobalOption.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "ui/APopup.h"

namespace rk {
class Button;
}

namespace rusket {

class PopupLanguage : public APopup {
 public:
  using Language = GlobalOption::Language;
  /// The buttons in the order shown, with the language each chooses and its own name for itself.
  struct Choice {
    const char* button;
    Language language;
    const char* caption;
  };
  static constexpr std::array<Choice, 15> kChoices{{
      {"btn_english", Language::English, "English"},
      {"btn_korean", Language::Korean, "한국어"},
      {"btn_japanese", Language::Japanese, "日本語"},
      {"btn_ChineseSimplified", Language::ChineseSimplified, "简体中文"},
      {"btn_ChineseTraditional", Language::ChineseTraditional, "繁體中文"},
      {"btn_French", Language::French, "Français"},
      {"btn_German", Language::German, "Deutsch"},
      {"btn_Spanish", Language::Spanish, "Español"},
      {"btn_Italian", Language::Italian, "Italiano"},
      {"btn_Portuguese", Language::Portuguese, "Português"},
      {"btn_Polish", Language::Polish, "Polski"},
      {"btn_Russian", Language::Russian, "Русский"},
      {"btn_Turkish", Language::Turkish, "Türkçe"},
      {"btn_thai", Language::Thai, "ไทย"},
      {"btn_Arabic", Language::Arabic, "العربية"},
  }};

  rk::Required<rk::Button> btn_wall{*this, "btn_wall"};
  rk::Required<rk::Button> btn_close{*this, "btn_close"};
  /// One per entry of kChoices, in that order.
  std::array<rk::Weak<rk::Button>, kChoices.size()> buttons;

  void Awake() override;
  void Choose(Language language);
};

}  // namespace rusket
