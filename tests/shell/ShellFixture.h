#pragma once
// A null-backend engine over a new player's record; the event bus is cleared between tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "shell/GameManager.h"
#include "state/UserData.h"
#include "ui/APopup.h"

namespace rusket {
// Mission kinds by name in failure messages.
inline void PrintTo(ACHIEVEMENT_KIND kind, std::ostream* os) { *os << rk::EnumName(kind); }
}  // namespace rusket

namespace shelltest {

using KIND = rusket::ACHIEVEMENT_KIND;

/// An engine over a new player's record, with the tables loaded.
class ShellEngine : public ::testing::Test {
 protected:
  rk::NullBackend backend;
  rk::Engine engine{backend, 3};
  rk::UISystem& ui = rk::UISystem::Of(engine);
  rusket::UserData& user = rusket::UserData::Instance();
  rk::GameObject& scene = engine.CreateObject("SceneGame");

  static void SetUpTestSuite() {
    ASSERT_TRUE(rusket::CSVData::LoadDataAll());
    ASSERT_TRUE(rusket::BalanceManager::LoadDataAll());
  }

  ShellEngine() { rusket::EventManager::Clear(); }
  ~ShellEngine() override { rusket::EventManager::Clear(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
  }
  /// Clicks the button at a path, as an input script does.
  void Click(const std::string& path) {
    rk::GameObject* o = engine.Find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->ActiveInHierarchy()) << path;
    rk::Button* b = o->GetComponent<rk::Button>();
    ASSERT_NE(b, nullptr) << path;
    b->OnClick();
    Step();
  }

  rusket::Achievement& Mission(KIND kind) { return *user.achievement[static_cast<int>(kind)]; }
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
  int EffectCount(const std::string& name) {
    const auto& e = backend.NullSound().Effects();
    return static_cast<int>(std::count(e.begin(), e.end(), name));
  }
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
