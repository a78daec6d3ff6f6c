#pragma once
// The real game scene over a returning player who owns the buildings a test gives them and
// holds some contracts; the building tab can be opened as a player would.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "buildings/BuildController.h"
#include "buildings/BuildListController.h"
#include "buildings/BuildObject.h"
#include "buildings/ListItemBuild.h"
#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "keys/GameManagerKeys.h"
#include "shell/BotUI.h"
#include "state/OwnedItems.h"
#include "support/GameSceneTest.h"
#include "ui/Lark_Scene.h"
#include "ui/NoticePopup.h"

namespace buildtest {

using rusket::Build;
using rusket::BuildListController;
using rusket::BuildObject;
using rusket::EventManager;
using rusket::ListItemBuild;

struct Owned {
  int ID;
  int level;
  float remainTime = 0.f;
};

/// Buildings 1 to `count` at the top level (10), but those in `others` as given there.
inline std::vector<Owned> AtTheTop(int count, const std::vector<Owned>& others) {
  std::vector<Owned> owned;
  for (int id = 1; id <= count; ++id) {
    const auto other =
        std::find_if(others.begin(), others.end(), [id](const Owned& o) { return o.ID == id; });
    owned.push_back(other != others.end() ? *other : Owned{id, 10});
  }
  return owned;
}

class BuildSceneTest : public rktest::GameSceneTest {
 protected:
  /// Stores the player with `owned` buildings and `contracts`, then plays the game scene.
  void PlayWith(const std::vector<Owned>& owned, int contracts = 0) {
    user.LoadAll();
    user.contract = contracts;
    for (const Owned& o : owned)
      rusket::Append(user.buildList, Build{.ID = o.ID, .level = o.level, .remainTime = o.remainTime});
    user.Save(true);
    Play({.heroLevel = 10});
    list = scene.Find("Lists/go_Build")->GetComponent<BuildListController>();
    ASSERT_NE(list, nullptr);
  }
  /// Opens the building tab (and with it the home map).
  void OpenTab() {
    engine.Find("//BotUI")->GetComponent<rusket::BotUI>()->ClickToggle(rusket::BotUI::TAB_LIST::BUILD);
    Step(2);
    map = engine.Find("//BuildController")->GetComponent<rusket::BuildController>();
    ASSERT_NE(map, nullptr);
  }
  Build* Record(int id) {
    const auto it = std::find_if(user.buildList.begin(), user.buildList.end(),
                                 [id](const auto& b) { return b->ID == id; });
    return it == user.buildList.end() ? nullptr : it->get();
  }
  ListItemBuild* Row(int id) { return list->Find(id); }
  /// The purchase entry's price, in the catalogue.
  int Price() { return user.buildBaseList.front().priceValue; }
  rusket::NoticePopup& Notice() { return *rusket::Lark_Scene::Instance()->noticePopup; }
  std::string NoticeText() { return Notice().noticeInfo ? Notice().noticeInfo->msg : ""; }
  bool NoticeShown() { return Notice().GetGameObject().ActiveInHierarchy(); }
  void AnswerYes() { Click("//NoticePopup/buttonYes"); }
  void AnswerOk() { Click("//NoticePopup/buttonOk"); }
  /// Presses the purchase row's button and says yes.
  void Buy() {
    Click("//00_build/goBuy/btnBuy");
    AnswerYes();
  }
  static bool Shown(const rk::Weak<rk::GameObject>& o) { return o.Get() && o->ActiveInHierarchy(); }
  int SoundCount(const std::string& name) {
    const auto& played = backend.NullSound().Effects();
    return static_cast<int>(std::count(played.begin(), played.end(), name));
  }

  /// What a purchase announces from here on: the building named (0 until then) and the wall
  /// raised (true) and taken down (false) around it.
  struct Announcement {
    int building = 0;
    std::vector<bool> walls;
  };
  Announcement& WatchAnnouncement() {
    EventManager::AddListener(rusket::GameManagerKeys::EVENT::BUILD_GET, &scene,
                              [this](int id) { announcement.building = id; });
    EventManager::AddListener(rusket::GameManagerKeys::EVENT::WALL, &scene,
                              [this](bool on) { announcement.walls.push_back(on); });
    return announcement;
  }

  BuildListController* list = nullptr;
  rusket::BuildController* map = nullptr;
  Announcement announcement;
};

}  // namespace buildtest
