#pragma once
// The boss battle popup, opened (overlapping, locked) by the scene controller on GameManager's
// BOSS. It holds the battle screen and settles the result: a win clears the field (the field
// list's UNLOCK), moves the stage there and records the boss's album page; a loss or an
// abandoned fight changes nothing but the ticket, and the field's music comes back. Either way
// the belt runs again and the game leaves BATTLE.

#include "data/AlbumBase.h"
#include "engine/Object.h"
#include "ui/APopup.h"

namespace rusket {

class BossManager;

class PopupBoss : public APopup {
 public:
  rk::Weak<BossManager> bossManager;
  int mapID = 0;

  /// The album page of a field's boss: BOSS1 to BOSS4 for fields 2 to 5, BOSS5 for field 6,
  /// BOSS1 for any other.
  static AlbumBase::KIND AlbumKind(int mapID);

  void Start() override;
  /// Sets up the battle of field `mapID` and shows the battle screen; called right after opening.
  void OnBattlePopup(int mapID);
  void EndBattle(bool isSuccess);
  void ClearNews();

 private:
  void Bind();
};

}  // namespace rusket
