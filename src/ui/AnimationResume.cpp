#include "ui/AnimationResume.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

namespace rusket {

void AnimationResume::Awake() { anim = GetGameObject().GetComponent<rk::Animator>(); }

void AnimationResume::Update() {
  rk::Animator* a = anim.Get();
  // A clip that ended while shown is not played again at the next showing.
  isPlaying = a && a->CurrentClip() && a->IsPlaying();
  if (!isPlaying) return;
  time = a->GetTime();
}

void AnimationResume::OnEnable() {
  rk::Animator* a = anim.Get();
  // Nothing here clears isPlaying, so once a clip has been seen playing, every later showing
  // restarts it.
  if (!isPlaying || !a || !a->CurrentClip()) return;
  const std::string clip = a->CurrentClip()->name;
  a->Play(clip);
  a->SetTime(time);
}

}  // namespace rusket
