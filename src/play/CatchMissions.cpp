#include "play/CatchMissions.h"

#include "state/UserData.h"

namespace rusket {

namespace {

// Marks the mission of `kind` complete and saves; a complete mission stays as it is.
void CompleteMission(ACHIEVEMENT_KIND kind) {
  UserData& user = UserData::Instance();
  for (const auto& mission : user.achievement)
    if (mission->kind == kind && !mission->isComplete) {
      mission->isComplete = true;
      user.Save(true);
    }
}

}  // namespace

void CheckCatMission() {
  if (UserData::Instance().statistics.TotalCat > 9) CompleteMission(ACHIEVEMENT_KIND::EVENT_CAT_10);
}

void CheckBombMission() {
  if (UserData::Instance().statistics.TotalBomb > 9) CompleteMission(ACHIEVEMENT_KIND::EVENT_BOMB_10);
}

}  // namespace rusket
