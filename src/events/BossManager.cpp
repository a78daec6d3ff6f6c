/*
 * Runs one boss fight on a map, from its talk screen to the result handed to EndBattle. SetBattle
 * loads the map's background, boss, price, hit points and timer, and has to come first because the
 * click handlers, SetHP and SetTimer rely on what it stores. ClickStart takes the price and sets
 * isBattle, which opens the way for ClickAttack to lower bossHP and for Update to run the timer
 * down. Whichever reaches zero first calls OnResult, which shows the outcome and switches input
 * off. The fight is handed back only when successEvent or failEvent fires and OnSuccess or OnFail
 * calls EndBattle.
 */
#include "events/BossManager.h"

#include <algorithm>
#include <cmath>

#include "core/AnimationEventListener.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "core/RandomPos.h"
#include "data/FieldBase.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"
#include "keys/GameCoinKeys.h"
#include "keys/GameManagerKeys.h"
#include "state/UserData.h"
#include "ui/EffectManager.h"
#include "ui/Lark_Scene.h"
#include "ui/NoticePopup.h"

namespace rusket {

namespace {

constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr float kShakeSeconds = 0.1f;
constexpr float kShakeStrength = 10.f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.f;
constexpr int kDropCoins = 2;

// Does nothing when there is no scene instance. OnResult passes false and OnSuccess or OnFail
// passes true, so a result whose event never fires leaves input off.
void SetInput(bool on) {
  if (Lark_Scene* manager = Lark_Scene::Instance()) manager->isTouch(on);
}

}  // namespace

// Maps 3 to 6 have bosses 12 to 15; any other map, unknown IDs included, falls back to boss 11.
int BossManager::GetMapToBoss(int mapID) {
  switch (mapID) {
    case 3:
      return 12;
    case 4:
      return 13;
    case 5:
      return 14;
    case 6:
      return 15;
    default:
      return 11;
  }
}

// Each boss step adds 10000 and each counted rebirth 1000, so boss 12 at rebirth 3 has 20000 +
// 3000 = 23000. Rebirths below 0 count as 0 and those above kRebirthShareCap add nothing more. An
// ID outside 11 to 15 gets a flat 100000.
float BossManager::GetBossToHP(int bossID, int rebirth) {
  if (bossID < 11 || bossID > 15) return 100000.f;
  const int share = std::clamp(rebirth, 0, kRebirthShareCap);
  return static_cast<float>(10000 * (bossID - 10) + 1000 * share);
}

// The sprite number is the boss ID less 10, padded to three digits: 13 gives character_boss_003.
// Boss 11 and unknown IDs share 001.
std::string BossManager::GetBossToSprite(int bossID) {
  if (bossID < 12 || bossID > 15) return "character_boss_001";
  return Format("character_boss_{0:D3}", bossID - 10);
}

void BossManager::Awake() {
  // The callbacks hold a weak reference instead of this, so one that fires after the manager is
  // gone finds null and does nothing.
  rk::Weak<BossManager> self(this);
  btn_attack->AddOnPress([self](bool down) {
    if (BossManager* m = self.Get()) m->ClickAttack(&m->btn_attack->GetGameObject(), down);
  });
  btn_start->AddOnClick([self] {
    if (BossManager* m = self.Get()) m->ClickStart(&m->btn_start->GetGameObject());
  });
  for (rk::Button* b : {btn_giveup.Get(), btn_close.Get()})
    b->AddOnClick([self] {
      if (BossManager* m = self.Get()) m->ClickGiveUp(nullptr);
    });
  successEvent->CallString = [self](const std::string& s) {
    if (BossManager* m = self.Get()) m->OnSuccess(s);
  };
  failEvent->CallString = [self](const std::string& s) {
    if (BossManager* m = self.Get()) m->OnFail(s);
  };
}

// White clears the tint that OnResult left on the background. A map outside 1 to 6 keeps the
// sprite already shown.
void BossManager::ChangeMap(int mapID) {
  bg->SetColor(kWhite);
  if (mapID >= 1 && mapID <= 6) Load(Format("bg_{0:D3}", mapID));
}

// Returns false and leaves the background as it was when the sprite catalogue has no size for the
// name.
bool BossManager::Load(const std::string& name) {
  std::string path = "Field/" + name;
  if (!rk::UISystem::Of(GetEngine()).Sprites().Find(path)) return false;
  bg->SetSpriteName(std::move(path));
  return true;
}

void BossManager::SetBattle(int mapID) {
  ChangeMap(mapID);
  const int bossID = GetMapToBoss(mapID);
  spr_boss->SetSpriteName(GetBossToSprite(bossID));
  spr_boss->MakePixelPerfect();
  UserData& user = UserData::Instance();
  // baseData points into the user's list rather than copying the entry, so that list must not be
  // rebuilt while the fight is set up or running. With no match it stays null: the price shows 0
  // and ClickStart refuses to begin.
  baseData = nullptr;
  for (const FieldBase& f : user.fieldBaseList)
    if (f.ID == mapID) baseData = &f;
  lb_price->SetText(Format(Defines::NumberFormat, baseData ? baseData->priceValue : 0));
  Defines::LocalizeLabel(lb_bossName.Get(), Format("Game_Boss_Title{0}", bossID));
  Defines::LocalizeLabel(lb_bossTalk.Get(), Format("Game_Boss_Talk{0}", bossID));
  OnReSizeTalkBox();

  isBattle = isSuccess = isGiveUpPopup = false;
  giveUp_.reset();
  goTalk->SetActive(true);
  goSuccess->SetActive(false);
  goFail->SetActive(false);

  // maxHP and timeLimit must be set before SetHP and SetTimer, which clamp to them and divide by
  // them.
  maxHP = GetBossToHP(bossID, user.rebirth);
  bossHP = maxHP;
  timeLimit = kTimeLimit;
  remainTime = timeLimit;
  SetHP(maxHP);
  SetTimer(timeLimit);
  SetButtonEnable(true);
}

// Needs the talk text already in the label: the width is capped at kTalkWidth, and the bubble is
// sized from the height that text takes.
void BossManager::OnReSizeTalkBox() {
  lb_bossTalk->SetOverflow(rk::Label::Overflow::ResizeHeight);
  lb_bossTalk->SetMaxWidth(kTalkWidth);
  lb_bossTalk->Refresh();  // measure the new text now
  // The bubble around it follows the text.
  if (rk::Sprite* s = goTalk->GetComponent<rk::Sprite>()) s->SetSize(lb_bossTalk->Size() + kTalkPadding);
}

void BossManager::SetHP(float hp) {
  bossHP = std::clamp(hp, 0.f, maxHP);
  sliderHP->SetValue(maxHP > 0.f ? bossHP / maxHP : 0.f);
  // Grouped like every other sum in the game; a last fraction of a hit point still shows as 1.
  lb_hp->SetText(FormatTo(hpText_, "${0:#,##0}", static_cast<std::int64_t>(std::ceil(bossHP))));
}

void BossManager::SetTimer(float time) {
  remainTime = std::clamp(time, 0.f, timeLimit);
  sliderTimer->SetValue(timeLimit > 0.f ? remainTime / timeLimit : 0.f);
  const int whole = static_cast<int>(remainTime);
  lb_timer->SetText(FormatTo(timerText_, Defines::TimeFormat[1], whole / 60, whole % 60 + 1));
}

void BossManager::SetButtonEnable(bool enable) {
  btn_start->GetGameObject().SetActive(enable);
  btn_giveup->GetGameObject().SetActive(enable);
}

void BossManager::ClickStart(rk::GameObject* /*go*/) {
  // A second click during the fight is ignored here, so the price is taken once.
  if (isBattle || baseData == nullptr) return;
  isBattle = true;
  goTalk->SetActive(false);
  Defines::PlaySFX("BuyCash");
  EventManager::Broadcast(GameCoinKeys::EVENT::ADD, -baseData->priceValue);
  EventManager::Broadcast(GameManagerKeys::EVENT::MUSIC_PLAY, GameManagerKeys::SOUND_KIND::BATTLE);
  SetButtonEnable(false);
}

void BossManager::ClickAttack(rk::GameObject* /*go*/, bool isPress) {
  if (!isPress || !isBattle) return;
  // This hit may end the fight, yet the shake and the coins below still play for the final blow.
  OnAttack();
  rk::GameObject* b = boss.Get();
  // A shake under way is put back first, so the boss never wanders off its place.
  if (tw.IsActive()) tw.Rewind();
  tw = rk::Tween::ShakePosition(*b, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness);
  const RandomPos spread(b->Position(), {-50.f, 50.f}, {0.f, 100.f});
  for (int i = 0; i < kDropCoins; ++i)
    EventManager::Broadcast(GameCoinKeys::EVENT::POPUP_COIN, spread.GetPos(), 0, GameCoinKeys::KIND::DROP);
}

void BossManager::OnAttack() {
  bossHP -= static_cast<float>(UserData::Instance().coinPower());
  if (bossHP <= 0.f) {
    isBattle = false;
    OnResult(true);
  }
  // Also runs after the winning hit, so the bar and label drop to 0; SetHP clamps the overshoot,
  // such as 30 left minus 50.
  SetHP(bossHP);
  EffectManager* effects = EffectManager::Instance();
  rk::Button* area = btn_attack.Get();
  rk::GameObject* b = boss.Get();
  if (effects == nullptr) return;
  // A finger's point; a scripted press carries none inside the area, so the boss takes the hit.
  const glm::vec2 point = area->PressPoint();
  const glm::vec3 at = area->Contains(point) ? glm::vec3(point, b->Position().z) : b->Position();
  effects->Play(EffectManager::NAME::M_2D_Hit_03, at, &spr_boss->GetGameObject());
}

void BossManager::Update() {
  if (!isBattle) return;
  remainTime -= Defines::timeScale();
  if (remainTime <= 0.f) {
    isBattle = false;
    OnResult(false);
  }
  // Runs after a timeout too, clamping the negative remainder to 0.
  SetTimer(remainTime);
}

// Before the fight this leaves at once through OnFail, with no result screen. During it, the
// player is asked first, and the timer keeps running because Update does not look at
// isGiveUpPopup.
void BossManager::ClickGiveUp(rk::GameObject* /*go*/) {
  if (!isBattle) {
    // Nothing was paid yet.
    OnFail({});
    return;
  }
  if (isGiveUpPopup) return;
  isGiveUpPopup = true;
  giveUp_ = Defines::Popup(NoticeType::YesOrNo, Defines::CSVFormat(Defines::CSV::Game_Boss_Popup_GiveUp));
  rk::Weak<BossManager> self(this);
  giveUp_->YesFunction = [self] {
    if (BossManager* m = self.Get()) m->OnGiveUp();
  };
  giveUp_->NoFunction = [self] {
    if (BossManager* m = self.Get()) m->OnGiveUpCancel();
  };
}

void BossManager::OnGiveUp() {
  isGiveUpPopup = false;
  giveUp_.reset();
  // The fight may already be over by the time the answer comes; the check prevents a second
  // result.
  if (isBattle) OnResult(false);
}

void BossManager::OnGiveUpCancel() {
  isGiveUpPopup = false;
  giveUp_.reset();
}

// Withdraws a question still open when the fight ends. It is closed if it is the notice on show,
// otherwise removed from the waiting queue so that it can't appear over the result. The local
// pointer keeps the question alive while it is compared and removed.
void BossManager::CloseGiveUpQuestion() {
  if (!isGiveUpPopup) return;
  isGiveUpPopup = false;
  std::shared_ptr<NoticeInfo> question = std::move(giveUp_);
  Lark_Scene* manager = Lark_Scene::Instance();
  NoticePopup* notice = manager ? manager->noticePopup.Get() : nullptr;
  if (notice == nullptr || question == nullptr) return;
  if (notice->noticeInfo == question)
    notice->Close();
  else
    std::erase(notice->queueList, question);
}

void BossManager::OnResult(bool isVictory) {
  CloseGiveUpQuestion();
  bg->SetColor(kResultColor);
  isBattle = false;
  SetInput(false);
  EventManager::Broadcast(GameManagerKeys::EVENT::MUSIC_PLAY, GameManagerKeys::SOUND_KIND::NONE);
  isSuccess = isVictory;
  if (isVictory) {
    Defines::PlaySFX("BossVictory");
    Defines::PlaySFX("BossVictory2");
    goSuccess->SetActive(true);
  } else {
    Defines::PlaySFX("BossFail");
    Defines::PlaySFX("BossFail2");
    goFail->SetActive(true);
  }
}

void BossManager::OnSuccess(const std::string& /*result*/) {
  SetInput(true);
  if (EndBattle) EndBattle(true);
}

// Reached both from failEvent after a defeat and straight from ClickGiveUp before a fight, where
// input was never switched off and turning it on changes nothing.
void BossManager::OnFail(const std::string& /*result*/) {
  isBattle = false;
  SetInput(true);
  if (EndBattle) EndBattle(false);
}

}  // namespace rusket
