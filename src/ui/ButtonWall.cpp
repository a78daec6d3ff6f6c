/*
 * One call sets separate switches for the object, the dark sprite with its collider, and the
 * contents.
 */
#include "ui/ButtonWall.h"

#include "engine/GameObject.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Sprite.h"

namespace rusket {

void ButtonWall::SetActive(bool active, bool wall, bool content) {
  GetGameObject().SetActive(active);
  if (rk::Sprite* b = black.Get()) {
    b->SetEnabled(wall);
    // The visible wall is also what swallows touches.
    if (auto* collider = b->GetGameObject().GetComponent<rk::Collider>()) collider->SetEnabled(wall);
  }
  if (rk::GameObject* c = contents.Get()) c->SetActive(content);
}

// Leaves the wall and contents switches as they were, so showing the object again brings back its
// last state.
void ButtonWall::Active(bool active) { GetGameObject().SetActive(active); }

bool ButtonWall::GetActive() const { return GetGameObject().ActiveInHierarchy(); }

}  // namespace rusket
