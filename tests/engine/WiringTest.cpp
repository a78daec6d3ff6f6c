/*
 * Checks when a component's Required fields are verified and what follows if one is unset. Hider
 * logs its lifecycle calls, so its log shows how far a component got. With an initialiser the
 * check comes inside AddComponent, before Awake; without one it waits until the component is about
 * to start, which leaves the builder time to set the fields. In strict mode a fault throws
 * WiringError; otherwise it is printed to stderr once and the component is kept switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Required.h"
#include "engine/backend/null/NullBackend.h"

namespace {

using rk::GameObject;

/// Needs its target in Awake: hides it there, as a builder-made button is hidden until it is due.
struct Hider : rk::Component {
  // The string is the name that a wiring fault prints, and a fault lists the fields in declaration
  // order.
  rk::Required<GameObject> target{*this, "target"};
  rk::Required<GameObject> other{*this, "other"};
  std::vector<std::string> log;
  void Awake() override {
    log.push_back("Awake");
    // Without an initialiser, Awake can run before the builder has set the field, so Get may give
    // null here.
    if (GameObject* t = target.Get()) t->SetActive(false);
  }
  void OnEnable() override { log.push_back("OnEnable"); }
  void Start() override { log.push_back("Start"); }
  void OnDisable() override { log.push_back("OnDisable"); }
};

class WiringTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: the engine takes the backend, and the objects below
  // come from the engine.
  rk::NullBackend backend;
  rk::Engine engine{backend};
  GameObject& root = engine.CreateObject("Scene");
  GameObject& holder = root.AddChild("Holder");
  GameObject& target = root.AddChild("Target");
  void Frame() { engine.Step(1.f / 60.f); }
};

TEST_F(WiringTest, AnInitialiserWiresBeforeTheOneAwake) {
  Hider& h = holder.AddComponent<Hider>([&](Hider& c) {
    c.log.push_back("wired");
    c.target = &target;
    c.other = &root;
  });
  EXPECT_FALSE(target.ActiveSelf());  // Awake saw the wiring
  Frame();
  EXPECT_EQ(h.log, (std::vector<std::string>{"wired", "Awake", "OnEnable", "Start"}));
}

TEST_F(WiringTest, StrictModeStopsAMiswiredBuilderNamingThePathAndFields) {
  engine.SetStrictWiring(true);
  try {
    holder.AddComponent<Hider>([&](Hider& c) { c.other = &root; });
    ADD_FAILURE() << "no wiring fault";
  } catch (const rk::WiringError& e) {
    EXPECT_STREQ(e.what(), "Scene/Holder: not wired: target");
  }
  GameObject& second = root.AddChild("Second");
  try {
    second.AddComponent<Hider>([](Hider&) {});
    ADD_FAILURE() << "no wiring fault";
  } catch (const rk::WiringError& e) {
    EXPECT_STREQ(e.what(), "Scene/Second: not wired: target, other");
  }
}

TEST_F(WiringTest, FieldsSetAfterAddingAreCheckedBeforeStart) {
  engine.SetStrictWiring(true);
  Hider& wired = holder.AddComponent<Hider>();  // the builder sets the fields next
  wired.target = &target;
  wired.other = &root;
  Frame();
  EXPECT_EQ(wired.log.back(), "Start");

  GameObject& late = root.AddChild("Late");
  late.AddComponent<Hider>();
  EXPECT_THROW(Frame(), rk::WiringError);
}

TEST_F(WiringTest, AHiddenComponentIsCheckedWhenItFirstStarts) {
  engine.SetStrictWiring(true);
  holder.SetActive(false);
  holder.AddComponent<Hider>();
  Frame();  // never started: nothing to say yet
  holder.SetActive(true);
  EXPECT_THROW(Frame(), rk::WiringError);
}

TEST_F(WiringTest, OutsideStrictModeAFaultIsReportedOnceAndTheComponentStaysOff) {
  engine.SetStrictWiring(false);
  // Capture has to begin before the first AddComponent, since the fault of a component with an
  // initialiser is found there.
  testing::internal::CaptureStderr();
  Hider& early = holder.AddComponent<Hider>([](Hider&) {});
  GameObject& late = root.AddChild("Late");
  Hider& after = late.AddComponent<Hider>();
  after.other = &root;
  for (int i = 0; i < 3; ++i) Frame();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err,
            "rusket: wiring fault: Scene/Holder: not wired: target, other\n"
            "rusket: wiring fault: Scene/Late: not wired: target\n");
  EXPECT_TRUE(early.log.empty()) << "it would have used the missing field in Awake";
  early.SetEnabled(true);
  Frame();
  EXPECT_TRUE(early.log.empty()) << "enabled again, a component that never woke stays off";
  // No Start in the log: the check failed just before it, and OnDisable balances the OnEnable that
  // had already run.
  EXPECT_EQ(after.log, (std::vector<std::string>{"Awake", "OnEnable", "OnDisable"}));
  EXPECT_FALSE(after.Enabled());
}

TEST(WiringDefaultTest, TestsRunStrict) {
  // The test runner sets RUSKET_STRICT_WIRING, so every suite fails on a forgotten field.
  rk::NullBackend backend;
  // Strict mode is not set here, so the value read below is the default.
  rk::Engine engine{backend};
  EXPECT_TRUE(engine.StrictWiring());
}

}  // namespace
