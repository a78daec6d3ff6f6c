#pragma once
// A null-backend engine over a new player's record; the event bus is cleared between tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "shell/GameManager.h"
#include "state/UserData.h"
#include "support/GameEngineTest.h"
#include "ui/APopup.h"

namespace rusket {
// Mission kinds by name in failure messages.
inline void PrintTo(ACHIEVEMENT_KIND kind, std::ostream* os) { *os << rk::EnumName(kind); }
}  // namespace rusket

namespace shelltest {

using KIND = rusket::ACHIEVEMENT_KIND;

/// An engine over a new player's record, with the tables loaded.
class ShellEngine : public rktest::GameEngineTest<3> {
 protected:
  ShellEngine() { rusket::EventManager::Clear(); }
  ~ShellEngine() override { rusket::EventManager::Clear(); }

  std::vector<KIND> Completed() {
    std::vector<KIND> kinds;
    for (const auto& a : user.achievement)
      if (a->isComplete) kinds.push_back(a->kind);
    return kinds;
  }
  std::vector<int> Albums() {
    std::vector<int> ids;
    for (const auto& a : user.albumList) ids.push_back(a->ID);
    return ids;
  }
  bool Saved() { return engine.Prefs().HasKey("USER_DATA"); }
};

/// A scene holding only the controller and an album news popup.
class ShellTest : public ShellEngine {
 protected:
  // First, as in the game: its waking loads the record the others read.
  rusket::GameManager& manager = scene.AddChild("GameManager").AddComponent<rusket::GameManager>();
  rusket::APopup& news = AddPopup("PopupAlbumNews");

  ShellTest() { manager.SetPopup(rusket::GameManager::POPUP_LIST::ALBUM_NEWS, news); }

  /// Starts the scene; the new player's game starts at once (the scene has no intro).
  void StartScene() {
    Step();
    ASSERT_TRUE(manager.isGameStart);
    backend.NullSound().ClearEffects();
  }
  rusket::APopup& AddPopup(const std::string& name) {
    rk::GameObject& object = scene.AddChild(name);
    object.SetActive(false);
    return object.AddComponent<rusket::APopup>();
  }
};

}  // namespace shelltest
