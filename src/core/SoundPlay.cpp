/*
 * Plays an effect when its object is enabled or on request; isPlay and the parked position silence
 * only the former.
 */
#include "core/SoundPlay.h"

#include "core/Defines.h"
#include "engine/GameObject.h"

namespace rusket {

void SoundPlay::OnEnable() {
  if (audioName.empty() || !isPlay) return;
  // Exact comparison: an object at x 999.5 would play.
  if (GetGameObject().Position().x == kParkedX) return;
  Defines::PlayCappedSFX(audioName, audioName);
}

void SoundPlay::Play(std::string_view name) {
  if (!name.empty()) Defines::PlayCappedSFX(name, name);
}

}  // namespace rusket
