/*
 * Runs the bottom tab bar: it keeps one list panel in view, opens tabs as the hero levels up, and
 * marks tabs where something can be bought or collected. Start subscribes to the events, wires the
 * toggles and lays out the panels; FirstFrame then opens the skill list one frame later. A tap
 * goes through ClickToggle, which changes currentMenu, and PlacePanels positions every list from
 * that value. The marks are recomputed from UserData whenever a listened event arrives. Update
 * only keeps the lists' clip areas fitted to the bar.
 */
#include "shell/BotUI.h"

#include <algorithm>

#include "allies/ListItemSkill.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "data/BalanceManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Toggle.h"
#include "keys/BuildListControllerKeys.h"
#include "keys/BuildObjectKeys.h"
#include "keys/FieldControllerKeys.h"
#include "platform/Lark_BannerAds.h"
#include "play/CoinController.h"
#include "shell/GameManager.h"
#include "shell/TopUI.h"
#include "state/UserData.h"
#include "ui/GameTooltip.h"
#include "ui/ListTab.h"

namespace rusket {

namespace {

// Indexed by the tab's enum value, so the order must match TAB_LIST, as must the arrays in tab,
// panel, controller and SetController.
constexpr std::array<const char*, BotUI::kTabCount> kTooltipKeys = {
    "Tooltip_Tab_Skill", "Tooltip_Tab_Supporter", "Tooltip_Tab_Costume",
    "Tooltip_Tab_Build", "Tooltip_Tab_Field",     "Tooltip_Tab_Store"};

using TAB = BotUI::TAB_LIST;
constexpr std::array<TAB, BotUI::kTabCount> kTabs = {TAB::SKILL, TAB::ALLY,  TAB::COSTUME,
                                                     TAB::BUILD, TAB::FIELD, TAB::STORE};

// A negative value would wrap to a huge index, so the single `< kTabCount` test in the callers
// covers both ends.
std::size_t Index(BotUI::TAB_LIST t) { return static_cast<std::size_t>(t); }

// A level-up is offered while the table has a row after the current level.
bool HasNextSkillLevel(const Skill& s) {
  // IDs count from 1 and table keys from 0: ID 3 reads key 2. With 50 rows, level 49 still has a
  // next level and level 50 has none.
  return s.level < BalanceManager::GetSkillLevelCount(static_cast<BalanceManager::Skill_Key>(s.ID - 1));
}
bool HasNextAllyLevel(const Ally& a) {
  return a.level < BalanceManager::GetAllyLevelCount(static_cast<BalanceManager::Ally_Key>(a.ID - 1));
}

// A template, so it takes the price kind's enum without naming its type. Whatever is neither
// contract nor ruby is paid in coins.
template <typename Kind>
std::int64_t Balance(Kind kind) {
  const UserData& user = UserData::Instance();
  switch (kind) {
    case Kind::CONTRACT:
      return user.contract;
    case Kind::RUBY:
      return user.ruby;
    default:
      return user.coin;
  }
}

// The mark is held weakly; if it is not set or its object is gone, nothing happens.
void ShowMark(const rk::Weak<rk::GameObject>& mark, bool on) {
  if (rk::GameObject* o = mark.Get()) o->SetActive(on);
}

}  // namespace

// Gives null for a value outside the tabs and for a toggle that is not wired or no longer exists,
// so callers must test the result. The panel and controller lookups work the same way.
rk::Toggle* BotUI::tab(TAB_LIST t) const {
  const std::array<const rk::Weak<rk::Toggle>*, kTabCount> all = {&tg_skill, &tg_ally,  &tg_costume,
                                                                  &tg_build, &tg_field, &tg_store};
  return Index(t) < kTabCount ? all[Index(t)]->Get() : nullptr;
}

rk::GameObject* BotUI::panel(TAB_LIST t) const {
  const std::array<const rk::Weak<rk::GameObject>*, kTabCount> all = {&go_Skill, &go_Ally,  &go_Costume,
                                                                      &go_Build, &go_Field, &go_Store};
  return Index(t) < kTabCount ? all[Index(t)]->Get() : nullptr;
}

ListTab* BotUI::controller(TAB_LIST t) const {
  const std::array<const rk::Weak<ListTab>*, kTabCount> all = {&skillController,   &allyController,
                                                               &costumeController, &buildController,
                                                               &fieldController,   &storeController};
  return Index(t) < kTabCount ? all[Index(t)]->Get() : nullptr;
}

// A value outside the tabs is ignored. The list is held weakly, so storing it here does not keep
// it alive.
void BotUI::SetController(TAB_LIST t, ListTab* c) {
  const std::array<rk::Weak<ListTab>*, kTabCount> all = {&skillController,   &allyController,
                                                         &costumeController, &buildController,
                                                         &fieldController,   &storeController};
  if (Index(t) < kTabCount) *all[Index(t)] = c;
}

void BotUI::Start() {
  EventManager::AddListener(ListItemSkill::EVENT::LEVEL_UP, this, &BotUI::CheckTutorial);
  EventManager::AddListener(TopUI::EVENT::UPDATE_CONTRACT, this, &BotUI::CheckNotice5);
  // A collection starts a cooldown, a purchase or a sale moves the next price.
  EventManager::AddListener(BuildObjectKeys::EVENT::GET_REWARD, this, &BotUI::CheckNotice5);
  // The lambdas drop the event's argument, because CheckNotice5 takes none and reads the whole
  // state again.
  EventManager::AddListener(BuildListControllerKeys::EVENT::BUY, this, [this](Build*) { CheckNotice5(); });
  EventManager::AddListener(BuildListControllerKeys::EVENT::SELL, this, [this](int) { CheckNotice5(); });
  // Coins are the price of most things marked here, so each change rechecks all five marks. The
  // building mark does not read coins, but this also picks up a cooldown that has run out since
  // the last check.
  EventManager::AddListener(CoinController::EVENT::UPDATE_COIN, this, &BotUI::CheckNoticeAll);
  // Costumes are also priced in rubies and contracts; a won battle opens the next field, and the
  // stage has moved there once its fade is over.
  EventManager::AddListener(TopUI::EVENT::UPDATE_RUBY, this, &BotUI::CheckNotice4);
  EventManager::AddListener(TopUI::EVENT::UPDATE_CONTRACT, this, &BotUI::CheckNotice4);
  EventManager::AddListener(FieldControllerKeys::EVENT::FADE_IN, this, &BotUI::CheckNotice3);
  EventManager::AddListener(EVENT::TAB_SHOW, this, &BotUI::SetTab);
  EventManager::AddListener(EVENT::TAB_SHOW_ALL, this, &BotUI::SetTabAll);
  // Hidden until FirstFrame makes the first real check, so no mark shows by mistake on the opening
  // frame.
  for (const auto* mark : {&notice1, &notice2, &notice3, &notice4, &notice5}) ShowMark(*mark, false);

  for (const TAB_LIST t : kTabs) {
    rk::Toggle* toggle = tab(t);
    if (!toggle) continue;
    // The tab is captured by value, since the handler outlives this loop step.
    toggle->AddOnClick([this, t] { ClickToggle(t); });
    rk::GameObject& object = toggle->GetGameObject();
    // A tooltip already on the object is reused, so a tab does not end up with two.
    GameTooltip* tip = object.GetComponent<GameTooltip>();
    if (!tip) tip = &object.AddComponent<GameTooltip>();
    tip->key = kTooltipKeys[Index(t)];
  }
  UnlockTabs();
  PlacePanels();
  FitClips();
  StartRoutine(FirstFrame());
}

rk::Routine BotUI::FirstFrame() {
  co_await rk::NextFrame{};
  CheckNoticeAll();
  // The scene opens on the skill list. This is the scene's own opening, not a switch by the
  // player: nothing is saved (a new player's record is first saved when the game starts) and no
  // advertisement is drawn for.
  const TAB_LIST first = TAB_LIST::SKILL;
  // Nothing is left to do if the skill tab was already chosen during the frame that was waited
  // for.
  if (first == currentMenu) co_return;
  currentMenu = first;
  if (rk::Toggle* t = tab(first)) t->SetValue(true);
  if (rk::GameObject* p = panel(first)) p->SetActive(true);
  if (ListTab* c = controller(first)) c->Refresh();
  EventManager::Broadcast(GameManager::EVENT::MENU, GameManager::MENU_LIST::STAGE);
  // Comes after currentMenu is set, because it reads that to decide which panel to show.
  PlacePanels();
}

// Checked each frame because the bar may move; FitClips returns at once while its height stays the
// same.
void BotUI::Update() { FitClips(); }

void BotUI::ClickToggle(TAB_LIST t) {
  // Tapping the open tab again makes no sound, saves nothing and takes no chance at an
  // advertisement.
  if (t == currentMenu) return;
  currentMenu = t;
  if (rk::Toggle* toggle = tab(t)) toggle->SetValue(true);
  // The panel is switched on before its list is refreshed, so the refresh works on an active
  // object.
  if (rk::GameObject* p = panel(t)) p->SetActive(true);
  if (ListTab* c = controller(t)) c->Refresh();
  Defines::PlaySFX("Tab");
  // The build tab is the one that brings up the home map; the others all return to the stage.
  EventManager::Broadcast(GameManager::EVENT::MENU, t == TAB_LIST::BUILD ? GameManager::MENU_LIST::MYHOME
                                                                         : GameManager::MENU_LIST::STAGE);
  PlacePanels();
  UserData::Instance().Save(true);
  MaybeShowInterstitial(100);
}

void BotUI::PlacePanels() {
  for (const TAB_LIST t : kTabs) {
    rk::GameObject* p = panel(t);
    if (!p) continue;
    const glm::vec3 at = p->LocalPosition();
    if (t == currentMenu) {
      p->SetActive(true);
      // Only x changes. FitClips measures each clip from the panel's y, so a switch of tabs leaves
      // the clips valid.
      p->SetLocalPosition({0.f, at.y, at.z});
    } else if (t == TAB_LIST::ALLY) {
      p->SetActive(true);  // parked, so the allies' timers in its rows keep running
      p->SetLocalPosition({kParkedX, at.y, at.z});
    } else {
      p->SetActive(false);
    }
  }
}

// Cuts each list to the strip between the top of the bar and listTop. Both are world heights,
// while the clip's centre is relative to the panel: with listTop 200, a floor of -500 and a panel
// at -100, the height is 700 and the centre is -150 + 100 = -50.
void BotUI::FitClips() {
  const float floor = GetGameObject().Position().y + barTop;
  // The flag lets the first call through whatever fittedFloor_ holds. Exact comparison is enough,
  // as it only asks whether the bar has moved at all.
  if (fitted_ && floor == fittedFloor_) return;
  fitted_ = true;
  fittedFloor_ = floor;
  // A bar at or above listTop leaves an empty strip instead of a negative height.
  const float height = std::max(0.f, listTop - floor);
  for (const TAB_LIST t : kTabs) {
    rk::GameObject* p = panel(t);
    rk::Panel* clip = p ? p->GetComponent<rk::Panel>() : nullptr;
    if (!clip) continue;
    const float centre = (listTop + floor) / 2.f - p->Position().y;
    clip->SetClip({static_cast<float>(rk::Camera::kDesignWidth), height}, {0.f, centre});
  }
}

void BotUI::MaybeShowInterstitial(int chanceOneIn) {
  const UserData& user = UserData::Instance();
  // Either flag is enough to leave, and it is tested before the draw, so such players use up no
  // random number here.
  if (user.isNoAds || user.isNoAds1) return;
  if (GetEngine().GetRandom().Range(0, chanceOneIn) != 0) return;
  if (Lark_BannerAds* ads = Lark_BannerAds::Instance()) ads->ShowInterstisialsBanner();
}

// Shows or hides the tab's button only; its panel and currentMenu stay as they are.
void BotUI::SetTab(TAB_LIST t, bool enable) {
  if (rk::Toggle* toggle = tab(t)) toggle->GetGameObject().SetActive(enable);
}

void BotUI::SetTabAll(bool enable) {
  for (const TAB_LIST t : kTabs) SetTab(t, enable);
}

bool BotUI::IsUnlocked(TAB_LIST t, int heroLevel) {
  return Index(t) < kTabCount && heroLevel >= kUnlockLevel[Index(t)];
}

void BotUI::UnlockTabs() {
  const UserData& user = UserData::Instance();
  // Past a rebirth or above the new player level, the tabs are left as the scene has them.
  // Otherwise each one is set both ways, shown or hidden, from the hero's level.
  if (user.rebirth != 0 || user.level() > kNewPlayerLevel) return;
  for (const TAB_LIST t : kTabs) {
    SetTab(t, IsUnlocked(t, user.level()));
  }
}

// Opens tabs during play, where UnlockTabs does so when the scene starts. Other skills, and any
// level-up after a rebirth, are ignored.
void BotUI::CheckTutorial(Skill* skill) {
  if (!skill || skill->ID != static_cast<int>(Skill::KIND::SKILL) || UserData::Instance().rebirth != 0)
    return;
  for (const TAB_LIST t : kTabs) {
    // Equality rather than "at least", so a tab bounces once: one that unlocks at 5 reacts to
    // level 5 and not to 6. Tabs of level 1 are there from the start and need no announcement.
    if (kUnlockLevel[Index(t)] != skill->level || kUnlockLevel[Index(t)] == 1) continue;
    rk::Toggle* toggle = tab(t);
    if (!toggle) continue;
    rk::GameObject& object = toggle->GetGameObject();
    object.SetActive(true);
    // Attention: a few bounces of the new tab.
    rk::Tween& tw = attention_[Index(t)];
    // The running bounce is ended and the scale reset first; a new punch started halfway through
    // would take a swollen scale as its resting size.
    if (tw.IsActive()) tw.Kill(true);
    object.SetLocalScale({1.f, 1.f, 1.f});
    tw = rk::Tween::PunchScale(object, {0.25f, 0.25f, 0.f}, 0.8f, 6, 1.f);
  }
}

// True if at least one skill is already owned, affordable, allowed at the hero's level and not at
// the end of its table. An exact price is enough, and an empty list gives false.
bool BotUI::SkillNotice() {
  const UserData& user = UserData::Instance();
  const int level = user.level();
  return std::any_of(user.skillList.begin(), user.skillList.end(), [&](const auto& s) {
    return s->level > 0 && s->levelUpCost() <= user.coin && level >= s->levelLock() && HasNextSkillLevel(*s);
  });
}

bool BotUI::AllyNotice() {
  const UserData& user = UserData::Instance();
  return std::any_of(user.allyList.begin(), user.allyList.end(), [&](const auto& a) {
    return !a->isLock && HasNextAllyLevel(*a) && a->levelUpCost() <= user.coin;
  });
}

bool BotUI::FieldNotice() {
  const UserData& user = UserData::Instance();
  // Only the first field in list order that is open and not yet cleared counts; a cheaper one
  // further on is not looked at. Its price lies in a separate base list, matched by ID, and a
  // missing entry gives no mark.
  const auto next = std::find_if(user.fieldList.begin(), user.fieldList.end(),
                                 [](const auto& f) { return !f->isClear && !f->isLock; });
  if (next == user.fieldList.end()) return false;
  const int id = (*next)->ID;
  const auto base = std::find_if(user.fieldBaseList.begin(), user.fieldBaseList.end(),
                                 [id](const FieldBase& b) { return b.ID == id; });
  return base != user.fieldBaseList.end() && base->priceValue <= user.coin;
}

bool BotUI::CostumeNotice() {
  const UserData& user = UserData::Instance();
  return std::any_of(user.costumeBaseList.begin(), user.costumeBaseList.end(), [&](const CostumeBase& base) {
    // A costume with no record in the player's list counts as not bought, just like one whose
    // record has isBuy unset.
    const bool bought = std::any_of(user.costumeList.begin(), user.costumeList.end(),
                                    [&](const auto& c) { return c->ID == base.ID && c->isBuy; });
    return !bought && base.priceValue <= Balance(base.priceKind);
  });
}

// There are two reasons for the mark: the entry with ID 0 can be paid for in contracts, or another
// building of at least level 1 has finished its cooldown.
bool BotUI::BuildNotice() {
  const UserData& user = UserData::Instance();
  const auto home = std::find_if(user.buildBaseList.begin(), user.buildBaseList.end(),
                                 [](const BuildBase& b) { return b.ID == 0; });
  if (home != user.buildBaseList.end() && user.contract >= home->priceValue) return true;
  return std::any_of(user.buildList.begin(), user.buildList.end(),
                     [](const auto& b) { return b->ID != 0 && b->level > 0 && b->remainTime <= 0.f; });
}

// The mark numbers do not follow the tab order: 3 is the field, 4 the costumes and 5 the
// buildings. The store has no mark.
void BotUI::CheckNotice1() { ShowMark(notice1, SkillNotice()); }
void BotUI::CheckNotice2() { ShowMark(notice2, AllyNotice()); }
void BotUI::CheckNotice3() { ShowMark(notice3, FieldNotice()); }
void BotUI::CheckNotice4() { ShowMark(notice4, CostumeNotice()); }
void BotUI::CheckNotice5() { ShowMark(notice5, BuildNotice()); }

// Runs on each coin update and walks several lists, so the checks should stay cheap and free of
// side effects beyond the marks.
void BotUI::CheckNoticeAll() {
  CheckNotice1();
  CheckNotice2();
  CheckNotice3();
  CheckNotice4();
  CheckNotice5();
}

}  // namespace rusket
