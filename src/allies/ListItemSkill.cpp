/*
 * Shows one skill of the player record as a row with two buttons: one learns or levels it, the
 * other sets off a timed buff. SetData binds the record, gives it a timer object and draws the
 * row; Update then opens and shuts both buttons each frame from the balance, the hero's level and
 * remainTime. A level-up is broadcast to all the rows, since it may lift their level locks. The
 * row starts a cooldown by writing remainTime but does not count it down itself. Refresh must run
 * before OnLocalize, which reads the grey look that Refresh leaves.
 */
#include "allies/ListItemSkill.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "allies/ListItemSkillTimer.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "core/GlobalOption.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "keys/BuffKeys.h"
#include "keys/GameCoinKeys.h"
#include "keys/GameManagerKeys.h"
#include "state/Skill.h"
#include "state/UserData.h"

namespace rusket {

namespace {

using KIND = Skill::KIND;

constexpr int kLongAutoCostume = 5;  // doubles the auto-catch skill's time
constexpr std::array kHalfCooldownCostumes = {6, 10};

// For the buff skills the same building numbers stand in ClickSkill, which adds that building's
// level as seconds. Change both together, or the detail shows a bonus the buff does not get.
struct Look {
  const char* icon;
  int building;  // whose bonus the detail shows; 0 for none
};
// By skill ID 1 to 6.
constexpr std::array<Look, 6> kLooks = {{{"pic_hero", 9},
                                         {"pic_skill_auto", 8},
                                         {"pic_skill_sizeup", 6},
                                         {"pic_skill_speedup", 7},
                                         {"pic_skill_coinup", 10},
                                         {"pic_skill_revive", 0}}};

// Null for an ID outside 1 to 6; callers then keep the old icon and show no bonus.
const Look* LookOf(int id) {
  return id >= 1 && id <= 6 ? &kLooks[static_cast<std::size_t>(id - 1)] : nullptr;
}

// A range test, so it relies on the buff kinds standing side by side in the enum.
bool IsBuffSkill(int id) {
  return id >= static_cast<int>(KIND::AUTO) && id <= static_cast<int>(KIND::BONUSUP);
}

std::string Aqua(const FormatArg& value) {
  return Defines::HexToString(Format("{0}", value), ListItemSkill::kAqua);
}

}  // namespace

void ListItemSkill::Awake() {
  EventManager::AddListener(GlobalOption::Event::Localize, this, &ListItemSkill::OnLocalize);
  EventManager::AddListener(EVENT::SKILL_RESET, this, &ListItemSkill::OnSkillReset);
  EventManager::AddListener(EVENT::LEVEL_UP, this, &ListItemSkill::OnLevelUp);
  btn_levelup->AddOnClick([this] { ClickLevelup(); });
  levelUpHold.Attach(*btn_levelup);
  // Both buttons stay shut until Update finds a bound skill that allows them.
  btn_levelup->SetColliderEnabled(false);
  btn_skill->AddOnClick([this] { ClickSkill(); });
  btn_skill->SetColliderEnabled(false);
}

void ListItemSkill::SetData(Skill* skill) {
  data = skill;
  MakeTimer();
  Refresh();
  OnLocalize();  // after Refresh: the detail's colour follows the row's grey look
}

// Makes at most one timer per living timer object: a row bound to another skill points the old one
// at the new record. Without a timerParent, the new object goes to the top of the row's own
// hierarchy.
void ListItemSkill::MakeTimer() {
  if (!data) return;
  if (ListItemSkillTimer* timer = item_timer.Get()) {
    timer->data = data;
    return;
  }
  rk::GameObject* parent = timerParent.Get();
  if (!parent) {
    parent = &GetGameObject();
    while (parent->Parent()) parent = parent->Parent();
  }
  rk::GameObject& o =
      GetEngine().CreateObject(GetGameObject().Name() + "_" + std::to_string(data->ID), parent);
  ListItemSkillTimer& timer = o.AddComponent<ListItemSkillTimer>();
  timer.data = data;
  item_timer = &timer;
}

void ListItemSkill::OnLevelUp(Skill* /*skill*/) {
  // The hero's level moves every other row's level lock.
  if (data) Refresh();
}

// Ends the cooldown only; level and costs stay, and Update opens the use button on its next pass.
void ListItemSkill::OnSkillReset() {
  if (!data) return;
  data->remainTime = 0.f;
  Refresh();
}

void ListItemSkill::SetGrey(bool grey) { bg->SetGrey(grey); }

// The cases are tested in order: level lock, no further level, level-up, first learning. The lock
// comes first, so a skill the hero is too low for shows the needed level even if it has no next
// row.
void ListItemSkill::Refresh() {
  if (!data) return;
  const UserData& user = UserData::Instance();
  const bool rebirth = data->ID == static_cast<int>(KIND::REBIRTH);
  lb_level->SetText(rebirth ? std::string() : Format("Lv.{0}", data->level));
  if (const Look* look = LookOf(data->ID)) icon->SetSpriteName(look->icon);
  bg->SetSpriteName(rebirth ? "img_list_bg02" : "img_list_bg01");
  lb_levelUpCost->SetText(Format(Defines::NumberFormat, data->levelUpCost()));
  lb_levelUpCost->Refresh();  // measured now, for the icon beside it
  const glm::vec3 at = lb_levelUpCost->GetGameObject().LocalPosition();
  go_coin->SetLocalPosition(
      {at.x - (lb_levelUpCost->Size().x * 0.5f + 10.f), go_coin->LocalPosition().y, 0.f});
  ShowUseButton();

  // Kept for CanLevelUp, which runs every frame and so needs no table lookup.
  next_ = data->GetData(data->level + 1);
  if (user.level() < data->levelLock()) {
    SetButtonState(BUTTON_STATE::LEVEL_NEED);
    if (!rebirth) SetGrey(true);
    // Has to follow SetButtonState, which turns the price line on for this state.
    goCost->SetActive(false);
    return;
  }
  // A cost of -1 in the next row marks a level that cannot be bought, just like a missing row.
  if (!next_ || next_->levelCost == -1) {
    SetButtonState(BUTTON_STATE::LEVEL_MAX);
    btn_levelup->SetColliderEnabled(false);
    btn_levelupOn->SetActive(false);
    SetGrey(false);
    return;
  }
  if (next_->level > 1) {
    SetGrey(false);
    SetButtonState(BUTTON_STATE::LEVEL_UP);
    // The catch skill gains power, the others seconds. The cast drops the fraction: from 20 s to
    // 25.5 s shows +5.
    const int gain = data->ID == static_cast<int>(KIND::SKILL)
                         ? next_->power - data->power()
                         : static_cast<int>(next_->time - data->skilltime());
    lb_levelUpPower->SetText(Format("+{0:#,##0}", gain));
  } else {
    SetGrey(true);
    SetButtonState(BUTTON_STATE::LEARN);
  }
  // A free step shows no price. This too must come after SetButtonState.
  if (next_->levelCost <= 0) goCost->SetActive(false);
}

void ListItemSkill::SetButtonState(BUTTON_STATE s) {
  state = s;
  // A hold lives only in LEVEL_UP, so learning a skill or reaching the last level does not go on
  // repeating.
  if (s != BUTTON_STATE::LEVEL_UP) levelUpHold.Cancel();
  goLevelUp->SetActive(s == BUTTON_STATE::LEVEL_UP);
  goLevelNeed->SetActive(s == BUTTON_STATE::LEVEL_NEED);
  goLearn->SetActive(s == BUTTON_STATE::LEARN);
  const bool rebirth = data && data->ID == static_cast<int>(KIND::REBIRTH);
  goLevelMax->SetActive(s == BUTTON_STATE::LEVEL_MAX && !rebirth);
  goCost->SetActive(s != BUTTON_STATE::LEVEL_MAX && !rebirth);
  // The rebirth button has no price line: its caption takes the middle.
  if (rebirth) {
    const glm::vec3 at = goLearn->LocalPosition();
    // Only y is set, and to a fixed value, so repeated refreshes do not shift the caption further.
    goLearn->SetLocalPosition({at.x, 0.f, at.z});
  }
}

bool ListItemSkill::CanLevelUp() const {
  if (!data || !next_ || next_->levelCost == -1) return false;
  const UserData& user = UserData::Instance();
  return user.coin >= data->levelUpCost() && user.level() >= data->levelLock();
}

void ListItemSkill::ClickLevelup() {
  Defines::PlayCappedSFX("Click", "Click");
  if (!data) return;
  // Checked again on the record: the button may be a frame behind.
  const std::optional<SkillData> next = data->GetData(data->level + 1);
  const UserData& user = UserData::Instance();
  if (user.coin < data->levelUpCost() || user.level() < data->levelLock() || !next || next->levelCost == -1) {
    levelUpHold.Cancel();
    return;
  }
  // Rebirth takes no coins and changes no level here; it only opens its notice. The hold is
  // dropped so that repeats do not open it again.
  if (data->ID == static_cast<int>(KIND::REBIRTH)) {
    levelUpHold.Cancel();
    EventManager::Broadcast(GameManagerKeys::EVENT::POPUP_OPEN, GameManagerKeys::POPUP_LIST::REBIRTH_NOTICE);
    return;
  }
  // The price is read before SetData moves the record to the next level.
  EventManager::Broadcast(GameCoinKeys::EVENT::ADD, -data->levelUpCost());
  data->SetData(data->ID, data->level + 1);
  Refresh();
  OnLocalize();
  // This row listens to the event too and refreshes once more, which does no harm as Refresh only
  // redraws from the record.
  EventManager::Broadcast(EVENT::LEVEL_UP, data);
}

// Refuses an unlearned skill, one without a buff and one still cooling down. The checks stand here
// as well because the collider follows remainTime only once a frame.
void ListItemSkill::ClickSkill() {
  if (!data || data->level <= 0 || !IsBuffSkill(data->ID) || data->remainTime > 0.f) return;
  Defines::PlayCappedSFX("Click", "Click");
  const UserData& user = UserData::Instance();
  // The bonuses go into a copy, so the record keeps its plain time and they do not pile up from
  // use to use. The copy is local: the pointer in the event is good only until this function
  // returns.
  Skill buff = data->Clone();
  float time = buff.skilltime();
  switch (static_cast<KIND>(data->ID)) {
    case KIND::AUTO:
      // Doubled before the building is added: 20 s with the costume and a building level of 3
      // gives 43 s, not 46.
      if (user.equipCostumeID == kLongAutoCostume) time *= 2.f;
      time += static_cast<float>(user.GetBuildLevelForPower(8));
      break;
    case KIND::ZONEUP:
      time += static_cast<float>(user.GetBuildLevelForPower(6));
      break;
    case KIND::SPEEDUP:
      time += static_cast<float>(user.GetBuildLevelForPower(7));
      break;
    default:
      time += static_cast<float>(user.GetBuildLevelForPower(10));
      break;
  }
  buff.skilltime(time);
  float cooldown = data->cooltime();
  // One costume is worn at a time, so the cooldown is halved at most once: 120 s becomes 60 s.
  for (int costume : kHalfCooldownCostumes)
    if (user.equipCostumeID == costume) cooldown *= 0.5f;
  // Set before the event goes out, so a second click during the broadcast is already refused.
  data->remainTime = cooldown;
  EventManager::Broadcast(BuffKeys::EVENT::BUFF_ON, static_cast<BuffKeys::KIND>(data->ID), &buff);
}

void ListItemSkill::ShowUseButton() {
  btn_skill->GetGameObject().SetActive(data && IsBuffSkill(data->ID) && data->level > 0);
}

// Fills the caller's string, which Update keeps as a member and passes in each frame. Negative
// time counts as zero.
const std::string& ListItemSkill::CooltimeText(std::string& out, float seconds) {
  // Whole seconds left, rounded up: 61.4 s shows 01:02 and 59.9 s 01:00.
  const auto total = static_cast<long long>(std::ceil(std::max(seconds, 0.f)));
  return FormatTo(out, Defines::TimeFormat[1], static_cast<int>(total / 60), static_cast<int>(total % 60));
}

void ListItemSkill::Update() {
  if (!data) return;
  const bool can = CanLevelUp();
  btn_levelup->SetColliderEnabled(can);
  btn_levelupOn->SetActive(can);
  // The repeat goes through the full checks of ClickLevelup, so a hold stops by itself when the
  // coins run out.
  if (levelUpHold.Tick(rk::Time::UnscaledDelta())) ClickLevelup();

  if (!IsBuffSkill(data->ID) || data->level <= 0) return;
  const bool ready = data->remainTime <= 0.f;
  btn_skill->SetColliderEnabled(ready);
  btn_skill_block->SetActive(!ready);
  btn_skill_shine->SetActive(ready);
  if (!ready) lb_cooltime->SetText(CooltimeText(cooltimeText_, data->remainTime));
}

void ListItemSkill::OnLocalize() {
  if (!data) return;
  const int id = data->ID;
  const bool rebirth = id == static_cast<int>(KIND::REBIRTH);
  const std::string ids = std::to_string(id);
  Defines::LocalizeLabel(lb_name.Get(), "Name_Skill" + ids);
  Defines::LocalizeLabel(lb_levelUpText.Get(), rk::EnumText(Defines::CSV::Game_LevelUP));
  Defines::LocalizeLabel(
      lb_learn.Get(), rk::EnumText(rebirth ? Defines::CSV::Game_Skill_Button_6 : Defines::CSV::Game_Learn));

  // An unlearned skill has its own preview text. If the table lacks the key, the key itself is
  // shown.
  const std::string key = (data->level <= 0 ? "Detail_Skill_Preview" : "Detail_Skill") + ids;
  std::string detail = Defines::HasLocalization(key) ? Defines::GetLocalization(key) : key;
  const char* color = rebirth ? kRebirthColor : (bg->Grey() ? kDetailGreyColor : kDetailColor);
  // A text that already holds a closing colour tag brings its own colours and is not wrapped
  // again.
  if (detail.find("[-]") == std::string::npos) detail = Defines::HexToString(detail, color);
  const Look* look = LookOf(id);
  const int bonusValue =
      look && look->building > 0 ? UserData::Instance().GetBuildLevelForPower(look->building) : 0;
  // Empty at building level 0, so the placeholder vanishes instead of showing (+0).
  const std::string bonus =
      bonusValue > 0 ? Defines::HexToString(Format("(+{0})", bonusValue), kYellow) : std::string();
  const float duration = data->skilltime();
  // The order of arguments must match the placeholders in the texts: the bonus is {1} for the
  // first two kinds and {2} for the other buffs. The duration is the plain one, with the
  // building's seconds shown beside it.
  switch (static_cast<KIND>(id)) {
    case KIND::SKILL:
      // Coins a catch earns, grouped like every other sum of coins.
      detail = Format(detail, Aqua(Format("{0:#,##0}", data->power())), bonus);
      break;
    case KIND::AUTO:
      detail = Format(detail, Aqua(duration), bonus);
      break;
    case KIND::ZONEUP:
    case KIND::SPEEDUP:
      detail = Format(detail, Aqua(duration), Aqua(Format("{0}%", data->power())), bonus);
      break;
    case KIND::BONUSUP:
      detail = Format(detail, Aqua(duration), Aqua(Format("x{0}", data->power())), bonus);
      break;
    default:
      break;
  }
  lb_detail->SetText(detail);

  std::string need = Defines::GetLocalization(Defines::CSV::Game_LevelNeed);
  // The whole line is coloured before the level goes in, so the number can carry its own colour
  // inside it.
  if (need.find("{0}") != std::string::npos) need = Defines::HexToString(need, kLevelNeedColor);
  lb_levelNeedText->SetText(
      Format(need, Defines::HexToString(std::to_string(data->levelLock()), kGreenYellow)));
}

}  // namespace rusket
