/*
 * Hands the shared instance to the waking controller; one on the same object is spared, since
 * destroying that object would take both.
 */
#include "core/GamePosController.h"

#include "engine/GameObject.h"

namespace rusket {

void GamePosController::Awake() {
  GamePosController* old = instance.Get();
  if (old && &old->GetGameObject() != &GetGameObject()) old->GetGameObject().Destroy();
  instance = this;
}

}  // namespace rusket
