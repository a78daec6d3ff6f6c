#pragma once
// The real game scene over a returning player whose allies the test sets up before the scene
// loads them, with the shipped English texts and the scene manager's message popup.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "allies/AllyListController.h"
#include "allies/ListItemAlly.h"
#include "core/EventManager.h"
#include "core/GlobalOption.h"
#include "engine/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "scenes/GameScene.h"
#include "scenes/SceneManager.h"
#include "state/Ally.h"
#include "support/GameEngineTest.h"
#include "ui/Lark_Scene.h"
#include "ui/NoticePopup.h"

namespace alliestest {

using rusket::Ally;
using rusket::EventManager;
using rusket::ListItemAlly;

class AllyListTest : public rktest::GameEngineTest<5> {
 protected:
  AllyListTest() {
    EventManager::Clear();
    // The shipped texts in English: rows show localised texts and formats.
    rk::Localization::Shared().Clear();
    rusket::GlobalOption::LoadTables();
    rk::Localization::Shared().SetLanguage("English");
    rusket::BuildSceneManager(engine, rusket::Lark_Scene::SceneName::None);
    user.ResetData();
    user.isIntro = true;
  }
  ~AllyListTest() override { EventManager::Clear(); }

  /// Stores the record with `edit` applied to ally `id`, then builds the game scene on it.
  void Start(std::int64_t coins, int rubies = 0, int id = 0, const std::function<void(Ally&)>& edit = {}) {
    Start(coins, rubies, {{id, edit}});
  }
  /// The same with several allies set up.
  void Start(std::int64_t coins, int rubies,
             std::initializer_list<std::pair<int, std::function<void(Ally&)>>> edits) {
    user.LoadAll();
    user.coin = coins;
    user.ruby = rubies;
    for (const auto& [id, edit] : edits)
      if (id > 0 && edit) edit(AllyRecord(id));
    user.Save(true);
    rusket::BuildGameScene(scene);
    Step(2);
    list = engine.Find("//go_Ally")->GetComponent<rusket::AllyListController>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->listItem.size(), 15u);
  }
  Ally& AllyRecord(int id) { return *user.allyList[static_cast<std::size_t>(id - 1)]; }
  ListItemAlly& Row(int id) { return *list->Row(id); }
  std::string Text(const rk::Weak<rk::Label>& label) { return label->PlainText(); }
  rusket::NoticePopup& Notice() { return *rusket::Lark_Scene::Instance()->noticePopup; }
  std::string NoticeKey() { return Notice().noticeInfo ? Notice().noticeInfo->msg : ""; }

  rusket::AllyListController* list = nullptr;
};

/// An ally hired and levelled to `level` as the table has it.
inline std::function<void(Ally&)> AtLevel(int level) {
  return [level](Ally& a) {
    a.SetData(a.ID, level);
    a.isLive = level > 0;
  };
}

}  // namespace alliestest
