#pragma once
// The iOS side of the platform services: placeholders with no behaviour on this build.

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class LarkIOS : public rk::Component {};

class LarkIOS_GameCenter : public rk::Component {
 public:
  RK_ENUM(EVENT, Login, ShowAchievementsUI, LoadAchievements, LoadAchievementsComplete, ResetAchievements,
          UpdateAchievements, ShowLeaderBoardsUI, UpdateScore, ShowSavedGamesUI, SaveGame, LoadGame,
          SaveGameResult, LoadGameResult);
};

class LarkIOS_Purchase : public rk::Component {};

}  // namespace rusket
