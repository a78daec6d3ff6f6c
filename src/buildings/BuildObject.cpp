/*
 * Shows one building place by reading the Build record it is handed, and pays out when a ready
 * building is tapped. The record is shared: the building list's clock lowers its remaining time,
 * Update notices when that reaches zero, and ClickItem sets it back to the full cooldown.
 * SetBaseData supplies the picture and coin power. Without it a place with a record can still show
 * its marker, but a tap pays nothing.
 */
#include "buildings/BuildObject.h"

#include "core/AnimationEventListener.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "core/GlobalOption.h"
#include "core/RandomPos.h"
#include "data/BuildBase.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "keys/GameCoinKeys.h"
#include "state/OwnedItems.h"
#include "state/UserData.h"
#include "ui/CoinCounter.h"
#include "ui/EffectManager.h"
#include "ui/GameTooltip.h"

namespace rusket {

namespace {

constexpr int kFlyingCoins = 5;

}  // namespace

void BuildObject::Awake() {
  EventManager::AddListener(GlobalOption::Event::Localize, this, &BuildObject::OnLocalize);
  go_coin->SetActive(false);
  btn_build->AddOnClick([this] { ClickItem(); });
}

void BuildObject::Update() {
  // The marker's own active state records that readiness was announced, so the sound plays once
  // per cooldown and not every frame.
  if (!IsReady() || go_coin->ActiveSelf()) return;
  go_coin->SetActive(true);
  Defines::PlaySFX("LevelUp");
}

bool BuildObject::IsReady() const {
  return data && data->ID != 0 && data->level > 0 && data->remainTime <= 0.f;
}

// Coin power 30 at level 4 pays 120.
int BuildObject::Reward() const { return data && baseData ? baseData->coinPower * data->level : 0; }

void BuildObject::SetBaseData(BuildBase* base) {
  baseData = base;
  if (base == nullptr) return;
  spr_build->SetSpriteName(base->buildName);
  spr_build->MakePixelPerfect();
}

void BuildObject::SetData(Build* build) {
  data = build;
  Refresh();
}

// Only hides the marker, never shows it; a ready building gets it from the next Update.
void BuildObject::Refresh() {
  const bool built = data && data->level > 0;
  go_ready->SetActive(!built);
  goBuild->SetActive(built);
  if (!built) go_coin->SetActive(false);
  if (data) OnLocalize();
}

void BuildObject::OnLocalize() {
  if (!data || !baseData) return;
  rk::GameObject& button = btn_build->GetGameObject();
  auto* tip = button.GetComponent<GameTooltip>();
  // Added at most once, then reused with fresh text at each level or language change.
  if (!tip) tip = &button.AddComponent<GameTooltip>();
  tip->tooltip = Format("Lv,{0} {1}", data->level, Defines::GetLocalization(baseData->nameKey));
}

void BuildObject::ClickItem() {
  Defines::PlaySFX("Tab");
  PlayAnimation("BuildTouch");
  if (!data || !baseData || data->level <= 0 || data->remainTime > 0.f) return;
  // The cooldown restarts before anything is broadcast, so listeners already find the building not
  // ready and a second tap pays nothing.
  data->remainTime = static_cast<float>(UserData::Instance().GetBuildCooltime(*baseData));
  go_coin->SetActive(false);
  const int amount = Reward();
  EventManager::Broadcast(EVENT::GET_REWARD);
  const glm::vec3 at = go_coin->Position();
  EventManager::Broadcast(CoinCounter::EVENT::SHOW, Defines::GetOffset(at, 0.f, 20.f), amount);
  if (EffectManager* effects = EffectManager::Instance())
    effects->Play(EffectManager::NAME::M_2D_PickItem_01, at, go_coin.Get());
  EventManager::Broadcast(GameCoinKeys::EVENT::MAKE_COINS, RandomPos(at), amount, kFlyingCoins,
                          GameCoinKeys::KIND::BELT_JUMP);
}

void BuildObject::PlayAnimation(const std::string& aniName) {
  // Puts the pose back to the clip's start, so an interrupted animation leaves nothing behind for
  // the next one.
  anim->Stop();
  anim->Rewind();
  anim->Sample();
  animEvent->CallString = [this](const std::string& result) { OnAnimEvent(result); };
  anim->Play(aniName);
}

void BuildObject::OnAnimEvent(const std::string& result) {
  if (result == "FinishAnim") Defines::PlaySFX("Block_01");
}

void BuildObject::OnBuy(Build* build) {
  data = build;
  Refresh();
  if (!build) return;
  // Level 1 means newly built and gets the entrance animation; a higher level is an upgrade and
  // gets the boost effect instead.
  if (build->level == 1) {
    go_ready->SetActive(false);
    PlayAnimation("BuildIn");
    return;
  }
  if (EffectManager* effects = EffectManager::Instance())
    effects->Play(EffectManager::NAME::M_2D_BoostSpeed_01,
                  Defines::GetOffset(spr_build->GetGameObject().Position(), 0.f, 50.f),
                  &spr_build->GetGameObject());
  Defines::PlaySFX("PickItem_01");
}

void BuildObject::OnSell() {
  // Dropping the record stops Update and payouts; baseData stays, so the same place can be built
  // on again.
  data = nullptr;
  go_ready->SetActive(true);
  go_coin->SetActive(false);
  goBuild->SetActive(false);
  Defines::PlaySFX("BuildSell");
  if (EffectManager* effects = EffectManager::Instance())
    effects->Play(EffectManager::NAME::CFXM4_SmokePuff, spr_build->GetGameObject().Position(),
                  go_ready.Get());
}

}  // namespace rusket
