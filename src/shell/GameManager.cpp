#include "shell/GameManager.h"

#include "buildings/FieldController.h"
#include "events/EventController.h"
#include "play/FeverController.h"
#include "ui/APopup.h"

namespace rusket {

bool GameManager::CheckReady() {
  // The menu takes no part: the home map does not stop the clocks.
  return status == STATUS::NORMAL && FeverController::status == FeverController::STATUS::NORMAL &&
         EventController::status == EventController::STATUS::NORMAL &&
         FieldController::status == FieldController::STATUS::NORMAL;
}

std::string_view GameManager::MusicClip(SOUND_KIND) { return {}; }
APopup* GameManager::popup(POPUP_LIST kind) const { return popups[static_cast<std::size_t>(kind)].Get(); }
void GameManager::SetPopup(POPUP_LIST kind, APopup& p) { popups[static_cast<std::size_t>(kind)] = &p; }
void GameManager::Awake() {}
void GameManager::Start() {}
void GameManager::Update() {}
void GameManager::OnApplicationPause(bool) {}
void GameManager::OnApplicationQuit() {}
void GameManager::Init() {}
void GameManager::CheckIntro() {}
void GameManager::GameStart() {}
void GameManager::CheckRebirth() {}
void GameManager::SyncServerTime(double) {}
void GameManager::OpenPopup(POPUP_LIST) {}
void GameManager::CloseLastPopup() {}
void GameManager::ClosePopup(APopup*) {}
void GameManager::SetWall(bool) {}
void GameManager::OpenMenu(MENU_LIST) {}
void GameManager::PlayMusic(SOUND_KIND) {}
void GameManager::GameReview() {}
void GameManager::ResetGame() {}
void GameManager::OnSaveGame() {}
rk::Routine GameManager::StartGame() { co_return; }
rk::Routine GameManager::ResetToTitle() { co_return; }

}  // namespace rusket
