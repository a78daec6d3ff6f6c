/*
 * Stateless helpers: one broadcasts the stage effect, the other switches a caption object.
 */
#include "events/VisitorSupport.h"

#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "keys/FieldControllerKeys.h"

namespace rusket::visitor {

void Darken(bool dark) {
  EventManager::Broadcast(FieldControllerKeys::EVENT::CHANGE_EFFECT,
                          dark ? FieldControllerKeys::EFFECT::DARK : FieldControllerKeys::EFFECT::NORMAL);
}

void ShowText(const rk::Weak<rk::GameObject>& text, bool enable) {
  rk::GameObject* go = text.Get();
  if (go == nullptr) return;
  go->SetActive(enable);
  if (!enable) return;
  // Rewinding makes a caption that is already visible start over; one without an Animator simply
  // appears.
  if (auto* anim = go->GetComponent<rk::Animator>()) {
    anim->Rewind();
    anim->Play();
  }
}

}  // namespace rusket::visitor
