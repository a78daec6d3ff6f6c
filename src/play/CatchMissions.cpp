/*
 * Reports an achievement once the player's total of cats or bombs reaches 10; each later call
 * reports it again.
 */
#include "play/CatchMissions.h"

#include "platform/Lark_Platform.h"
#include "state/UserData.h"

namespace rusket {

void CheckCatMission() {
  if (UserData::Instance().statistics.TotalCat > 9)
    Lark_Platform::SuccessAchievements(ACHIEVEMENT_KIND::EVENT_CAT_10);
}

void CheckBombMission() {
  if (UserData::Instance().statistics.TotalBomb > 9)
    Lark_Platform::SuccessAchievements(ACHIEVEMENT_KIND::EVENT_BOMB_10);
}

}  // namespace rusket
