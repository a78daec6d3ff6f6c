#include "scenes/GameScene.h"

#include "core/EventManager.h"
#include "data/BalanceManager.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Panel.h"
#include "play/TargetController.h"
#include "scenes/GameScreenPreview.h"
#include "scenes/stage/BuildTargetController.h"
#include "scenes/stage/IncomeHud.h"
#include "scenes/stage/StageParts.h"
#include "ui/EffectManager.h"

namespace rusket {

namespace {

// Until the game scene's controller does it: the belt starts one frame after the play field shows.
class StageStart final : public rk::Component {
 public:
  void Start() override { StartRoutine(Run()); }

 private:
  static rk::Routine Run() {
    co_await rk::NextFrame{};
    EventManager::Broadcast(TargetController::EVENT::BELT_MOVE, true);
  }
};

}  // namespace

rk::GameObject& BuildGameScene(rk::GameObject& root) {
  // The title scene loads the tables; a run that starts here loads them itself.
  if (BalanceManager::MapDataList.empty()) BalanceManager::LoadDataAll();

  rk::GameObject& effects = root.AddChild("EffectManager");
  auto& effectManager = effects.AddComponent<EffectManager>();

  rk::GameObject& playField = BuildGameScreenPreview(root);
  rk::GameObject* stage = &playField;
  rk::GameObject& layer = stage->AddChild("goEffect");
  layer.AddComponent<rk::Panel>().SetDepth(6);
  effectManager.parentGame = &layer;

  stage::BuildIncomeHud(*stage, root);
  BuildTopButtonsPreview(*root.Find("TopUI"));
  stage::BuildTargetController(*stage);
  stage::BuildTouchArea(*stage);
  stage->AddChild("StageStart").AddComponent<StageStart>();  // starts with the play field
  return playField;
}

}  // namespace rusket
