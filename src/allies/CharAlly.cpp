/*
 * Shows one character's state as tint, effects, clips and speech. SetData binds a record and
 * replays its stored states through the same setters that later changes use. isPlay gates the idle
 * countdown in Update: an entrance turns it off, and the "HireFinish" event turns it on again
 * through OnAniEvent. The setters differ in what they write: SetPoison sets the illness flag but
 * does not clear it, SetSleep leaves its flag to the caller, and SetSpace writes its flag both
 * ways and saves.
 */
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

// Drops the handle even when the effect or the manager is already gone, so the caller can store a
// new effect in it at once.
void StopEffect(rk::Weak<EffectObject>& effect) {
  if (EffectObject* e = effect.Get(); e != nullptr && EffectManager::Instance() != nullptr)
    EffectManager::Instance()->Stop(e);
  effect = nullptr;
}

}  // namespace

void CharAlly::Awake() {
  isPlay = true;
  coolTime = static_cast<float>(GetEngine().GetRandom().Range(5, 15));
  // The listener may outlive this component, so the callback holds a weak reference and does
  // nothing once the character is gone.
  rk::Weak<CharAlly> self(this);
  aniEvent->CallString = [self](const std::string& name) {
    if (CharAlly* c = self.Get()) c->OnAniEvent(name);
  };
}

void CharAlly::Start() { spr_char->MakePixelPerfect(); }

bool CharAlly::Shown() const { return GetGameObject().ActiveSelf(); }

void CharAlly::SetData(Ally* ally) {
  data = ally;
  if (data == nullptr) return;
  kind = static_cast<KIND>(data->ID);
  idleClip_ = Format("AllyIdle{0}", data->ID);
  talkBox->SetID(data->ID);
  // Comes before the states below, because SetPoison speaks a line and Talk is silent while the
  // bubble is inactive.
  GetGameObject().SetActive(data->GetLive() && !data->isSpace);
  if (data->isPoison) SetPoison(true);
  if (data->isSleep) SetSleep(true);
  if (data->isSpace) SetSpace(true);
}

glm::vec3 CharAlly::Above(float pixels, bool fromTop) const {
  // The sprite stands on its feet: its centre is half its height up.
  const float half = spr_char->Size().y * 0.5f;
  // Half the height reaches the centre and twice that reaches the top: a sprite 120 high adds 60,
  // or 120 with fromTop, on top of the pixel offset.
  return Defines::GetOffset(spr_char->GetGameObject().Position(), 0.f, pixels) +
         glm::vec3{0.f, half * (fromTop ? 2.f : 1.f), 0.f};
}

void CharAlly::SetPoison(bool on) {
  rk::GameObject* over = &spr_char->GetGameObject();
  if (on) {
    if (data != nullptr) data->isPoison = true;
    spr_char->SetColor(kPurple);
    PlayEffect(EffectManager::NAME::M_2D_DarkMagic_01, Above(30.f), over);
    // Ends the curse effect of an earlier call first; otherwise its handle would be overwritten
    // and that effect could no longer be stopped from here.
    StopEffect(effectPoison);
    effectPoison = PlayEffect(EffectManager::NAME::M_2D_Status_Curse_01, Above(30.f), over);
    Talk(Format("Talk_Ally{0}_Event{1}", ID(), 2));
  } else {
    spr_char->SetColor(kWhite);
    StopEffect(effectPoison);
    PlayEffect(EffectManager::NAME::M_2D_Recovery_01, Above(0.f), over);
  }
}

void CharAlly::SetSleep(bool on) {
  rk::GameObject* over = &spr_char->GetGameObject();
  if (on) {
    StopEffect(effectSleep);
    effectSleep = PlayEffect(EffectManager::NAME::M_2D_Status_Sleep_01, Above(0.f, true), over);
  } else {
    // TalkRandom says nothing while the record still has isSleep set, so a caller that wants a
    // line on waking must clear the flag first.
    TalkRandom();
    StopEffect(effectSleep);
    PlayEffect(EffectManager::NAME::M_2D_WaterMagic_01, Above(0.f, true), over);
  }
}

void CharAlly::SetSpace(bool on) {
  if (on) {
    talkBox->Stop();
    // Puts the clip back to its start and applies that pose before the object is hidden, so the
    // character does not come back frozen halfway through a movement.
    charAnim->Stop();
    charAnim->Rewind();
    charAnim->Sample();
    GetGameObject().SetActive(false);
    if (data != nullptr) data->isSpace = true;
  } else {
    HireEntrance();
    if (data != nullptr) data->isSpace = false;
  }
  // Saved after the flag has changed in either branch, so the stored record agrees with what is
  // shown.
  UserData::Instance().Save(true);
}

void CharAlly::HireEntrance() {
  // Holds the idle countdown, so that Update cannot replace the entrance clip with an idle one
  // before "HireFinish" arrives.
  isPlay = false;
  GetGameObject().SetActive(true);
  PlayEffect(EffectManager::NAME::CFXM4_SmokePuff, Above(50.f), &spr_char->GetGameObject());
  Defines::PlaySFX("Hire");
  if (charAnim->HasClip("AllyHire")) {
    charAnim->Stop();
    charAnim->Play("AllyHire");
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
  spr_char->SetSpriteName(sprite);
  spr_char->MakePixelPerfect();
  if (!withEffect) return;
  Defines::PlaySFX("Costume");
  PlayEffect(EffectManager::NAME::CFXM4_SmokePuff, Above(50.f), &spr_char->GetGameObject());
}

void CharAlly::CoinAnimation() {
  if (GameManagerKeys::MENU != GameManagerKeys::MENU_LIST::STAGE) return;
  EventManager::Broadcast(GameCoinKeys::EVENT::MAKE_COIN, Above(0.f, true), 0, GameCoinKeys::KIND::BELT_JUMP);
}

void CharAlly::LevelUpEffect() {
  Defines::PlayCappedSFX("AllyLevelUp", "AllyLevelUp");
  PlayEffect(EffectManager::NAME::M_2D_PickItem_01, Defines::GetOffset(GetGameObject().Position(), 0.f, 40.f),
             &spr_char->GetGameObject());
}

void CharAlly::Talk(std::string_view key) {
  if (key.empty() || !talkBox->GetGameObject().ActiveInHierarchy()) return;
  talkBox->Play(key);
}

void CharAlly::TalkRandom() {
  if (data != nullptr && (data->isSpace || data->isSleep)) return;
  if (!talkBox->GetGameObject().ActiveInHierarchy()) return;
  talkBox->SetID(ID());
  talkBox->PlayRandom();
}

void CharAlly::Update() {
  if (!isPlay) return;
  coolTime -= rk::Time::Delta();
  if (coolTime > 0) return;
  // Drawn again before the check below, so an ally that is away or asleep lets this turn pass and
  // waits a whole new interval.
  coolTime = static_cast<float>(GetEngine().GetRandom().Range(5, 15));
  if (data != nullptr && (data->isSpace || data->isSleep)) return;
  if (charAnim->HasClip(idleClip_)) {
    charAnim->Stop();
    charAnim->Play(idleClip_);
  }
}

}  // namespace rusket
