#include "shell/GameManager.h"

namespace rusket {

void GameManager::AddAchievementListeners() {}
void GameManager::CheckAchievementLevel(const Skill*) {}
void GameManager::CheckAchievementHire() {}
void GameManager::CheckAchievementCombo(int) {}
void GameManager::CheckAchievementBuild(const Build*) {}
void GameManager::CheckAchievementCostume() {}
void GameManager::CheckAchievementCoin() {}
void GameManager::CheckAchievementBattle(int) {}
void GameManager::UpdateAchievementsAll() {}
void GameManager::CheckAlbumNews(AlbumBase::KIND) {}
void GameManager::OpenAlbumNews(AlbumBase::KIND, bool) {}
void GameManager::BuildGet(int) {}
AlbumBase::KIND GameManager::BuildAlbumKind(int) { return AlbumBase::KIND::BUILD1; }

}  // namespace rusket
