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

void Show(const rk::Weak<rk::GameObject>& o, bool on) {
  if (rk::GameObject* g = o.Get()) g->SetActive(on);
}

bool Shown(const rk::Weak<rk::GameObject>& o) { return o.Get() && o->ActiveSelf(); }

}  // namespace

void BuildObject::Awake() {
  EventManager::AddListener(GlobalOption::Event::Localize, this, &BuildObject::OnLocalize);
  Show(go_coin, false);
  if (rk::Button* b = btn_build.Get()) b->AddOnClick([this] { ClickItem(); });
}

void BuildObject::Update() {
  if (!IsReady() || Shown(go_coin)) return;
  Show(go_coin, true);
  Defines::PlaySFX("LevelUp");
}

bool BuildObject::IsReady() const {
  return data && data->ID != 0 && data->level > 0 && data->remainTime <= 0.f;
}

int BuildObject::Reward() const { return data && baseData ? baseData->coinPower * data->level : 0; }

void BuildObject::SetBaseData(BuildBase* base) {
  baseData = base;
  if (rk::Sprite* s = spr_build.Get(); s && base) {
    s->SetSpriteName(base->buildName);
    s->MakePixelPerfect();
  }
}

void BuildObject::SetData(Build* build) {
  data = build;
  Refresh();
}

void BuildObject::Refresh() {
  const bool built = data && data->level > 0;
  Show(go_ready, !built);
  Show(goBuild, built);
  if (!built) Show(go_coin, false);
  if (data) OnLocalize();
}

void BuildObject::OnLocalize() {
  rk::Button* button = btn_build.Get();
  if (!button || !data || !baseData) return;
  auto* tip = button->GetGameObject().GetComponent<GameTooltip>();
  if (!tip) tip = &button->GetGameObject().AddComponent<GameTooltip>();
  tip->tooltip = Format("Lv,{0} {1}", data->level, Defines::GetLocalization(baseData->nameKey));
}

void BuildObject::ClickItem() {
  Defines::PlaySFX("Tab");
  PlayAnimation("BuildTouch");
  if (!data || !baseData || data->level <= 0 || data->remainTime > 0.f) return;
  data->remainTime = static_cast<float>(UserData::Instance().GetBuildCooltime(*baseData));
  Show(go_coin, false);
  const int amount = Reward();
  EventManager::Broadcast(EVENT::GET_REWARD);
  const glm::vec3 at = go_coin.Get() ? go_coin->Position() : GetGameObject().Position();
  EventManager::Broadcast(CoinCounter::EVENT::SHOW, Defines::GetOffset(at, 0.f, 20.f), amount);
  if (EffectManager* effects = EffectManager::Instance())
    effects->Play(EffectManager::NAME::M_2D_PickItem_01, at, go_coin.Get());
  EventManager::Broadcast(GameCoinKeys::EVENT::MAKE_COINS, RandomPos(at), amount, kFlyingCoins,
                          GameCoinKeys::KIND::BELT_JUMP);
}

void BuildObject::PlayAnimation(const std::string& aniName) {
  rk::Animator* a = anim.Get();
  if (!a) return;
  a->Stop();
  a->Rewind();
  a->Sample();
  if (AnimationEventListener* listener = animEvent.Get())
    listener->CallString = [this](const std::string& result) { OnAnimEvent(result); };
  a->Play(aniName);
}

void BuildObject::OnAnimEvent(const std::string& result) {
  if (result == "FinishAnim") Defines::PlaySFX("Block_01");
}

void BuildObject::OnBuy(Build* build) {
  data = build;
  Refresh();
  if (!build) return;
  if (build->level == 1) {
    Show(go_ready, false);
    PlayAnimation("BuildIn");
    return;
  }
  rk::Sprite* picture = spr_build.Get();
  if (EffectManager* effects = EffectManager::Instance(); effects && picture)
    effects->Play(EffectManager::NAME::M_2D_BoostSpeed_01,
                  Defines::GetOffset(picture->GetGameObject().Position(), 0.f, 50.f),
                  &picture->GetGameObject());
  Defines::PlaySFX("PickItem_01");
}

void BuildObject::OnSell() {
  data = nullptr;
  Show(go_ready, true);
  Show(go_coin, false);
  Show(goBuild, false);
  Defines::PlaySFX("BuildSell");
  rk::Sprite* picture = spr_build.Get();
  if (EffectManager* effects = EffectManager::Instance(); effects && picture)
    effects->Play(EffectManager::NAME::CFXM4_SmokePuff, picture->GetGameObject().Position(), go_ready.Get());
}

}  // namespace rusket
