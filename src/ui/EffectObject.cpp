#include "ui/EffectObject.h"

#include "core/Defines.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/fx/ParticleSystem.h"

namespace rusket {

void EffectObject::Awake() {
  localEulerAngles = GetGameObject().LocalEulerAngles();
  localScale = GetGameObject().LocalScale();
}

void EffectObject::Collect() {
  if (collected_) return;
  collected_ = true;
  pss.clear();
  GetGameObject().GetComponentsInChildren(pss, true);
}

void EffectObject::Start() { Collect(); }

bool EffectObject::HasLiveParticles() const {
  for (const rk::ParticleSystem* ps : pss)
    if (ps->ParticleCount() > 0) return true;
  return false;
}

void EffectObject::StopEmitting() {
  Collect();
  for (rk::ParticleSystem* ps : pss) ps->Stop();
}

bool EffectObject::IsEmitting() const {
  for (const rk::ParticleSystem* ps : pss)
    if (ps->IsEmitting()) return true;
  return false;
}

void EffectObject::Update() {
  const bool live = HasLiveParticles();
  if (!isEmit && live) isEmit = isPlay = true;
  // An effect that stopped emitting before its first particle has nothing left to show: it ends
  // after the same grace, instead of staying in use for ever.
  if (isPlay || !IsEmitting()) {
    delay_check -= rk::Time::Delta();
    if (!live && delay_check <= 0.f) {
      Stop();
      return;
    }
  }
  if (liveTime > 0.f) {
    liveTime -= Defines::timeScale();
    if (liveTime <= 0.f) {
      if (ActionTimeFinish) ActionTimeFinish(this);
      StopEmitting();  // the effect fades out and then stops by the rule above
    }
  }
}

void EffectObject::Stop() {
  Collect();
  for (rk::ParticleSystem* ps : pss) ps->Stop(true);
  liveTime = -1.f;
  isPlay = isEmit = false;
  delay_check = 1.f;
  if (Finish) {
    auto finish = std::move(Finish);
    Finish = nullptr;
    finish(this);
  }
  GetGameObject().SetLocalEulerAngles(localEulerAngles);
  GetGameObject().SetLocalScale(localScale);
}

// A reused effect whose caller sets no new life time stops emitting one frame after it starts.
void EffectObject::OnDisable() {
  if (!is_dont_destroy) liveTime = 0.01f;
}

}  // namespace rusket
