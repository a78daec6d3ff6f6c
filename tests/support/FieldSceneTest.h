#pragma once
// The real game scene with the field tab at hand: a player whose fields are set up before the
// scene loads them, the rows of the field list, and the boss battle popup.

#include <gtest/gtest.h>

#include <functional>

#include "buildings/FieldListController.h"
#include "buildings/ListItemField.h"
#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/art/SpriteRecipe.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "events/BossManager.h"
#include "events/PopupBoss.h"
#include "scenes/GameScene.h"
#include "shell/BotUI.h"
#include "state/UserData.h"
#include "support/GameSceneTest.h"
#include "ui/Lark_Scene.h"
#include "ui/NoticePopup.h"

namespace rktest {

class FieldSceneTest : public GameSceneTest {
 protected:
  // The field pictures load only when the catalogue knows them, as in the program.
  FieldSceneTest() { rk::SpriteCatalogue::Load().ApplySizes(rk::UISystem::Of(engine).Sprites()); }

  /// Stores the player (and whatever `setup` changes in the record), builds the scene and opens
  /// the field tab.
  void PlayFields(const Player& p, const std::function<void(rusket::UserData&)>& setup = {}) {
    user.LoadAll();
    user.isIntro = true;
    user.rebirth = p.rebirth;
    user.coin = p.coin;
    user.skillList[0]->SetData(1, p.heroLevel);
    user.skill = nullptr;
    if (setup) setup(user);
    user.Save(true);
    rusket::BuildGameScene(scene);
    Step(3);
    engine.Find("//BotUI")->GetComponent<rusket::BotUI>()->ClickToggle(rusket::BotUI::TAB_LIST::FIELD);
    Step(2);
    backend.NullSound().ClearEffects();
  }

  rusket::FieldListController& List() {
    return *engine.Find("SceneGame/Lists/go_Field")->GetComponent<rusket::FieldListController>();
  }
  rusket::Field& Record(int ID) { return *user.fieldList[static_cast<std::size_t>(ID - 1)]; }
  rusket::ListItemField& Row(int ID) {
    rusket::ListItemField* row = List().Row(ID);
    EXPECT_NE(row, nullptr) << "row " << ID;
    return *row;
  }
  rusket::PopupBoss& Popup() {
    return *engine.Find("SceneGame/Popups/PopupBoss")->GetComponent<rusket::PopupBoss>();
  }
  rusket::BossManager& Battle() { return *Popup().bossManager.Get(); }
  bool BattleShown() { return Battle().GetGameObject().ActiveInHierarchy(); }

  /// The row's button, as a finger presses it.
  void Press(rusket::ListItemField& row) {
    rk::UISystem::Of(engine).Click(*row.btn_action);
    Step();
  }
  void Press(const rk::Weak<rk::Button>& button) { rk::UISystem::Of(engine).Click(*button.Get()); }
  /// One finger on the battle's tap area.
  void Hit() { Press(Battle().btn_attack); }
  /// Opens field `ID`'s battle from its row and starts the fight.
  void StartBattle(int ID) {
    Press(Row(ID));
    ASSERT_TRUE(BattleShown());
    Press(Battle().btn_start);
    Step();
    ASSERT_TRUE(Battle().isBattle);
  }
  /// Lets the victory or defeat display play to its end.
  void SettleResult() { Seconds(2.2f); }

  rusket::NoticePopup& Notice() { return *rusket::Lark_Scene::Instance()->noticePopup; }
  std::string NoticeKey() { return Notice().noticeInfo ? Notice().noticeInfo->msg : ""; }
};

}  // namespace rktest
