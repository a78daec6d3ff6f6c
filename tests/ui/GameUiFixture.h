/*
 * Gives each widget test a small text table in English, static flags in a known state, and helpers
 * that push input and step one frame so that it is handled. The texts, listeners and flags are
 * shared by the whole process, so they are reset both before and after a test.
 */
#pragma once
// A null-backend engine with the scene manager's tree, a few text keys, and clean class-wide
// state between tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "support/EngineTest.h"
#include "ui/LoadingUI.h"

namespace uitest {

class GameUiTest : public rktest::EngineTest {
 protected:
  GameUiTest() : EngineTest(3) {
    // Merge adds to what is there, so keys left by an earlier test are cleared first.
    rk::Localization::Shared().Clear();
    rk::Localization::Shared().Merge(
        "Key,English,Korean\n"
        "Base_YES,Yes,예\nBase_NO,No,아니요\nBase_OK,OK,확인\nBase_Quit,Quit the game?,게임을 종료할까요?\n"
        "Detail_Buff2,Auto taps!,자동\nDetail_Buff5,Bonus up!,보너스\n");
    rk::Localization::Shared().SetLanguage("English");
    ResetClassWide();
  }
  ~GameUiTest() override {
    ResetClassWide();
    rk::Localization::Shared().Clear();
  }
  static void ResetClassWide() {
    rusket::EventManager::Clear();
    rusket::LoadingUI::isActive = false;
    rusket::Defines::backspacePopup = false;
  }

  void Back() {
    backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Back));
    Step();
  }
  // Press and release arrive in the same frame, which makes one click.
  void TapWorld(glm::vec2 world) {
    const glm::vec3 s = engine.MainCamera().WorldToScreen({world.x, world.y, 0.f});
    backend.Push(rk::InputEvent::Pointer(rk::InputEvent::Type::PointerDown, {s.x, s.y}));
    backend.Push(rk::InputEvent::Pointer(rk::InputEvent::Type::PointerUp, {s.x, s.y}));
    Step();
  }
};

}  // namespace uitest
