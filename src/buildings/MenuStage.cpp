/*
 * Turns a BATLLE broadcast into a boss challenge; the status is set first, so handlers of the belt
 * stop and of BOSS already find BATTLE.
 */
#include "buildings/MenuStage.h"

#include "core/EventManager.h"
#include "keys/GameManagerKeys.h"
#include "keys/TargetControllerKeys.h"

namespace rusket {

void MenuStage::Start() { EventManager::AddListener(EVENT::BATLLE, this, &MenuStage::GoBattle); }

void MenuStage::GoBattle(int mapID) {
  GameManagerKeys::status = GameManagerKeys::STATUS::BATTLE;
  EventManager::Broadcast(TargetControllerKeys::EVENT::BELT_MOVE, false);
  EventManager::Broadcast(GameManagerKeys::EVENT::BOSS, mapID);
}

}  // namespace rusket
