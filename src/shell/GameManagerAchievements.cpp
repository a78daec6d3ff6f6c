// The scene controller's mission checks and album news: game events in, mission completions and
// album pages out. Each check reports every time its test holds (not only the first time), so a
// completion the game service missed while signed out goes through with a later one.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "allies/ListItemAlly.h"
#include "allies/ListItemSkill.h"
#include "buildings/BuildListController.h"
#include "buildings/CostumeListController.h"
#include "buildings/FieldListController.h"
#include "collections/PopupAlbumNews.h"
#include "core/EventManager.h"
#include "platform/Lark_Platform.h"
#include "play/CoinController.h"
#include "play/ComboController.h"
#include "shell/GameManager.h"
#include "state/UserData.h"
#include "ui/APopup.h"

namespace rusket {

namespace {

using KIND = Lark_Platform::ACHIEVEMENT_KIND;

UserData& User() { return UserData::Instance(); }

/// A mission and the value from which it holds.
struct Threshold {
  std::int64_t from;
  KIND kind;
};

void CompleteReached(std::int64_t value, std::initializer_list<Threshold> thresholds) {
  for (const Threshold& t : thresholds)
    if (value >= t.from) Lark_Platform::SuccessAchievements(t.kind);
}

constexpr int kHeroSkill = 1;
constexpr int kBuildPagesFrom = 2;
constexpr int kBuildPagesTo = 16;

/// The combo milestones with an album page.
constexpr std::pair<int, AlbumBase::KIND> kComboPages[] = {
    {100, AlbumBase::KIND::COMBO100}, {500, AlbumBase::KIND::COMBO500}, {1000, AlbumBase::KIND::COMBO1000}};

const AlbumBase* FindAlbumBase(AlbumBase::KIND kind) {
  const auto& list = User().albumBaseList;
  const auto it =
      std::find_if(list.begin(), list.end(), [kind](const AlbumBase& b) { return b.kind == kind; });
  return it == list.end() ? nullptr : &*it;
}

// The album news popup takes its page right after it opened.
void ShowAlbumPage(APopup& news, const AlbumBase& page, bool isEvent) {
  if (auto* paper = dynamic_cast<PopupAlbumNews*>(&news)) paper->SetData(page, isEvent);
}

}  // namespace

void GameManager::AddAchievementListeners() {
  // The skill and building events carry mutable records; the checks only read them.
  EventManager::AddListener(ListItemSkill::EVENT::LEVEL_UP, this,
                            [this](Skill* skill) { CheckAchievementLevel(skill); });
  EventManager::AddListener(ListItemAlly::EVENT::HIRE, this, &GameManager::CheckAchievementHire);
  EventManager::AddListener(ComboController::EVENT::COMBO_COUNT, this, &GameManager::CheckAchievementCombo);
  EventManager::AddListener(BuildListController::EVENT::BUY, this,
                            [this](Build* build) { CheckAchievementBuild(build); });
  EventManager::AddListener(CostumeListController::EVENT::BUY, this, &GameManager::CheckAchievementCostume);
  EventManager::AddListener(FieldListController::EVENT::UNLOCK, this, &GameManager::CheckAchievementBattle);
  EventManager::AddListener(CoinController::EVENT::UPDATE_COIN, this, &GameManager::CheckAchievementCoin);
  EventManager::AddListener(EVENT::BUILD_GET, this, &GameManager::BuildGet);
  EventManager::AddListener(EVENT::ALBUM_NEWS_OPEN, this, &GameManager::OpenAlbumNews);
  EventManager::AddListener(EVENT::ALBUM_NEW_GET, this, &GameManager::CheckAlbumNews);
}

void GameManager::CheckAchievementLevel(const Skill* skill) {
  UserData& user = User();
  if (skill == nullptr) {
    const auto it = std::find_if(user.skillList.begin(), user.skillList.end(),
                                 [](const auto& s) { return s->ID == kHeroSkill; });
    if (it == user.skillList.end()) return;
    skill = it->get();
  }
  if (skill->ID != kHeroSkill) return;
  user.statistics.TopLevel = std::max(user.statistics.TopLevel, skill->level);
  CompleteReached(skill->level, {{10, KIND::LEVEL_10}, {100, KIND::LEVEL_100}, {200, KIND::LEVEL_200}});
  user.Save(false);
}

void GameManager::CheckAchievementHire() {
  UserData& user = User();
  const auto hired = std::count_if(user.allyList.begin(), user.allyList.end(),
                                   [](const auto& ally) { return ally->level > 0; });
  CompleteReached(hired, {{1, KIND::ALLY_1}, {10, KIND::ALLY_10}});
  user.Save(false);
}

void GameManager::CheckAchievementCombo(int combo) {
  for (const auto& [milestone, page] : kComboPages)
    if (combo == milestone) EventManager::Broadcast(EVENT::ALBUM_NEW_GET, page);
  // The best combo as it stood before this catch: the combo raises it after telling us.
  CompleteReached(User().statistics.TopCombo, {{100, KIND::COMBO_100}, {1000, KIND::COMBO_1000}});
}

void GameManager::CheckAchievementBuild(const Build* /*build*/) {
  // The home (building 0) is always owned, so "more than one" is the first bought building.
  const auto owned = static_cast<std::int64_t>(User().buildList.size());
  CompleteReached(owned, {{2, KIND::BUILD_BUY_1}, {6, KIND::BUILD_BUY_5}});
  OnSaveGame();
}

void GameManager::CheckAchievementCostume() {
  const auto& costumes = User().costumeList;
  if (std::none_of(costumes.begin(), costumes.end(), [](const auto& c) { return c->isBuy; })) return;
  Lark_Platform::SuccessAchievements(KIND::COSTUME_BUY_1);
  OnSaveGame();
}

void GameManager::CheckAchievementCoin() {
  CompleteReached(
      User().coin,
      {{1000, KIND::COIN_1000}, {1000000, KIND::COIN_1000000}, {100000000, KIND::COIN_100000000}});
}

void GameManager::CheckAchievementBattle(int ID) {
  // A won battle has just changed the fields: keep it even when no field mission follows.
  OnSaveGame();
  if (ID > 1) Lark_Platform::SuccessAchievements(KIND::FIELD_BUY_1);
}

void GameManager::UpdateAchievementsAll() {
  CheckAchievementLevel(nullptr);
  CheckAchievementHire();
  CheckAchievementCombo(0);
  CheckAchievementBuild(nullptr);
  CheckAchievementCostume();
  CheckAchievementCoin();
  CheckAchievementBattle(User().mapNo());
}

void GameManager::CheckAlbumNews(AlbumBase::KIND kind) {
  auto& albums = User().albumList;
  const int ID = static_cast<int>(kind);
  if (std::any_of(albums.begin(), albums.end(), [ID](const auto& a) { return a->ID == ID; })) return;
  Append(albums, Album{.ID = ID, .isComplete = true, .isReward = false});
  OnSaveGame();
  // One paper at a time: a page collected while another is on screen waits for it to close.
  if (const APopup* news = popup(POPUP_LIST::ALBUM_NEWS); news != nullptr && news->isActive()) {
    pendingNews_.push_back(kind);
    return;
  }
  OpenAlbumNews(kind, true);
}

void GameManager::ShowPendingNews() {
  const APopup* news = popup(POPUP_LIST::ALBUM_NEWS);
  if (pendingNews_.empty() || news == nullptr || news->isActive()) return;
  const AlbumBase::KIND kind = pendingNews_.front();
  pendingNews_.pop_front();
  OpenAlbumNews(kind, true);
}

void GameManager::OpenAlbumNews(AlbumBase::KIND kind, bool isEvent) {
  // Without the popup or its catalogue page there is nothing to show (and nothing to click).
  APopup* news = popup(POPUP_LIST::ALBUM_NEWS);
  const AlbumBase* page = FindAlbumBase(kind);
  if (news == nullptr || page == nullptr) return;
  OpenPopup(POPUP_LIST::ALBUM_NEWS);
  ShowAlbumPage(*news, *page, isEvent);
}

void GameManager::BuildGet(int ID) { CheckAlbumNews(BuildAlbumKind(ID)); }

AlbumBase::KIND GameManager::BuildAlbumKind(int ID) {
  if (ID < kBuildPagesFrom || ID > kBuildPagesTo) return AlbumBase::KIND::BUILD1;
  // BUILD2 to BUILD10 follow BUILD1; BUILD11 to BUILD16 come after the visitor pages.
  if (ID <= 10) return static_cast<AlbumBase::KIND>(static_cast<int>(AlbumBase::KIND::BUILD1) + ID - 1);
  return static_cast<AlbumBase::KIND>(static_cast<int>(AlbumBase::KIND::BUILD11) + ID - 11);
}

}  // namespace rusket
