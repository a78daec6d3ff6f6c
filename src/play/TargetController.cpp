/*
 * Runs the belt from spawn to reward. Update moves the belt, spawns weighted random targets at
 * even spacing and, in auto mode, taps by itself. A tap rewards what lies within the zone or fails
 * the next target; hits, fails and targets that reach the belt's end meet in OnRewardTarget, which
 * sends the matching events and either pools the target or lets it fall until DROP. Events for
 * buffs, buildings, costumes, fever and the bus change a few stored factors, from which speed,
 * zone width and bonus are worked out afresh. targetList holds only targets still riding.
 */
#include "play/TargetController.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "core/GamePosController.h"
#include "data/BalanceManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Saturate.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "keys/BuildListControllerKeys.h"
#include "keys/CatControllerKeys.h"
#include "keys/CharControllerKeys.h"
#include "keys/FieldControllerKeys.h"
#include "play/CatchMissions.h"
#include "play/ComboController.h"
#include "play/GameCoin.h"
#include "play/GameRuby.h"
#include "state/UserData.h"
#include "ui/CoinCounter.h"
#include "ui/PoolManager.h"

namespace rusket {

namespace {

constexpr float kBeltWrapX = 800.f;
constexpr float kBeltLoop = 1550.f;
constexpr float kBeltGap = 780.f;
constexpr float kBoosterSeconds = 5.f;
constexpr float kSpeedFactor = 1.5f;
constexpr float kFeverGain = 10.f;
constexpr float kFeverLoss = 20.f;
constexpr float kBombReach = 300.f;
constexpr float kZoneTweenSeconds = 0.5f;
constexpr float kSpawnTolerance = 1e-4f;

float PlaneDistance(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

void AddX(rk::GameObject* go, float dx) {
  if (!go) return;
  glm::vec3 p = go->LocalPosition();
  p.x += dx;
  go->SetLocalPosition(p);
}

void SetX(rk::GameObject* go, float x) {
  if (!go) return;
  glm::vec3 p = go->LocalPosition();
  p.x = x;
  go->SetLocalPosition(p);
}

void SetActive(rk::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

// ---- derived values

float TargetController::speedValue() const {
  // Factors stack: from 100 with no speed buff, the bus alone gives 150, bus and booster 225, and
  // fever on top 337.5. Targets hold a copy of this value, so code that changes an input must call
  // ChangeSpeedAll.
  float v = defaultSpeed * speedUpValue;
  if (isLuckyBus) v *= kSpeedFactor;
  if (boosterTime > 0.f) v *= kSpeedFactor;
  if (FeverController::status == FeverController::STATUS::FEVER) v *= kSpeedFactor;
  return v;
}

float TargetController::beltSpeed() const { return Defines::timeScale() * speedValue(); }

int TargetController::bonusValue() const { return UserData::Instance().bonus() * bonusUpValue; }

int TargetController::GetZoneSize() const {
  // The cap comes last, after the buff's factor, so no mix of levels and buffs passes
  // kMaxZoneSize. With a factor of 1.5 each level adds 30, not 20.
  const float width =
      zoneAddSize * (zoneSize + 20.f * static_cast<float>(UserData::Instance().GetBuildLevel(3)));
  return std::min(kMaxZoneSize, static_cast<int>(width));
}

float TargetController::FieldSpeed(int id) {
  // Fields 1 to 6 run at 100 to 200; anything else at the first field's speed.
  return id >= 1 && id <= 6 ? 100.f + 20.f * static_cast<float>(id - 1) : 100.f;
}

int TargetController::GetCoinSize(GameTarget::KIND kind) {
  switch (kind) {
    case GameTarget::KIND::COIN2:
      return 3;
    case GameTarget::KIND::COIN3:
      return 5;
    case GameTarget::KIND::COIN4:
      return 10;
    default:
      return 1;
  }
}

// Reads the sprite's current width, so during a zone tween catches follow what is on screen rather
// than the final size.
float TargetController::ZoneWidth() const {
  const rk::Sprite* zone = spr_zone.Get();
  return zone ? std::floor(zone->Width()) : zoneSize;
}

// A local position, compared with the targets' local positions; that works only while zone and
// targets share the same parent space.
glm::vec3 TargetController::ZoneCenter() const {
  const rk::Sprite* zone = spr_zone.Get();
  return zone ? zone->GetGameObject().LocalPosition() : glm::vec3(0.f);
}

// ---- life cycle

void TargetController::Start() {
  using EM = EventManager;
  EM::AddListener(EVENT::TOUCH, this, &TargetController::touchTarget);
  EM::AddListener(EVENT::BELT_SHOW, this, &TargetController::ShowBelt);
  EM::AddListener(EVENT::BELT_MOVE, this, &TargetController::SetMoveBelt);
  EM::AddListener(EVENT::ITEM_MAKE, this, &TargetController::SetMakeItem);
  EM::AddListener(EVENT::CHANGE_FIELD, this, &TargetController::ChangeField);
  EM::AddListener(EVENT::ITEM_CLEAR_ALL, this, &TargetController::ClearAll);
  EM::AddListener(GameTarget::EVENT::FINISH, this,
                  static_cast<void (TargetController::*)(GameTarget*)>(&TargetController::OnRewardTarget));
  EM::AddListener(GameTarget::EVENT::DROP, this, &TargetController::OnDrop);
  EM::AddListener(BuildListControllerKeys::EVENT::BUY, this, &TargetController::UpdateBuild);
  // A sale lowers what the levels lent.
  EM::AddListener(BuildListControllerKeys::EVENT::SELL, this, [this](int) { UpdateBuild(nullptr); });
  EM::AddListener(Buff::EVENT::BUFF_ON, this, &TargetController::OnBuff);
  EM::AddListener(Buff::EVENT::BUFF_OFF, this, &TargetController::RemoveBuff);
  EM::AddListener(FeverController::EVENT::CHANGE_STATUS, this, &TargetController::ChangeStatus);
  EM::AddListener(ItemEventKeys::EVENT::START, this, &TargetController::StartEvent);
  EM::AddListener(ItemEventKeys::EVENT::END, this, &TargetController::StopEvent);
  EM::AddListener(CharControllerKeys::EVENT::DRESS, this, &TargetController::ChangeCostume);
  EM::AddListener(CharControllerKeys::EVENT::UNDRESS, this, &TargetController::ChangeCostume);

  const UserData& user = UserData::Instance();
  mapData = BalanceManager::GetMapData(user.mapNo());
  ChangeCostume();
  // UpdateDefaultSpeed looks up map data and base speed by fieldID, so this must be set first.
  fieldID = user.mapNo();
  UpdateDefaultSpeed();
  InitBelt();
  StartRoutine(LoadBuffs());
}

void TargetController::InitBelt() {
  ShowBonus();
  SetX(belt1.Get(), 0.f);
  if (rk::GameObject* b1 = belt1.Get()) SetX(belt2.Get(), b1->LocalPosition().x - kBeltGap);
  SetMoveBelt(false);
  feverAddPower = static_cast<float>(UserData::Instance().GetBuildLevel(1));
  SetZoneWidth(static_cast<float>(GetZoneSize()));
}

rk::Routine TargetController::LoadBuffs() {
  // By the next frame Start has returned, so the buffs build on finished belt, speed and zone
  // values.
  co_await rk::NextFrame{};
  // Buffs running when the game was saved take effect again. OnBuff saves, which does not
  // touch the list, but a listener might: walk a copy of the pointers.
  std::vector<Skill*> buffs;
  for (const auto& skill : UserData::Instance().buffList) buffs.push_back(skill.get());
  for (Skill* skill : buffs) OnBuff(static_cast<Buff::KIND>(skill->ID), skill);
}

void TargetController::Update() {
  if (isBeltMove) MoveBelt();
  if (boosterTime > 0.f) {
    boosterTime -= Defines::timeScale();
    // Tested again after the countdown: the frame in which the booster runs out must push the
    // lower speed to targets already riding.
    if (boosterTime <= 0.f) ChangeSpeedAll();
  }
  if (isMakeItem) {
    remainTime -= Defines::timeScale();
    // The overshoot carries into the next wait, so targets stay 100 units apart at any frame
    // rate; the tolerance absorbs the rounding of summed frame times (60 x 1/60 is not 1).
    if (remainTime <= kSpawnTolerance) {
      remainTime += kSpacing / speedValue();
      // After a very long frame the wait can still be due; it then starts afresh, so a frame makes
      // one target at most and no backlog builds up.
      if (remainTime <= kSpawnTolerance) remainTime = kSpacing / speedValue();
      MakeTarget();
    }
  }
  if (isAuto) AutoPlay();
}

void TargetController::MoveBelt() {
  const float step = beltSpeed();
  rk::GameObject* b1 = belt1.Get();
  rk::GameObject* b2 = belt2.Get();
  AddX(b1, step);
  AddX(b2, step);
  if (b1 && b2) {
    const float x2 = b2->LocalPosition().x;
    // A strip past 800 jumps back behind the other: belt1 at 801 with belt2 at 21 moves by 21 -
    // 1550 to -728.
    if (b1->LocalPosition().x > kBeltWrapX) AddX(b1, x2 - kBeltLoop);
    if (x2 > kBeltWrapX) AddX(b2, b1->LocalPosition().x - kBeltLoop);
  }
  for (rk::GameObject* wheel : {wheel1.Get(), wheel2.Get()}) {
    if (!wheel) continue;
    glm::vec3 e = wheel->LocalEulerAngles();
    e.z -= step * rotateValue;
    e.z = std::fmod(e.z, 360.f);  // keeps the angle precise over a long run
    wheel->SetLocalEulerAngles(e);
  }
}

// ---- spawning

GameTarget::KIND TargetController::GetSeed() {
  using K = GameTarget::KIND;
  if (!mapData) return K::COIN;
  const TargetMapData& m = *mapData;
  const int r = m.Total > 0 ? GetEngine().GetRandom().Range(0, m.Total) : 0;
  const std::pair<int, K> bands[] = {{m.Coin, K::COIN},   {m.Coin2, K::COIN2},   {m.Coin3, K::COIN3},
                                     {m.Coin4, K::COIN4}, {m.Cat, K::CAT},       {m.Booster, K::BOOSTER},
                                     {m.Bomb, K::BOMB},   {m.Poison, K::POISON}, {m.Ruby, K::RUBY}};
  int upper = 0;
  for (const auto& [weight, kind] : bands) {
    // Running upper bounds: with weights 50, 30 and 20 a draw of 60 skips COIN (50) and lands in
    // COIN2 (80). A negative weight counts as 0, and saturation keeps the bound from overflowing.
    upper = rk::SaturatingAdd(upper, std::max(weight, 0));
    if (r >= upper) continue;
    if (kind != K::POISON) return kind;
    // Poison needs a healthy hired ally to fall on.
    const auto& allies = UserData::Instance().allyList;
    const bool victim = std::any_of(allies.begin(), allies.end(),
                                    [](const auto& a) { return !a->isPoison && a->GetLive() && a->ID != 0; });
    return victim ? K::POISON : K::COIN;
  }
  return K::COIN;
}

GameTarget* TargetController::MakeTarget() {
  PoolManager* pool = poolTarget.Get();
  if (!pool) return nullptr;
  // During the bus nothing is drawn: each spawn is a COIN4.
  const GameTarget::KIND kind = isLuckyBus ? GameTarget::KIND::COIN4 : GetSeed();
  // One pool serves all the kinds, so the template must be chosen before the object is fetched.
  pool->SetPrefab(GameTarget::GetTypeToString(kind));
  rk::GameObject* object = pool->GetObject(true);
  GameTarget* target = object ? object->GetComponent<GameTarget>() : nullptr;
  if (!target) {
    if (object) pool->DeActive(object);
    return nullptr;
  }
  object->SetLocalPosition(glm::vec3(0.f));
  target->startX = startX;
  // Size alone can't tell COIN from an item, as both give 1, hence the second test. Coins ride to
  // endX, items to kItemEndX.
  const bool coin = GetCoinSize(kind) > 1 || kind == GameTarget::KIND::COIN;
  target->endX = coin ? endX : kItemEndX;
  target->Play(kind, speedValue(), UserData::Instance().coinPower());
  targetList.push_back(target);
  return target;
}

// Works for riding and falling targets alike, since erasing an absent pointer does nothing. The
// target leaves the list and its fall is stopped before the pool takes it back, so no walk of the
// list and no late DROP can reach a pooled object.
void TargetController::RemoveTarget(GameTarget* target) {
  if (!target) return;
  std::erase(targetList, target);
  target->isPlay = false;
  target->StopDrop();
  if (PoolManager* pool = poolTarget.Get()) pool->DeActive(&target->GetGameObject());
}

void TargetController::OnDrop(GameTarget* target) { RemoveTarget(target); }

// The target leaves the list at once, so no later tap can catch or fail it while it falls; it goes
// back to the pool when DROP reaches OnDrop.
void TargetController::Drop(GameTarget* target) {
  std::erase(targetList, target);
  target->PlayDrop();
}

void TargetController::ClearAll() {
  while (!targetList.empty()) RemoveTarget(targetList.back());
}

// ---- modifiers

void TargetController::ChangeSpeedAll() {
  const float speed = speedValue();
  for (GameTarget* t : targetList) t->speed = speed;
  // Compared with defaultSpeed, which already holds the field and building levels, so only the
  // temporary factors light the effect.
  const bool fast = speed > defaultSpeed;
  SetActive(belt1effect.Get(), fast);
  SetActive(belt2effect.Get(), fast);
}

void TargetController::SetMoveBelt(bool enable) {
  isBeltMove = enable;
  // Also switches spawning and so overrides an earlier SetMakeItem. To move the belt without
  // spawning, SetMakeItem(false) has to come afterwards.
  isMakeItem = enable;
  for (GameTarget* t : targetList) t->isPlay = enable;
}

void TargetController::SetMakeItem(bool enable) { isMakeItem = enable; }

void TargetController::ShowBelt(bool isShow) {
  // Only the alpha changes; movement, spawning and taps carry on as before while the belt is
  // hidden.
  if (rk::Panel* panel = panel_Belt.Get()) panel->SetAlpha(isShow ? 1.f : 0.f);
}

void TargetController::ChangeField(int ID) {
  fieldID = ID;
  UpdateDefaultSpeed();
}

void TargetController::UpdateDefaultSpeed() {
  mapData = BalanceManager::GetMapData(fieldID);
  defaultSpeed = FieldSpeed(fieldID) + 3.f * static_cast<float>(UserData::Instance().GetBuildLevel(2));
  ChangeSpeedAll();
}

void TargetController::UpdateBuild(Build* /*build*/) {
  // The argument is not read, so the sale listener can pass null; the three levels are looked up
  // again.
  feverAddPower = static_cast<float>(UserData::Instance().GetBuildLevel(1));
  UpdateDefaultSpeed();
  SetZoneWidth(static_cast<float>(GetZoneSize()));
}

void TargetController::ChangeCostume() {
  UserData::Instance().UpdateCostumeEquip();
  ChangeBonusUp(false);
}

void TargetController::ShowBonus() {
  if (rk::Label* label = lb_bonus.Get()) label->SetText(Format(Defines::MultiplierFormat, bonusValue()));
}

void TargetController::ChangeBonusUp(bool isEffect) {
  ShowBonus();
  rk::Label* label = lb_bonus.Get();
  if (isEffect && label)
    PlayEffectAt(EffectManager::NAME::M_2D_LightHit_01, label->GetGameObject().Position(),
                 spr_zone ? &spr_zone->GetGameObject() : nullptr);
}

void TargetController::ChangeStatus(FeverController::STATUS feverStatus) {
  if (feverStatus == FeverController::STATUS::FEVER) {
    rk::Count(UserData::Instance().statistics.TotalFever);
    Defines::PlaySFX("FeverTime");
  }
  // Runs on entering and on leaving fever; speedValue reads the status, which is already set when
  // this event is sent.
  ChangeSpeedAll();
}

void TargetController::SetZoneWidth(float width) {
  if (rk::Sprite* zone = spr_zone.Get()) zone->SetSize({width, zone->Height()});
}

void TargetController::TweenZoneWidth() {
  rk::Sprite* zone = spr_zone.Get();
  if (!zone) return;
  // Ends a tween still running, so that two don't write the width at once.
  rk::Tween::Kill(*this);
  // The tween outlives this call by half a second; the weak handle makes it skip a sprite
  // destroyed meanwhile.
  rk::Weak<rk::Sprite> weak(zone);
  rk::Tween::To(
      this, [weak] { return weak ? weak->Width() : 0.f; },
      [weak](float w) {
        if (weak) weak->SetSize({w, weak->Height()});
      },
      static_cast<float>(GetZoneSize()), kZoneTweenSeconds);
}

void TargetController::PlayEffectAt(EffectManager::NAME name, const glm::vec3& position,
                                    rk::GameObject* front) {
  if (EffectManager* effects = EffectManager::Instance()) effects->Play(name, position, front);
}

void TargetController::StartEvent(ItemEventKeys::KIND kind) {
  if (kind != ItemEventKeys::KIND::BUS) return;
  const bool running = isLuckyBus;
  // Set before TurnIntoCoin4, as MakeTarget reads it to choose COIN4.
  isLuckyBus = true;
  TurnIntoCoin4();
  ChangeSpeedAll();
  // A repeated start while the bus runs must not add a second fireworks loop.
  if (!running) StartRoutine(Fireworks());
}

void TargetController::StopEvent(ItemEventKeys::KIND kind) {
  if (kind != ItemEventKeys::KIND::BUS) return;
  // Coins already changed keep their kind; only new spawns go back to the weighted draw.
  isLuckyBus = false;
  ChangeSpeedAll();
}

void TargetController::TurnIntoCoin4() {
  Defines::PlaySFX("PickItem_02");
  std::vector<GameTarget*> old;
  // Emptied first: MakeTarget appends to targetList, which must not grow under the loop.
  old.swap(targetList);
  for (GameTarget* before : old) {
    GameTarget* coin = MakeTarget();
    if (!coin) break;
    // Placed after MakeTarget, whose Play call starts the coin from startX.
    coin->GetGameObject().SetLocalPosition(before->GetGameObject().LocalPosition());
    coin->isPlay = before->isPlay;  // a stopped belt stays stopped
    rk::Sprite* icon = coin->icon_object.Get();
    PlayEffectAt(EffectManager::NAME::M_2D_PickItem_02, coin->GetGameObject().Position(),
                 icon ? &icon->GetGameObject() : nullptr);
  }
  // Returned only after the loop, so that the pool can't hand an old target out as its own
  // replacement. If MakeTarget failed, the loop stopped early and the rest are still cleared here.
  for (GameTarget* before : old) RemoveTarget(before);
}

rk::Routine TargetController::Fireworks() {
  while (isLuckyBus) {
    co_await rk::Seconds{0.7f};
    GamePosController* markers = GamePosController::Instance();
    const glm::vec3 centre = markers && markers->posCenter ? markers->posCenter->Position() : glm::vec3(0.f);
    rk::Random& random = GetEngine().GetRandom();
    const float x = static_cast<float>(random.Range(-200, 200));
    const float y = static_cast<float>(random.Range(11, 101));
    PlayEffectAt(EffectManager::NAME::M_2D_Firework_01, Defines::GetOffset(centre, x, y),
                 spr_zone ? &spr_zone->GetGameObject() : nullptr);
  }
}

void TargetController::OnBuff(Buff::KIND kind, Skill* skill) {
  // Power is a percentage for zone and speed, 50 giving a factor of 1.5, but a plain multiplier
  // for the bonus. Without a skill it is 0, which puts those two factors at 1.
  const float power = skill ? static_cast<float>(skill->power()) : 0.f;
  switch (kind) {
    case Buff::KIND::AUTO:
      isAuto = true;
      SetActive(zoneEffect.Get(), true);
      break;
    case Buff::KIND::ZONEUP:
      zoneAddSize = power / 100.f + 1.f;
      if (spr_zone)
        PlayEffectAt(EffectManager::NAME::M_2D_WaterMagic_02, spr_zone->GetGameObject().Position(),
                     &spr_zone->GetGameObject());
      TweenZoneWidth();
      break;
    case Buff::KIND::SPEEDUP:
      speedUpValue = power / 100.f + 1.f;
      ChangeSpeedAll();
      break;
    case Buff::KIND::BONUSUP:
      // The larger one wins: with 3 running, a new 2 changes nothing.
      bonusUpValue = std::max(bonusUpValue, static_cast<int>(power));
      ChangeBonusUp(true);
      break;
    case Buff::KIND::POLICE:
      break;
  }
  UserData::Instance().Save(true);
}

void TargetController::RemoveBuff(Buff::KIND kind) {
  switch (kind) {
    case Buff::KIND::AUTO:
      isAuto = false;
      SetActive(zoneEffect.Get(), false);
      break;
    case Buff::KIND::ZONEUP:
      zoneAddSize = 1.f;
      if (spr_zone)
        PlayEffectAt(EffectManager::NAME::M_2D_PickItem_03, spr_zone->GetGameObject().Position(),
                     &spr_zone->GetGameObject());
      TweenZoneWidth();
      break;
    case Buff::KIND::SPEEDUP:
      speedUpValue = 1.f;
      ChangeSpeedAll();
      break;
    case Buff::KIND::BONUSUP:
      bonusUpValue = 1;
      ChangeBonusUp(false);
      break;
    case Buff::KIND::POLICE:
      break;
  }
}

// ---- catching

bool TargetController::CheckSuccess(const GameTarget& target) const {
  // Integer halves: a width of 121 reaches 60 units, and a target exactly 60 away counts.
  const int half = static_cast<int>(ZoneWidth()) / 2;
  return PlaneDistance(ZoneCenter(), target.GetGameObject().LocalPosition()) <= static_cast<float>(half);
}

bool TargetController::CheckSuccessAuto(const GameTarget& target) const {
  const int quarter = static_cast<int>(ZoneWidth()) / 4;
  return PlaneDistance(ZoneCenter(), target.GetGameObject().LocalPosition()) <= static_cast<float>(quarter);
}

bool TargetController::CheckSuccessDouble(const GameTarget& target) const {
  // Looks at x alone, with no limit on the right, so a target beyond the zone passes too.
  return target.GetGameObject().LocalPosition().x > ZoneCenter().x + 50.f;
}

void TargetController::touchTarget() {
  if (targetList.empty()) return;
  // The next target is the rightmost one short of the zone's right edge; of equals, the first
  // listed (rightmost first, ties in list order).
  const float rightEdge = ZoneCenter().x + static_cast<float>(static_cast<int>(ZoneWidth()) / 2);
  GameTarget* next = nullptr;
  float nextX = 0.f;
  for (GameTarget* t : targetList) {
    const float x = t->GetGameObject().LocalPosition().x;
    if (x < rightEdge && (!next || x > nextX)) {
      next = t;
      nextX = x;
    }
  }
  // When the zone holds nothing the list has not changed, so next is still valid; after a catch it
  // may already be pooled and must not be used. With all targets past the right edge there is no
  // fail.
  if (!GetSuccessZoneAll() && next) OnFail(next);
}

bool TargetController::GetSuccessZoneAll() {
  scratch_.clear();
  for (GameTarget* t : targetList)
    if (CheckSuccess(*t)) scratch_.push_back(t);
  if (scratch_.empty()) return false;
  // The handlers below change the list (and could tap again through events): work on a copy,
  // kept between taps so that a tap allocates nothing once warm.
  std::vector<GameTarget*> caught;
  // A nested tap finds caught_ empty and fills its own vector, leaving this one's entries alone.
  caught.swap(caught_);
  caught.assign(scratch_.begin(), scratch_.end());
  if (caught.size() >= 2) {
    const glm::vec3 zone = spr_zone ? spr_zone->GetGameObject().Position() : glm::vec3(0.f);
    // The figure comes from the first caught target: power 20, bonus 2 and a COIN2 in front show
    // 120. It is for display; the coins themselves are paid target by target through OnSuccess.
    const std::int64_t amount = static_cast<std::int64_t>(UserData::Instance().coinPower()) * bonusValue() *
                                GetCoinSize(caught.front()->kind);
    EventManager::Broadcast(DoubleCounter::EVENT::SHOW, Defines::GetOffset(zone, 0.f, 80.f),
                            static_cast<int>(amount));
  }
  // A bomb among them drops its neighbours, but targets already in this copy are still rewarded;
  // RemoveTarget then ends their fall.
  for (GameTarget* t : caught) OnSuccess(t);
  caught.clear();
  caught_.swap(caught);
  return true;
}

void TargetController::OnSuccess(GameTarget* target) {
  EventManager::Broadcast(ComboController::EVENT::COMBO_SUCCESS);
  EventManager::Broadcast(FeverController::EVENT::GAUGE_UP, feverAddPower + kFeverGain);
  // Kind and position are copied now because OnRewardTarget hands the target back to the pool.
  const GameTarget::KIND kind = target->kind;
  const glm::vec3 position = target->GetGameObject().Position();
  OnRewardTarget(target, CATCH_KIND::SUCCESS);
  Statistics& stats = UserData::Instance().statistics;
  if (kind == GameTarget::KIND::CAT) rk::Count(stats.TotalCat);
  if (kind == GameTarget::KIND::BOOSTER) rk::Count(stats.TotalBoost);
  if (kind == GameTarget::KIND::BOMB) rk::Count(stats.TotalBomb);
  if (kind != GameTarget::KIND::BOMB && kind != GameTarget::KIND::POISON) {
    PlayEffectAt(EffectManager::NAME::M_2D_PickItem_05, position,
                 spr_zone ? &spr_zone->GetGameObject() : nullptr);
    Defines::PlayCappedSFX("PickItem_02", PickSoundCap());
  }
}

// "PickSound_" and the moment: the pick-ups of one moment share one sound. The moment is written
// straight into the kept buffer (shortest exact digits), as a general real format would allocate.
const std::string& TargetController::PickSoundCap() {
  std::array<char, 64> stamp{};
  const auto written = std::to_chars(stamp.data(), stamp.data() + stamp.size(), Defines::GetTimeNow(),
                                     std::chars_format::fixed);
  pickSoundCap_.assign("PickSound_");
  if (written.ec == std::errc{}) pickSoundCap_.append(stamp.data(), written.ptr);
  return pickSoundCap_;
}

void TargetController::OnFail(GameTarget* target) {
  EventManager::Broadcast(ComboController::EVENT::COMBO_FAIL);
  EventManager::Broadcast(FeverController::EVENT::GAUGE_DOWN, kFeverLoss);
  OnRewardTarget(target, CATCH_KIND::FAIL);
}

void TargetController::OnRewardTarget(GameTarget* target) { OnRewardTarget(target, CATCH_KIND::MISS); }

void TargetController::OnRewardTarget(GameTarget* target, CATCH_KIND catchKind) {
  using K = GameTarget::KIND;
  const bool success = catchKind == CATCH_KIND::SUCCESS;
  const bool fail = catchKind == CATCH_KIND::FAIL;
  const glm::vec3 position = target->GetGameObject().Position();
  rk::GameObject* front = spr_zone ? &spr_zone->GetGameObject() : nullptr;
  switch (target->kind) {
    case K::COIN:
    case K::COIN2:
    case K::COIN3:
    case K::COIN4: {
      const int size = GetCoinSize(target->kind);
      // A COIN3 with bonus 2 pays 10 on a hit and 5 on a fail or at the belt's end. MakeCoin gets
      // the position by value because the target is pooled on the next line.
      StartRoutine(MakeCoin(success ? size * bonusValue() : size, position));
      RemoveTarget(target);
      return;
    }
    case K::CAT:
      // Must not go on to RemoveTarget, which would stop the fall Drop has just begun.
      if (fail) return Drop(target);
      if (success) {
        CheckCatMission();
        EventManager::Broadcast(CatControllerKeys::EVENT::MAKE, UserData::Instance().coinPower());
      }
      return RemoveTarget(target);
    case K::RUBY:
      if (fail) return Drop(target);
      if (success) EventManager::Broadcast(GameRuby::EVENT::MAKE, position, 1, GameRuby::KIND::BELT_JUMP);
      return RemoveTarget(target);
    case K::BOMB:
      if (success || fail) OnBomb(target);
      return RemoveTarget(target);
    case K::BOOSTER:
      // Time adds up: a second booster caught with 3 s left gives 8 s.
      if (success) boosterTime += kBoosterSeconds;
      if (fail) {
        Drop(target);
        return ChangeSpeedAll();
      }
      ChangeSpeedAll();
      return RemoveTarget(target);
    case K::POISON:
      if (success || fail) {
        rk::Count(UserData::Instance().statistics.TotalPoison);
        PlayEffectAt(EffectManager::NAME::CFXM4_Hit_Paint_C, position, front);
        EventManager::Broadcast(CharControllerKeys::EVENT::POISON_RANDOM);
      }
      return RemoveTarget(target);
  }
  RemoveTarget(target);
}

rk::Routine TargetController::MakeCoin(int bonus, glm::vec3 position) {
  // One coin per unit of bonus, between 1 and 10, spread over about 0.2 s: a bonus of 4 flies four
  // coins 0.05 s apart.
  const int count = std::clamp(bonus, 1, 10);
  const float delay = 0.2f / static_cast<float>(count);
  co_await rk::NextFrame{};
  position = Defines::GetOffset(position, 0.f, 20.f);
  const auto value =
      static_cast<std::int32_t>(static_cast<std::int64_t>(UserData::Instance().coinPower()) * bonus);
  EventManager::Broadcast(CoinCounter::EVENT::SHOW, Defines::GetOffset(position, 0.f, 50.f), int{value});
  // This coin carries the full value and the rest carry 0, so the amount is credited once however
  // many fly.
  EventManager::Broadcast(GameCoin::EVENT::MAKE_COIN, position, int{value}, GameCoin::KIND::BELT_JUMP);
  for (int i = 1; i < count; ++i) {
    co_await rk::Seconds{delay};
    EventManager::Broadcast(GameCoin::EVENT::MAKE_COIN, position, 0, GameCoin::KIND::BELT_JUMP);
  }
}

void TargetController::OnBomb(GameTarget* target) {
  CheckBombMission();
  const glm::vec3 bomb = target->GetGameObject().LocalPosition();
  PlayEffectAt(EffectManager::NAME::M_2D_AirExplode_02, target->GetGameObject().Position(),
               spr_zone ? &spr_zone->GetGameObject() : nullptr);
  const auto& allies = UserData::Instance().allyList;
  const auto live = static_cast<int>(
      std::count_if(allies.begin(), allies.end(), [](const auto& a) { return a->GetLive(); }));
  int speaker = 0;
  if (live > 0) {
    // The pick counts down over the live allies: with three alive and a pick of 1, the second live
    // one speaks. With none alive the speaker stays 0.
    int pick = GetEngine().GetRandom().Range(0, live);
    for (const auto& a : allies)
      if (a->GetLive() && pick-- == 0) {
        speaker = a->ID;
        break;
      }
  }
  if (talkFormat_.empty()) talkFormat_ = Defines::CSVFormat(Defines::CSV::Talk_Event);
  EventManager::Broadcast(CharControllerKeys::EVENT::TALK, static_cast<CharAllyKeys::KIND>(speaker),
                          FormatTo(talkKey_, talkFormat_, speaker, 1));
  EventManager::Broadcast(FieldControllerKeys::EVENT::SCREEN_SHAKE);
  EventManager::Broadcast(FeverController::EVENT::GAUGE_DOWN, kFeverLoss);
  scratch_.clear();
  // Collected first, because Drop erases from the list being walked. The bomb itself, at distance
  // 0, is among them; the RemoveTarget that follows in OnRewardTarget cuts its fall short.
  for (GameTarget* t : targetList)
    if (PlaneDistance(t->GetGameObject().LocalPosition(), bomb) < kBombReach) scratch_.push_back(t);
  for (GameTarget* t : scratch_) Drop(t);
}

void TargetController::AutoPlay() {
  bool inZone = false;
  for (const GameTarget* t : targetList) {
    if (!CheckSuccess(*t)) continue;
    // A tap catches everything in the zone, so a single bomb or poison there holds the automatic
    // tap back.
    if (t->kind == GameTarget::KIND::BOMB || t->kind == GameTarget::KIND::POISON) return;
    inZone = true;
  }
  if (!inZone) return;
  // Waits until a target is within a quarter of the width from the centre, so the tap does not
  // come at the zone's edge.
  if (std::none_of(targetList.begin(), targetList.end(),
                   [this](const GameTarget* t) { return CheckSuccessAuto(*t); }))
    return;
  // At a width of 150 the quarter is 37, so the target near the centre and the one more than 50 to
  // its right are two different targets.
  if (ZoneWidth() >= 150.f && std::none_of(targetList.begin(), targetList.end(),
                                           [this](const GameTarget* t) { return CheckSuccessDouble(*t); }))
    return;
  touchTarget();
}

}  // namespace rusket
