/*
 * Shows and hides a touch-blocking wall with a spinner, and keeps the state in a static flag that
 * NoticePopup::Update reads before it takes the back key. Create builds the objects and hands them
 * to the component, Awake subscribes the two handlers, and from then on the SHOW and HIDE
 * broadcasts drive it. The root object stays active throughout; the handlers switch its two
 * children.
 */
#include "ui/LoadingUI.h"

#include "core/EventManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "ui/Layers.h"

namespace rusket {

void LoadingUI::Awake() {
  HideLoadingUI();
  // Registered at once rather than on first showing: a switch may be asked for in the same
  // frame in which the indicator is made.
  EventManager::AddListener(EVENT::SHOW, this, &LoadingUI::ShowLoadingUI);
  EventManager::AddListener(EVENT::HIDE, this, &LoadingUI::HideLoadingUI);
}

// The state is a flag, not a counter: after two SHOW events a single HIDE takes the indicator
// down.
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

LoadingUI& LoadingUI::Create(rk::GameObject& parent) {
  rk::GameObject& root = parent.AddChild("LoadingUI");
  root.AddComponent<rk::Panel>().SetDepth(layers::kLoading);
  rk::GameObject& wallObject = root.AddChild("wall");
  rk::Sprite& dim = wallObject.AddComponent<rk::Sprite>();
  dim.SetSize({rk::Camera::kDesignWidth, rk::Camera::kDesignHeight});
  dim.SetColor({0.f, 0.f, 0.f, 0.35f});
  wallObject.AddComponent<rk::Collider>();
  rk::GameObject& iconObject = root.AddChild("icon");
  rk::Sprite& spinner = iconObject.AddComponent<rk::Sprite>();
  spinner.SetSpriteName("loading_icon");
  spinner.SetSize({96.f, 96.f});
  spinner.SetDepth(1);
  rk::Animator& spin = iconObject.AddComponent<rk::Animator>();
  spin.AddClip("LoadingSpin");
  spin.unscaledTime = true;  // spins while the game time stands still
  LoadingUI& loading = root.AddComponent<LoadingUI>();
  loading.icon = &iconObject;
  loading.wall = &wallObject;
  // The references are filled in only after AddComponent, so a hide run by Awake before that finds
  // both empty; this one reaches the real objects.
  loading.HideLoadingUI();
  return loading;
}

}  // namespace rusket
