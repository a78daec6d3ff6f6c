#pragma once
// The real game scene with its random events, for tests that place events themselves: the
// scheduler is stopped so that nothing else comes, and the stage's darkening is counted.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "events/EventController.h"
#include "events/ItemEvent.h"
#include "keys/FieldControllerKeys.h"
#include "keys/TargetControllerKeys.h"
#include "state/UserData.h"
#include "support/GameSceneTest.h"

namespace eventtest {

using rusket::EventController;
using rusket::EventManager;
using rusket::ItemEvent;
using KIND = ItemEvent::KIND;

class EventSceneTest : public rktest::GameSceneTest {
 protected:
  EventController* controller = nullptr;
  int darkened = 0;
  int lightened = 0;
  std::vector<KIND> removed;
  std::vector<KIND> caught;

  /// Builds the scene for `p`; the scheduler draws nothing of its own.
  void Begin(const rktest::Player& p = {}) {
    Play(p);
    controller = engine.Find("//EventController")->GetComponent<EventController>();
    ASSERT_NE(controller, nullptr);
    controller->StopEvent();
    // No targets either: their payouts would blur the coins the events move.
    EventManager::Broadcast(rusket::TargetControllerKeys::EVENT::ITEM_MAKE, false);
    EventManager::AddListener(rusket::FieldControllerKeys::EVENT::CHANGE_EFFECT, &scene,
                              [this](rusket::FieldControllerKeys::EFFECT e) {
                                ++(e == rusket::FieldControllerKeys::EFFECT::DARK ? darkened : lightened);
                              });
    EventManager::AddListener(ItemEvent::EVENT::REMOVE, &scene,
                              [this](ItemEvent* e) { removed.push_back(e->kind); });
    EventManager::AddListener(ItemEvent::EVENT::CATCH, &scene,
                              [this](ItemEvent* e) { caught.push_back(e->kind); });
  }
  void Seconds(float s) { Step(static_cast<int>(s * 60.f + 0.5f)); }
  /// Places an event as the scheduler would after its draw.
  void Make(KIND kind) {
    controller->isFirstBus = true;
    EventManager::Broadcast(ItemEvent::EVENT::MAKE, kind);
  }
  /// The shown event object of a kind ("EventThief"), or null.
  rk::GameObject* Shown(KIND kind) {
    return engine.Find("//" + std::string(ItemEvent::GetTypeToString(kind)));
  }
  template <typename T>
  T& Item(KIND kind) {
    rk::GameObject* o = Shown(kind);
    EXPECT_NE(o, nullptr);
    return *o->GetComponent<T>();
  }
  /// The path an input script clicks to tap an event.
  static std::string TapPath(KIND kind) {
    return kind == KIND::SPACE_SHIP ? "//goShip/btn_item"
                                    : "//" + std::string(ItemEvent::GetTypeToString(kind)) + "/btn_item";
  }
  void Tap(KIND kind) { Click(TapPath(kind)); }
  bool HasAlbum(rusket::AlbumBase::KIND kind) {
    return std::any_of(user.albumList.begin(), user.albumList.end(),
                       [kind](const auto& a) { return a->ID == static_cast<int>(kind); });
  }
};

}  // namespace eventtest
