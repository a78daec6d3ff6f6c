/*
 * Sets up the state that platform tests share: local screens, texts, service settings, a player
 * record and a count of rubies added. The texts, settings and events outlive a single test, so the
 * constructor clears or overwrites them, and the destructor clears events and texts again. The
 * ruby listener is added after the clear, which would remove it, and it captures the fixture, so
 * it must be gone before the fixture is.
 */
#pragma once
// A null-backend engine with an in-memory store, a fresh player record and the texts the
// platform screens use; class-wide values are put back between tests.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/EventManager.h"
#include "engine/Time.h"
#include "engine/text/Localization.h"
#include "platform/LarkDefines.h"
#include "play/GameRuby.h"
#include "scenes/PlatformServices.h"
#include "state/UserData.h"
#include "support/GameEngineTest.h"

namespace platformtest {

class PlatformTest : public rktest::GameEngineTest<5> {
 protected:
  PlatformTest() {
    rusket::InstallLocalScreens(engine);
    rusket::EventManager::Clear();
    rk::Localization::Shared().Clear();
    // The header row names the language column, so it has to match the name given to SetLanguage
    // below.
    rk::Localization::Shared().Merge(
        "Key,English\nTitle_Title,Rusket\nGame_Notification_Poison,{0} is sick!\n");
    rk::Localization::Shared().SetLanguage("English");
    rusket::PlatformSettings settings;
    settings.support_mail = "help@example.com";
    settings.leaderboard_combo = "combo";
    settings.leaderboard_coin_per_sec = "cps";
    settings.leaderboard_coin = "coin";
    settings.video_app_id = "app";
    rusket::LarkDefines::SetSettings(settings);
    rusket::LarkDefines::banner_height = 0;
    rusket::LarkDefines::banner_loading = false;
    user.SetList();
    user.achievement.clear();
    user.ResetData();
    user.AddAchievement();
    rusket::EventManager::AddListener(rusket::GameRuby::EVENT::ADD, &scene, [this](int n) { rubies += n; });
  }
  ~PlatformTest() override {
    rusket::EventManager::Clear();
    rk::Localization::Shared().Clear();
  }

  int rubies = 0;
};

}  // namespace platformtest
