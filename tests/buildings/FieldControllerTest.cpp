// The stage background on the real game scene: a field change behind the fade (background, belt
// frame, music, status, FADE_IN), darkening that overlapping events and fever share, the shake.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/FieldController.h"
#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/art/SpriteRecipe.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"
#include "support/GameSceneTest.h"

namespace {

using rusket::EventManager;
using rusket::FieldController;
using EFFECT = FieldController::EFFECT;

// Drives the stage background through broadcast events and reads back what the player would see:
// sprites, tint, music and the stage's position. Play builds the scene, finds the controller and
// starts counting FADE_IN, so it must come before anything that uses `field`. Fades and shakes
// spread over time, so tests move the clock with Seconds and look at moments before, during and
// after; darkening is read at once.
class FieldControllerTest : public rktest::GameSceneTest {
 protected:
  // Done in the constructor so the sprite sizes are in place before a test builds the scene.
  FieldControllerTest() { rk::SpriteCatalogue::Load().ApplySizes(rk::UISystem::Of(engine).Sprites()); }
  void Play() {
    // Qualified because this Play hides the base class's.
    GameSceneTest::Play({});
    field = engine.Find("//FieldController")->GetComponent<FieldController>();
    ASSERT_NE(field, nullptr);
    // Added once the scene is up, so the count covers only what the test itself causes.
    EventManager::AddListener(FieldController::EVENT::FADE_IN, &scene, [this] { ++fadeIns; });
  }
  std::string Background() const { return field->tex_field->SpriteName(); }
  glm::vec4 Tint() const { return field->tex_field->Color(); }

  FieldController* field = nullptr;
  int fadeIns = 0;
};

TEST_F(FieldControllerTest, AChangeSwapsTheFieldWhileTheScreenIsDarkThenEnds) {
  Play();
  EXPECT_EQ(Background(), "Field/bg_001");
  EventManager::Broadcast(FieldController::EVENT::CHANGE_FIELD, 3);
  EXPECT_EQ(FieldController::status, FieldController::STATUS::CHANGE);
  EXPECT_EQ(Background(), "Field/bg_001") << "the old field stays until the screen is dark";
  // Falls between the swap and the end of the fade: the new field is in, but FADE_IN has not been
  // raised. The next half second carries the clock past the end.
  Seconds(0.45f);
  EXPECT_EQ(Background(), "Field/bg_003");
  EXPECT_EQ(field->spr_belt->SpriteName(), "belt_frame_003");
  EXPECT_EQ(backend.NullSound().Music(), "stage3_ghost");
  EXPECT_EQ(fadeIns, 0);
  Seconds(0.5f);
  EXPECT_EQ(FieldController::status, FieldController::STATUS::NORMAL);
  EXPECT_EQ(fadeIns, 1);
  EXPECT_FALSE(field->fader->GetGameObject().ActiveSelf());
}

TEST_F(FieldControllerTest, AChangeToTheFieldShownOrUnderWayEndsOnceAtOnce) {
  Play();
  // Field 1 is already shown, so there is nothing to fade; the end is announced within the
  // broadcast, before any time passes.
  EventManager::Broadcast(FieldController::EVENT::CHANGE_FIELD, 1);
  EXPECT_EQ(fadeIns, 1) << "the field already shown";
  EXPECT_EQ(FieldController::status, FieldController::STATUS::NORMAL);
  EventManager::Broadcast(FieldController::EVENT::CHANGE_FIELD, 2);
  EventManager::Broadcast(FieldController::EVENT::CHANGE_FIELD, 2);  // a won battle asks twice
  EXPECT_EQ(fadeIns, 1) << "the running change raises its own FADE_IN at its end";
  // The count goes from 1 to 2, not 3: the repeated request neither restarts the change nor adds a
  // second ending.
  Seconds(1.f);
  EXPECT_EQ(fadeIns, 2);
}

TEST_F(FieldControllerTest, AFieldWithoutPictureKeepsTheBackground) {
  Play();
  EXPECT_FALSE(field->Load("bg_999"));
  // Sets the field by hand and calls the swap directly, leaving out the fade, to show that a
  // missing picture changes neither background nor belt frame.
  field->currentID = 9;
  field->ChangeMap();
  EXPECT_EQ(Background(), "Field/bg_001");
  EXPECT_EQ(field->spr_belt->SpriteName(), "belt_frame_001");
}

struct DarkCase {
  const char* name;
  std::vector<EFFECT> effects;
  bool dark;
};

class DarkeningTest : public FieldControllerTest, public ::testing::WithParamInterface<DarkCase> {};

TEST_P(DarkeningTest, TheStageStaysDarkUntilTheLastDarkeningEnds) {
  Play();
  for (EFFECT e : GetParam().effects) EventManager::Broadcast(FieldController::EVENT::CHANGE_EFFECT, e);
  // The expected tint is that of a count which stops at 0. DARK, DARK, NORMAL leaves 1, still
  // dark; NORMAL, DARK goes 0, then 1, dark as well, where a count allowed to reach -1 would end
  // at 0 and stay light.
  EXPECT_EQ(Tint(), GetParam().dark ? FieldController::kDarkTint : glm::vec4(1.f));
}

INSTANTIATE_TEST_SUITE_P(
    Effects, DarkeningTest,
    ::testing::Values(DarkCase{"fever", {EFFECT::DARK}, true},
                      DarkCase{"feverEnds", {EFFECT::DARK, EFFECT::NORMAL}, false},
                      // Fever starts during a bus event, then the event ends: still fever.
                      DarkCase{"feverDuringEvent", {EFFECT::DARK, EFFECT::DARK, EFFECT::NORMAL}, true},
                      DarkCase{
                          "bothEnd", {EFFECT::DARK, EFFECT::DARK, EFFECT::NORMAL, EFFECT::NORMAL}, false},
                      // An end without a start must not eat the next start.
                      DarkCase{"strayEnd", {EFFECT::NORMAL, EFFECT::DARK}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldControllerTest, AShakeRunningFinishesBeforeANewOneAndTheStageEndsWhereItWas) {
  Play();
  rk::GameObject& stage = *field->gameRoot.Get();
  // Taken before the first shake, so every later comparison is with the true resting place.
  const glm::vec3 home = stage.LocalPosition();
  EventManager::Broadcast(FieldController::EVENT::SCREEN_SHAKE);
  Seconds(0.25f);
  EXPECT_NE(stage.LocalPosition(), home);
  EventManager::Broadcast(FieldController::EVENT::SCREEN_SHAKE);  // a second bomb mid-shake
  // Now 0.55 seconds after the first shake began but only 0.3 after the second request. Being home
  // shows that the request was dropped; at 0.25 seconds a shake is still moving the stage.
  Seconds(0.3f);
  EXPECT_EQ(stage.LocalPosition(), home) << "the first shake's end is the end";
  EventManager::Broadcast(FieldController::EVENT::SCREEN_SHAKE);
  Seconds(0.1f);
  EXPECT_NE(stage.LocalPosition(), home) << "a later bomb shakes again";
  Seconds(0.5f);
  EXPECT_EQ(stage.LocalPosition(), home);
}

}  // namespace
