/*
 * Each enable starts the sound and the clip; the clip's end then comes back as a string through
 * the listener and hands control to Finish.
 */
#include "events/Rebirth.h"

#include <utility>

#include "core/AnimationEventListener.h"
#include "core/Defines.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "ui/EffectManager.h"

namespace rusket {

void Rebirth::Awake() {
  rk::Weak<Rebirth> self(this);
  aniEvent->CallString = [self](const std::string& evt) {
    if (Rebirth* r = self.Get()) r->OnAniEvent(evt);
  };
}

void Rebirth::OnEnable() {
  GetEngine().Sound().StopMusic();
  Defines::PlaySFX("Rebirth");
  ani->Rewind();
  ani->Play(kClip);
}

void Rebirth::OnAniEvent(const std::string& result) {
  if (result != "FinishAnim") return;
  if (EffectManager* effects = EffectManager::Instance()) effects->StopAll();
  // Emptied before the call, so a repeated event finds nothing to run.
  if (auto finish = std::exchange(Finish, nullptr)) finish();
}

}  // namespace rusket
