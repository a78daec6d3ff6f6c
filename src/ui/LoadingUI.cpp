#include "ui/LoadingUI.h"

#include "core/EventManager.h"
#include "engine/GameObject.h"

namespace rusket {

void LoadingUI::Awake() {
  HideLoadingUI();
  // Registered at once rather than on first showing: a switch may be asked for in the same
  // frame in which the indicator is made.
  EventManager::AddListener(EVENT::SHOW, this, &LoadingUI::ShowLoadingUI);
  EventManager::AddListener(EVENT::HIDE, this, &LoadingUI::HideLoadingUI);
}

void LoadingUI::ShowLoadingUI() {
  isActive = true;
  icon->SetActive(true);
  wall->SetActive(true);
}

void LoadingUI::HideLoadingUI() {
  isActive = false;
  icon->SetActive(false);
  wall->SetActive(false);
}

}  // namespace rusket
