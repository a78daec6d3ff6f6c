#include "ui/SceneFlow.h"

#include <cstdio>

#include "core/Defines.h"
#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "state/UserData.h"
#include "ui/Lark_Scene.h"

namespace rusket {

void SceneSplash::Update() {
  if (isFinish || !splash || splash->Alpha() > 0.f) return;
  isFinish = true;
  GetEngine().LoadScene("SceneManager");
}

void SceneTitle::Start() { StartRoutine(Load()); }

rk::Routine SceneTitle::Load() {
  // Balance tables first, then item tables. A table that cannot be read is reported; the game
  // goes on with what it has.
  const std::vector<std::function<bool()>> balance = BalanceManager::LoadSteps();
  const std::vector<std::function<bool()>> items = CSVData::LoadSteps();
  const std::size_t total = balance.size() + items.size();
  bool balanceRead = true, itemsRead = true;
  for (std::size_t i = 0; i < total; ++i) {
    if (i < balance.size())
      balanceRead = balance[i]() && balanceRead;
    else
      itemsRead = items[i - balance.size()]() && itemsRead;
    if (bar) bar->SetFillAmount(static_cast<float>(i + 1) / static_cast<float>(total));
    if (i + 1 < total) co_await rk::NextFrame{};
  }
  if (!balanceRead) std::fprintf(stderr, "rusket: a balance table could not be read\n");
  if (!itemsRead) std::fprintf(stderr, "rusket: an item table could not be read\n");
  UserData& user = UserData::Instance();
  user.isBGM(user.isBGM());
  user.isSFX(user.isSFX());
  Defines::PlaySFX("Title");
  // The game-service sign-in exists only on Android; everywhere else the title goes on at once.
  GoGame();
}

void SceneTitle::GoGame() {
  Defines::PlaySFX("TitleStart");
  if (Lark_Scene* scenes = Lark_Scene::Instance()) scenes->Go(Lark_Scene::SceneName::SceneGame);
}

void SceneGame::OnEnable() {
  // Hidden, not deactivated: the play field's controllers start and listen from the first frame.
  if (rk::Panel* camera = CameraPanel()) camera->SetAlpha(0.f);
}

void SceneGame::Start() {
  if (root) root->SetActive(true);
  StartRoutine(EnableCameraNextFrame());
}

rk::Routine SceneGame::EnableCameraNextFrame() {
  co_await rk::NextFrame{};
  if (rk::Panel* camera = CameraPanel()) camera->SetAlpha(1.f);
}

rk::Panel* SceneGame::CameraPanel() const {
  return gameCamera ? gameCamera->GetComponent<rk::Panel>() : nullptr;
}

}  // namespace rusket
