#include "ui/EffectManager.h"

#include <vector>

#include "core/SoundPlay.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/fx/EffectLibrary.h"
#include "engine/fx/ParticleSystem.h"
#include "keys/GameManagerKeys.h"
#include "ui/EffectObject.h"

namespace rusket {

void EffectManager::Awake() {
  if (!instance) instance = this;
  // The presets are read as the scene is made: read at the first effect, they cost that frame
  // several thousand allocations, whenever in play it comes.
  rk::EffectLibrary::Of(GetEngine()).Load();
}

void EffectManager::OnDisable() {
  // A warm-up cut short must not leave every sound on activation muted.
  if (muting_) {
    SoundPlay::isPlay = true;
    muting_ = false;
  }
}

void EffectManager::OnDestroy() {
  // A later manager going away leaves the registered one in place.
  if (instance == this) instance = nullptr;
}

// Objects are named exactly like their effect, so one effect's name never picks another effect
// whose name merely contains it (CFXM4_Magical_Ring and CFXM4_Magical_Ring_Loop).
rk::GameObject* EffectManager::FindIdle(NAME name) const {
  const std::string_view wanted = rk::EnumName(name);
  // ActiveSelf is the object's own switch, so an effect still in use under a hidden layer is not
  // taken for idle.
  for (const auto& weak : pool)
    if (rk::GameObject* go = weak.Get(); go && !go->ActiveSelf() && go->Name() == wanted) return go;
  return nullptr;
}

EffectObject* EffectManager::Play(NAME name, const glm::vec3& pos, rk::GameObject* renderGO,
                                  RenderQueueModifier::renderType /*renderType*/, bool /*isPreload*/) {
  rk::GameObject* go = FindIdle(name);
  if (!go) {
    go = rk::EffectLibrary::Of(GetEngine()).Instantiate(rk::EnumName(name), &GetGameObject(), false);
    if (!go) return nullptr;
    pool.emplace_back(go);
  }
  rk::GameObject* layer =
      GameManagerKeys::MENU == GameManagerKeys::MENU_LIST::MYHOME ? parentHome.Get() : parentGame.Get();
  go->SetParent(layer ? layer : &GetGameObject());
  go->SetLocalPosition(glm::vec3(0.f));

  auto* modifier = go->GetComponent<RenderQueueModifier>();
  if (!modifier) modifier = &go->AddComponent<RenderQueueModifier>();
  modifier->target = renderGO;
  modifier->type = RenderQueueModifier::renderType::front;

  go->SetPosition(pos);
  auto* effect = go->GetComponent<EffectObject>();
  if (!effect) {
    effect = &go->AddComponent<EffectObject>();
    const auto* preset = rk::EffectLibrary::Of(GetEngine()).Find(rk::EnumName(name));
    effect->is_dont_destroy = preset && preset->dontDestroy;
  }
  effect->Finish = [](EffectObject* e) { e->GetGameObject().SetActive(false); };
  effect->delay_check = 1.f;
  effect->Collect();
  for (rk::ParticleSystem* ps : effect->pss) ps->Play();
  effect->isEmit = false;
  go->SetActive(true);
  modifier->Refresh();  // in place from the first drawn frame
  return effect;
}

void EffectManager::Stop(EffectObject* eff) {
  if (!eff) return;
  eff->Stop();
  // Also hides an effect whose Finish is already used up.
  eff->GetGameObject().SetActive(false);
}

void EffectManager::Stop(rk::GameObject* go) {
  if (go) Stop(go->GetComponent<EffectObject>());
}

void EffectManager::StopAll() {
  for (const auto& weak : pool)
    if (rk::GameObject* go = weak.Get()) Stop(go);
}

namespace {

rk::Routine Unmute(bool& muting) {
  co_await rk::Seconds{1.f};
  SoundPlay::isPlay = true;
  muting = false;
}

}  // namespace

void EffectManager::preLoad() {
  // Muted before the first Play, since activating an effect is what can start its sound.
  SoundPlay::isPlay = false;
  muting_ = true;
  for (const rk::EnumMember& m : rk::EnumMembers<NAME>())
    Play(static_cast<NAME>(m.value), glm::vec3(SoundPlay::kParkedX, 1000.f, 0.f), nullptr,
         RenderQueueModifier::renderType::front, true);
  StartRoutine(Unmute(muting_));
}

}  // namespace rusket
