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
  if (rk::GameObject* o = icon.Get()) o->SetActive(true);
  if (rk::GameObject* o = wall.Get()) o->SetActive(true);
}

void LoadingUI::HideLoadingUI() {
  isActive = false;
  if (rk::GameObject* o = icon.Get()) o->SetActive(false);
  if (rk::GameObject* o = wall.Get()) o->SetActive(false);
}

}  // namespace rusket
