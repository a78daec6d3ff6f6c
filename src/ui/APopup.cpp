/*
 * Maps a popup's shown state onto its scene object; ClosePopup does nothing without a live list.
 */
#include "ui/APopup.h"

#include "engine/GameObject.h"
#include "ui/PopupList.h"

namespace rusket {

bool APopup::isActive() const { return GetGameObject().ActiveInHierarchy(); }

void APopup::SetActive(bool b) { GetGameObject().SetActive(b); }

void APopup::ClosePopup() {
  if (PopupList* list = list_.Get()) list->Close(*this);
}

}  // namespace rusket
