#include "shell/GameManager.h"

#include "buildings/FieldController.h"
#include "events/EventController.h"
#include "play/FeverController.h"

namespace rusket {

bool GameManager::CheckReady() {
  // The menu takes no part: the home map does not stop the clocks.
  return status == STATUS::NORMAL && FeverController::status == FeverController::STATUS::NORMAL &&
         EventController::status == EventController::STATUS::NORMAL &&
         FieldController::status == FieldController::STATUS::NORMAL;
}

}  // namespace rusket
