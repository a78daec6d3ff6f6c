/*
 * Links the battle screen with the rest of the game. OnBattlePopup hands the field to BossManager
 * and shows its screen, and the callback set by Bind brings the result to EndBattle. The callback
 * says only whether the battle was won, so mapID keeps the field in between.
 */
#include "events/PopupBoss.h"

#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "events/BossManager.h"
#include "keys/FieldControllerKeys.h"
#include "keys/FieldListControllerKeys.h"
#include "keys/GameManagerKeys.h"
#include "keys/TargetControllerKeys.h"
#include "state/UserData.h"

namespace rusket {

AlbumBase::KIND PopupBoss::AlbumKind(int mapID) {
  switch (mapID) {
    case 3:
      return AlbumBase::KIND::BOSS2;
    case 4:
      return AlbumBase::KIND::BOSS3;
    case 5:
      return AlbumBase::KIND::BOSS4;
    case 6:
      return AlbumBase::KIND::BOSS5;
    default:
      return AlbumBase::KIND::BOSS1;
  }
}

void PopupBoss::Start() { Bind(); }

void PopupBoss::Bind() {
  BossManager* manager = bossManager.Get();
  // Keeps a callback that is already set, so Start and OnBattlePopup can both call this in either
  // order.
  if (manager == nullptr || manager->EndBattle) return;
  rk::Weak<PopupBoss> self(this);
  manager->EndBattle = [self](bool isSuccess) {
    if (PopupBoss* p = self.Get()) p->EndBattle(isSuccess);
  };
}

void PopupBoss::OnBattlePopup(int ID) {
  Bind();
  isLock = true;
  mapID = ID;
  if (BossManager* manager = bossManager.Get()) {
    // The battle is set up before the screen is switched on, so the screen never appears with the
    // previous field's data.
    manager->SetBattle(ID);
    manager->GetGameObject().SetActive(true);
  }
}

void PopupBoss::EndBattle(bool isSuccess) {
  EventManager::Broadcast(TargetControllerKeys::EVENT::BELT_MOVE, true);
  if (BossManager* manager = bossManager.Get()) manager->GetGameObject().SetActive(false);
  if (isSuccess) {
    // The field is unlocked before the stage moves there, so the change finds it already open.
    EventManager::Broadcast(FieldListControllerKeys::EVENT::UNLOCK, mapID);
    EventManager::Broadcast(FieldControllerKeys::EVENT::CHANGE_FIELD, mapID);
  } else {
    // The map number is used directly as the music kind, so the two numberings must stay in step.
    EventManager::Broadcast(GameManagerKeys::EVENT::MUSIC_PLAY,
                            static_cast<GameManagerKeys::SOUND_KIND>(UserData::Instance().mapNo()));
  }
  GameManagerKeys::status = GameManagerKeys::STATUS::NORMAL;
  isLock = false;
  ClosePopup();
  // The album news comes after the popup is closed and still needs mapID, which closing must leave
  // alone.
  if (isSuccess) ClearNews();
}

void PopupBoss::ClearNews() {
  EventManager::Broadcast(GameManagerKeys::EVENT::ALBUM_NEW_GET, AlbumKind(mapID));
}

}  // namespace rusket
