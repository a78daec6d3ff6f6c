/*
 * Wires the language list's buttons: a pick goes to GlobalOption's selectLanguage and then closes
 * the popup, while the wall and the close button close it without a choice.
 */
#include "options/PopupLanguage.h"

#include "core/Defines.h"
#include "core/EventManager.h"
#include "engine/ui/Button.h"
#include "keys/GameManagerKeys.h"

namespace rusket {

void PopupLanguage::Awake() {
  rk::Weak<PopupLanguage> self(this);
  const auto close = [self] {
    Defines::PlaySFX("Click");
    if (PopupLanguage* p = self.Get()) p->ClosePopup();
  };
  btn_wall->AddOnClick(close);
  btn_close->AddOnClick(close);
  for (std::size_t i = 0; i < kChoices.size(); ++i) {
    rk::Button* button = buttons[i].Get();
    // A slot with no live button is skipped, so the other languages stay selectable.
    if (button == nullptr) continue;
    const Language language = kChoices[i].language;
    button->AddOnClick([self, language] {
      if (PopupLanguage* p = self.Get()) p->Choose(language);
    });
  }
}

void PopupLanguage::Choose(Language language) {
  Defines::PlaySFX("Click");
  if (GlobalOption* manager = GlobalOption::Instance()) manager->selectLanguage = language;
  ClosePopup();
}

}  // namespace rusket
