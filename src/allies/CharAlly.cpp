#include "allies/CharAlly.h"

#include "allies/TalkBox.h"
#include "core/AnimationEventListener.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Sprite.h"
#include "keys/GameCoinKeys.h"
#include "keys/GameManagerKeys.h"
#include "state/Ally.h"
#include "state/UserData.h"
#include "ui/EffectManager.h"
#include "ui/EffectObject.h"

namespace rusket {

namespace {

constexpr glm::vec4 kPurple{0.78f, 0.5f, 1.f, 1.f};  // light enough that the character stays readable
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};

EffectObject* PlayEffect(EffectManager::NAME name, const glm::vec3& at, rk::GameObject* over) {
  EffectManager* effects = EffectManager::Instance();
  return effects != nullptr ? effects->Play(name, at, over) : nullptr;
}

void StopEffect(rk::Weak<EffectObject>& effect) {
  if (EffectObject* e = effect.Get(); e != nullptr && EffectManager::Instance() != nullptr)
    EffectManager::Instance()->Stop(e);
  effect = nullptr;
}

}  // namespace

void CharAlly::Awake() {
  isPlay = true;
  coolTime = static_cast<float>(GetEngine().GetRandom().Range(5, 15));
  if (AnimationEventListener* listener = aniEvent.Get()) {
    rk::Weak<CharAlly> self(this);
    listener->CallString = [self](const std::string& name) {
      if (CharAlly* c = self.Get()) c->OnAniEvent(name);
    };
  }
}

void CharAlly::Start() { spr_char->MakePixelPerfect(); }

bool CharAlly::Shown() const { return GetGameObject().ActiveSelf(); }

void CharAlly::SetData(Ally* ally) {
  data = ally;
  if (data == nullptr) return;
  kind = static_cast<KIND>(data->ID);
  idleClip_ = Format("AllyIdle{0}", data->ID);
  if (TalkBox* box = talkBox.Get()) box->SetID(data->ID);
  GetGameObject().SetActive(data->GetLive() && !data->isSpace);
  if (data->isPoison) SetPoison(true);
  if (data->isSleep) SetSleep(true);
  if (data->isSpace) SetSpace(true);
}

glm::vec3 CharAlly::Above(float pixels, bool fromTop) const {
  const rk::Sprite* s = spr_char.Get();
  const rk::GameObject& at = s != nullptr ? s->GetGameObject() : GetGameObject();
  // The sprite stands on its feet: its centre is half its height up.
  const float half = s != nullptr ? s->Size().y * 0.5f : 0.f;
  return Defines::GetOffset(at.Position(), 0.f, pixels) + glm::vec3{0.f, half * (fromTop ? 2.f : 1.f), 0.f};
}

void CharAlly::SetPoison(bool on) {
  rk::Sprite* s = spr_char.Get();
  rk::GameObject* over = s != nullptr ? &s->GetGameObject() : nullptr;
  if (on) {
    if (data != nullptr) data->isPoison = true;
    if (s != nullptr) s->SetColor(kPurple);
    PlayEffect(EffectManager::NAME::M_2D_DarkMagic_01, Above(30.f), over);
    StopEffect(effectPoison);
    effectPoison = PlayEffect(EffectManager::NAME::M_2D_Status_Curse_01, Above(30.f), over);
    Talk(Format("Talk_Ally{0}_Event{1}", ID(), 2));
  } else {
    if (s != nullptr) s->SetColor(kWhite);
    StopEffect(effectPoison);
    PlayEffect(EffectManager::NAME::M_2D_Recovery_01, Above(0.f), over);
  }
}

void CharAlly::SetSleep(bool on) {
  rk::Sprite* s = spr_char.Get();
  rk::GameObject* over = s != nullptr ? &s->GetGameObject() : nullptr;
  if (on) {
    StopEffect(effectSleep);
    effectSleep = PlayEffect(EffectManager::NAME::M_2D_Status_Sleep_01, Above(0.f, true), over);
  } else {
    TalkRandom();
    StopEffect(effectSleep);
    PlayEffect(EffectManager::NAME::M_2D_WaterMagic_01, Above(0.f, true), over);
  }
}

void CharAlly::SetSpace(bool on) {
  if (on) {
    if (TalkBox* box = talkBox.Get()) box->Stop();
    if (rk::Animator* anim = charAnim.Get()) {
      anim->Stop();
      anim->Rewind();
      anim->Sample();
    }
    GetGameObject().SetActive(false);
    if (data != nullptr) data->isSpace = true;
  } else {
    HireEntrance();
    if (data != nullptr) data->isSpace = false;
  }
  UserData::Instance().Save(true);
}

void CharAlly::HireEntrance() {
  isPlay = false;
  GetGameObject().SetActive(true);
  PlayEffect(EffectManager::NAME::CFXM4_SmokePuff, Above(50.f),
             spr_char ? &spr_char->GetGameObject() : nullptr);
  Defines::PlaySFX("Hire");
  rk::Animator* anim = charAnim.Get();
  if (anim != nullptr && anim->HasClip("AllyHire")) {
    anim->Stop();
    anim->Play("AllyHire");
  } else {
    OnAniEvent("HireFinish");  // nothing to wait for
  }
}

void CharAlly::OnAniEvent(const std::string& name) {
  if (name != "HireFinish") return;
  Talk(Format("Talk_Ally{0}_Hire1", ID()));
  isPlay = true;
}

void CharAlly::Dress(const std::string& sprite, bool withEffect) {
  if (rk::Sprite* s = spr_char.Get()) {
    s->SetSpriteName(sprite);
    s->MakePixelPerfect();
  }
  if (!withEffect) return;
  Defines::PlaySFX("Costume");
  PlayEffect(EffectManager::NAME::CFXM4_SmokePuff, Above(50.f),
             spr_char ? &spr_char->GetGameObject() : nullptr);
}

void CharAlly::CoinAnimation() {
  if (GameManagerKeys::MENU != GameManagerKeys::MENU_LIST::STAGE) return;
  EventManager::Broadcast(GameCoinKeys::EVENT::MAKE_COIN, Above(0.f, true), 0, GameCoinKeys::KIND::BELT_JUMP);
}

void CharAlly::LevelUpEffect() {
  Defines::PlayCappedSFX("AllyLevelUp", "AllyLevelUp");
  PlayEffect(EffectManager::NAME::M_2D_PickItem_01, Defines::GetOffset(GetGameObject().Position(), 0.f, 40.f),
             spr_char ? &spr_char->GetGameObject() : nullptr);
}

void CharAlly::Talk(std::string_view key) {
  TalkBox* box = talkBox.Get();
  if (key.empty() || box == nullptr || !box->GetGameObject().ActiveInHierarchy()) return;
  box->Play(key);
}

void CharAlly::TalkRandom() {
  if (data != nullptr && (data->isSpace || data->isSleep)) return;
  TalkBox* box = talkBox.Get();
  if (box == nullptr || !box->GetGameObject().ActiveInHierarchy()) return;
  box->SetID(ID());
  box->PlayRandom();
}

void CharAlly::Update() {
  if (!isPlay) return;
  coolTime -= rk::Time::Delta();
  if (coolTime > 0) return;
  coolTime = static_cast<float>(GetEngine().GetRandom().Range(5, 15));
  if (data != nullptr && (data->isSpace || data->isSleep)) return;
  rk::Animator* anim = charAnim.Get();
  if (anim != nullptr && anim->HasClip(idleClip_)) {
    anim->Stop();
    anim->Play(idleClip_);
  }
}

}  // namespace rusket
