#pragma once
// One mission of the player record, and the mapping from the platforms' achievement
// identifiers (which older saves kept in Id) to the mission number.

#include <map>
#include <string>
#include <string_view>

#include "state/AchievementKind.h"

namespace rusket {

class Achievement {
 public:
  /// Resource of the build's game-service settings: "Kind,Android_ID" rows, one per kind.
  static constexpr std::string_view kSettingsResource = "Settings/GameService";

  Achievement Clone() const { return *this; }

  /// Text keys of the mission's name and description ("Achievement_Name4" for Id "4").
  std::string GetName() const;
  std::string GetDescription() const;
  /// Rubies the mission pays once collected; 0 for a kind outside the catalogue.
  int GetRewardCount() const;
  static int RewardCount(ACHIEVEMENT_KIND kind);

  /// The mission number ("1" to "20") of an Android game-service identifier or of an iOS one
  /// ("rusket.a1" to "rusket.a20"); any other text unchanged.
  static std::string TransID(std::string_view id);
  /// The Android game-service identifier of each kind, from kSettingsResource, read once; a line
  /// that does not read is reported and skipped.
  static const std::map<ACHIEVEMENT_KIND, std::string>& ServiceIds();

  std::string Id;  // kind + 1 in decimal
  bool isComplete = false;
  bool isReward = false;
  ACHIEVEMENT_KIND kind = ACHIEVEMENT_KIND::COIN_1000;
};

}  // namespace rusket
