#include "bot/EventPlayer.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "bot/Figures.h"
#include "bot/Policy.h"
#include "bot/Reach.h"
#include "bot/Screen.h"
#include "data/BuildBase.h"
#include "state/UserData.h"

namespace rusket::bot {

namespace {

// Visitors a tapping player presses when they show. The lucky bus turns the belt's targets into big
// coins; the spaceship, tapped before it beams an ally up, pays and leaves the ally.
constexpr const char* kSpaceShip = "//EventSpaceShip/goShip/btn_item";
constexpr std::array<const char*, 7> kVisitors = {"//EventRich/btn_item",
                                                  "//EventGiftBox/btn_item",
                                                  "//EventLotto/btn_item",
                                                  "//EventThief/btn_item",
                                                  "//EventBus/btn_item",
                                                  "//EventRich/btn_buttonPos",
                                                  kSpaceShip};
/// The home map's places, "//BuildObject01" to "//BuildObject16".
constexpr int kBuildPlaces = 16;

}  // namespace

void EventPlayer::Watch(const Moment& moment) {
  if (screen_.Shown(kSpaceShip)) journal_.Note("first spaceship", moment);
}

void EventPlayer::CollectFreebies(double now) {
  if (screen_.Pressable("//CoinReward/button")) {
    reach_.Click("//CoinReward/button", now);
    reach_.HoldUntil(now + 1.0);
    return;
  }
  if (screen_.Covered()) return;
  // The mission button's mark: a mission's rubies wait.
  if (screen_.Shown("//btn_mission/icon_achievementNotice") && screen_.Pressable("//btn_mission")) {
    reach_.Click("//btn_mission", now);
    reach_.HoldUntil(now + 1.0);
    return;
  }
  if (!habits_.tapsBelt) return;
  for (const char* visitor : kVisitors)
    if (screen_.Pressable(visitor)) {
      reach_.Click(visitor, now);
      reach_.HoldUntil(now + 1.0);
      return;
    }
}

void EventPlayer::PlayLotto(double now, const Moment& moment) {
  // A ticket wins three times in five at two to nine times its price: always worth a try.
  const auto press = [&](const std::string& path) {
    if (!screen_.Pressable(path)) return false;
    reach_.Click(path, now);
    reach_.HoldUntil(now + 1.0);
    return true;
  };
  if (press("//PopupLotto/goTry/btn_try")) return;
  if (screen_.Shown("//PopupLotto/goPlay")) {
    // Any covered card: the numbers under them are dealt at random.
    std::vector<std::string> cards;
    for (int i = 0; i < 5; ++i)
      if (const std::string card = "//PopupLotto/card" + std::to_string(i); screen_.Pressable(card))
        cards.push_back(card);
    if (!cards.empty()) press(cards[static_cast<std::size_t>(reflex_.Pick(static_cast<int>(cards.size())))]);
    return;
  }
  // A game played to its end: won, lost, or lost with a try for a video on offer.
  const bool won = screen_.Shown("//PopupLotto/goSuccess") != nullptr;
  if (won || screen_.Shown("//PopupLotto/goFail") || screen_.Shown("//PopupLotto/goReTry"))
    journal_.Note("first lotto", moment);
  if (press(won ? "//PopupLotto/goSuccess/btn_closeSuccess" : "//PopupLotto/goFail/btn_closeFail")) return;
  // Another try for a video is not taken.
  if (!press("//PopupLotto/btn_close")) {
    reach_.Back(now);
    reach_.HoldUntil(now + 1.0);
  }
}

void EventPlayer::CollectMissions(double now) {
  // Every completed one's reward collected, one a look, then the list closed.
  const std::string collect = screen_.FindButton("//PopupAchievement", "goRewardON");
  const std::string close = screen_.FindButton("//PopupAchievement", "btn_close");
  if (!collect.empty() || !close.empty()) reach_.Click(collect.empty() ? close : collect, now);
  reach_.HoldUntil(now + 1.0);
}

bool EventPlayer::CollectBuilding(double now) {
  const UserData& user = UserData::Instance();
  for (int place = 1; place <= kBuildPlaces; ++place) {
    const std::string at = "//BuildObject" + Padded(place, 2) + "/goBuild/";
    // A ready building shows a coin over it.
    if (!screen_.Shown(at + "go_coin") || !screen_.Pressable(at + "btn_build")) continue;
    reach_.Click(at + "btn_build", now);
    // It pays its coin power for each of its levels.
    const auto base = std::find_if(user.buildBaseList.begin(), user.buildBaseList.end(),
                                   [&](const BuildBase& b) { return b.ID == place; });
    if (base != user.buildBaseList.end())
      journal_.Collected(static_cast<double>(base->coinPower) * user.GetBuildLevel(place));
    return true;
  }
  return false;
}

}  // namespace rusket::bot
