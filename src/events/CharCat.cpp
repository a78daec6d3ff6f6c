/*
 * Runs one cat's stay as three countdowns stepped from Update: the rest before the next jump, the
 * stage time and the gap between coins. Play resets them, and the clip's string events reach
 * AnimEvent, which switches isIdle and isJump. SetPos has to come before Play, because Play fixes
 * the coin position from where the cat then sits.
 */
#include "events/CharCat.h"

#include "core/AnimationEventListener.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Sprite.h"
#include "keys/GameCoinKeys.h"
#include "state/UserData.h"
#include "ui/EffectManager.h"

namespace rusket {

// Binds once however often it is called, since Play calls it too; the weak handle turns a late
// clip event into a no-op once the cat is gone.
void CharCat::Start() {
  if (bound_) return;
  bound_ = true;
  rk::Weak<CharCat> self(this);
  aniEvent->CallString = [self](const std::string& evt) {
    if (CharCat* cat = self.Get()) cat->AnimEvent(evt);
  };
}

void CharCat::SetPos(int pos) {
  posIndex = pos;
  rk::GameObject& go = GetGameObject();
  glm::vec3 p = go.LocalPosition();
  p.x = static_cast<float>(pos) * -kSeatWidth;
  go.SetLocalPosition(p);
  icon_cat->SetDepth(pos + kDepthBase);
}

void CharCat::Play(int coin) {
  Start();  // the first cat is played in the frame it is made
  Defines::PlaySFX("Cat");
  coinPos = Defines::GetOffset(GetGameObject().Position(), 0.f, 30.f);
  power = coin;
  keepTime = UserData::Instance().equipCostumeID == kCatCostume ? kLongStayTime : kStayTime;
  coinTime = 0.f;
  isPlay = true;
  isIdle = false;
  isJump = false;
  idleTime = 0.f;
  GetGameObject().SetActive(true);
  Smoke();
}

void CharCat::Smoke() {
  if (EffectManager* effects = EffectManager::Instance()) {
    rk::GameObject* front = icon_cat ? &icon_cat->GetGameObject() : &GetGameObject();
    effects->Play(EffectManager::NAME::CFXM4_SmokePuff, GetGameObject().Position(), front);
  }
}

// isPlay is tested again between steps because UpdateKeep can end the stay, and a cat that has
// left must not throw another coin.
void CharCat::Update() {
  if (!isPlay) return;
  UpdateIdle();
  if (!isPlay) return;
  UpdateKeep();
  if (!isPlay) return;
  UpdateCoin();
}

// isIdle is true while the jump clip runs; its "Finish" event clears it and sets the next rest in
// idleTime.
void CharCat::UpdateIdle() {
  if (isIdle) return;
  idleTime -= Defines::timeScale();
  if (idleTime > 0.f) return;
  isIdle = true;
  charAnim->Stop();
  charAnim->Rewind();
  charAnim->Play("CatIdle");
}

void CharCat::UpdateKeep() {
  keepTime -= Defines::timeScale();
  if (keepTime > 0.f) return;
  Stop();
  if (Finish) Finish(this);
}

// The gap is set afresh rather than carried over, so a long frame throws one coin, not several.
void CharCat::UpdateCoin() {
  if (!isJump) return;
  if (coinTime > 0.f) coinTime -= Defines::timeScale();
  if (coinTime > 0.f) return;
  coinTime = kCoinInterval;
  EventManager::Broadcast(GameCoinKeys::EVENT::MAKE_COIN, coinPos, power, GameCoinKeys::KIND::BELT_JUMP);
}

void CharCat::AnimEvent(const std::string& evt) {
  if (evt == "Finish") {
    isIdle = false;
    idleTime = GetEngine().GetRandom().Range(0.f, 2.f);
  } else if (evt == "JumpStart") {
    isJump = true;
  } else if (evt == "JumpEnd") {
    isJump = false;
  }
}

void CharCat::Stop() {
  isIdle = isPlay = isJump = false;
  charAnim->Stop();
  charAnim->Rewind();
  charAnim->Sample();
  Smoke();
  GetGameObject().SetActive(false);
}

}  // namespace rusket
