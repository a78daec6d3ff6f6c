/*
 * Runs animation clips from JSON through sampling, playback and event delivery, on a null backend
 * where time moves by the dt passed to Step. A clip goes into the engine's AnimationLibrary first;
 * an Animator then picks it by name with AddClip, poses the GameObject and sends colour, sprites
 * and events to components such as Look, which records them. Other tests check that broken clips
 * are refused with a reason, that the shipped clips hold the events needed, and that a real Sprite
 * widget is driven the same way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/tween/Targets.h"

namespace {

using rk::AnimationClip;
using rk::Animator;

// The expectation does not end the test, so a rejected clip is replaced by an empty one rather
// than dereferenced.
AnimationClip ClipFrom(const char* json) {
  std::string error;
  auto clip = AnimationClip::FromJson(nlohmann::json::parse(json), error);
  EXPECT_TRUE(clip) << error;
  return clip ? *clip : AnimationClip{};
}

// Takes what an Animator sends besides transforms. The vectors keep arrival order, and an event is
// stored as function:argument, e.g. SetSound:Hit_09.
struct Look : rk::Component, rk::ColorTarget, rk::SpriteTarget, rk::AnimationEventReceiver {
  glm::vec4 color{1.f};
  std::vector<std::string> sprites, events;
  glm::vec4 GetTweenColor() const override { return color; }
  void SetTweenColor(const glm::vec4& c) override { color = c; }
  void SetAnimatedSprite(std::string_view s) override { sprites.emplace_back(s); }
  void OnAnimationEvent(const rk::AnimationEvent& e) override {
    events.push_back(e.function + ":" + e.argument);
  }
};

TEST(AnimationClip, TracksSampleLinearEasedAndSteppedKeys) {
  const AnimationClip clip = ClipFrom(R"({"name": "c", "length": 2, "tracks": [
      {"property": "position", "keys": [{"t": 0, "v": [0, 0]}, {"t": 1, "v": [100, 50], "ease": "InQuad"},
                                        {"t": 2, "v": [0, 150], "step": true}]},
      {"property": "scale", "keys": [{"t": 0.5, "v": 2}]}]})");
  const auto& pos = clip.tracks[0];
  EXPECT_EQ(pos.Sample(0.5f), glm::vec3(50.f, 25.f, 0.f));
  // The ease belongs to the key where the segment starts: halfway, InQuad gives 0.5 * 0.5 = 0.25,
  // so x = 100 - 100 * 0.25 = 75. A linear segment would give 50.
  EXPECT_NEAR(pos.Sample(1.5f).x, 75.f, 1e-3f) << "InQuad from the key at 1 s";
  EXPECT_EQ(pos.Sample(2.f), glm::vec3(0.f, 150.f, 0.f));
  EXPECT_EQ(clip.tracks[1].Sample(0.f), glm::vec3(2.f, 2.f, 1.f)) << "before the first key: its value";
}

TEST(AnimationClip, RejectsMalformedClipsWithAReason) {
  // Each entry is valid JSON with one rule broken: no name, zero length, unknown wrap, unknown
  // property, a key past the end, keys out of order, a one-number vector, unknown ease, an event
  // past the end.
  const char* bad[] = {
      R"({"length": 1})",
      R"({"name": "x", "length": 0})",
      R"({"name": "x", "length": 1, "wrap": "sometimes"})",
      R"({"name": "x", "length": 1, "tracks": [{"property": "colour", "keys": [{"t": 0, "v": 1}]}]})",
      R"({"name": "x", "length": 1, "tracks": [{"property": "scale", "keys": [{"t": 2, "v": 1}]}]})",
      R"({"name": "x", "length": 1, "tracks": [{"property": "scale", "keys": [{"t": 0.5, "v": 1}, {"t": 0.2, "v": 1}]}]})",
      R"({"name": "x", "length": 1, "tracks": [{"property": "scale", "keys": [{"t": 0, "v": [1]}]}]})",
      R"({"name": "x", "length": 1, "tracks": [{"property": "scale", "keys": [{"t": 0, "v": 1, "ease": "Wobbly"}]}]})",
      R"({"name": "x", "length": 1, "events": [{"t": 3, "name": "late"}]})",
  };
  for (const char* json : bad) {
    std::string error;
    EXPECT_FALSE(AnimationClip::FromJson(nlohmann::json::parse(json), error)) << json;
    EXPECT_FALSE(error.empty()) << json;
  }
  std::vector<std::string> errors;
  EXPECT_TRUE(rk::AnimationLibrary::Parse("{not json", "anim/broken", errors).empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("anim/broken: "));
}

// Pop runs once for 1 s with an event at each end and one in the middle; Spin loops every 0.5 s.
// The constructor body runs after the members below are built, so child exists when its position
// is set. Tests add the clips to the Animator themselves, since the first one added becomes the
// default.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    auto& lib = rk::AnimationLibrary::Of(engine);
    lib.Add(ClipFrom(R"({"name": "Pop", "length": 1, "tracks": [
        {"property": "scale", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 2}]},
        {"property": "alpha", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 1}]},
        {"property": "sprite", "keys": [{"t": 0, "v": "a"}, {"t": 0.5, "v": "b"}]},
        {"path": "child", "property": "position", "relative": true, "keys": [{"t": 0, "v": [0, 0]}, {"t": 1, "v": [0, 10]}]}],
        "events": [{"t": 0, "name": "Begin"}, {"t": 0.5, "sound": "Hit_09"}, {"t": 1, "name": "FinishAnim"}]})"));
    lib.Add(ClipFrom(R"({"name": "Spin", "length": 0.5, "wrap": "loop",
        "tracks": [{"property": "rotation", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 360}]}],
        "events": [{"t": 0.25, "name": "Half"}]})"));
    // A start away from zero tells the relative track, which should end at y = 5 + 10, from an
    // absolute one.
    child.SetLocalPosition({5.f, 5.f, 0.f});
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }

  rk::NullBackend backend;
  rk::Engine engine{backend};
  rk::GameObject& go = engine.CreateObject("Counter");
  rk::GameObject& child = go.AddChild("child");
  Look& look = go.AddComponent<Look>();
  Animator& anim = go.AddComponent<Animator>();
};

TEST_F(AnimatorTest, PlaysTheDefaultClipWhenFirstShownAndFiresEventsAtTheirTimes) {
  ASSERT_TRUE(anim.AddClip("Pop"));
  EXPECT_FALSE(anim.AddClip("NoSuchClip"));
  std::vector<std::string> handled;
  anim.SetEventHandler([&](const rk::AnimationEvent& e) { handled.push_back(e.argument); });
  Frames(1);
  EXPECT_TRUE(anim.IsPlaying("Pop"));
  EXPECT_EQ(handled, (std::vector<std::string>{"Begin"}));
  Frames(3);
  EXPECT_EQ(handled.size(), 1u) << "0.4 s: the event at 0.5 s has not come";
  Frames(1);
  // The receiver gets events even with a handler set. A JSON name arrives as SetString and a sound
  // as SetSound.
  EXPECT_EQ(look.events, (std::vector<std::string>{"SetString:Begin", "SetSound:Hit_09"}));
  // Two entries after five frames: the sprite is sent when the key changes, not on each frame.
  EXPECT_EQ(look.sprites, (std::vector<std::string>{"a", "b"}));
  EXPECT_FLOAT_EQ(look.color.a, 1.f);
  Frames(5);
  EXPECT_EQ(handled, (std::vector<std::string>{"Begin", "Hit_09", "FinishAnim"}));
  EXPECT_FALSE(anim.IsPlaying());
  EXPECT_EQ(go.LocalScale(), glm::vec3(2.f, 2.f, 1.f)) << "the last pose stays";
  EXPECT_NEAR(child.LocalPosition().y, 15.f, 1e-4f) << "relative track from where the child stood";
  EXPECT_EQ(child.LocalPosition().x, 5.f);
  Frames(5);
  EXPECT_EQ(handled.size(), 3u) << "a finished clip fires nothing more";
}

TEST_F(AnimatorTest, StopRewindAndSampleRestartFromTheFirstPose) {
  anim.AddClip("Pop");
  Frames(6);
  anim.Stop();
  EXPECT_FALSE(anim.IsPlaying());
  EXPECT_GT(go.LocalScale().x, 1.f) << "stopping keeps the pose";
  anim.Rewind();
  anim.Sample();
  EXPECT_EQ(go.LocalScale(), glm::vec3(0.f, 0.f, 1.f));
  look.events.clear();
  anim.Play("Pop");
  Frames(1);
  EXPECT_EQ(look.events, (std::vector<std::string>{"SetString:Begin"})) << "from the start, events again";
}

TEST_F(AnimatorTest, PlayingTheClipThatPlaysCarriesOnAndRewindRestartsIt) {
  anim.AddClip("Pop");
  Frames(3);
  // Play on the running clip leaves its time alone; Rewind is what starts it over, and the clip
  // goes on playing.
  anim.Play("Pop");
  EXPECT_NEAR(anim.GetTime(), 0.3f, 1e-4f);
  anim.Rewind();
  EXPECT_EQ(anim.GetTime(), 0.f);
  EXPECT_TRUE(anim.IsPlaying());
}

TEST_F(AnimatorTest, LoopingClipsWrapAndFireEveryCycle) {
  anim.AddClip("Spin");
  int halves = 0;
  anim.SetEventHandler([&](const rk::AnimationEvent&) { ++halves; });
  // 0 to 0.3 s passes the event at 0.25 s; 0.3 to 1.3 s passes it at 0.75 and 1.25 s, three in
  // all. The rotation is that of 0.3 s: 360 * 0.3 / 0.5 = 216.
  Frames(1, 0.3f);
  Frames(1, 1.0f);  // one long frame crosses two cycles
  EXPECT_EQ(halves, 3);
  EXPECT_TRUE(anim.IsPlaying());
  EXPECT_NEAR(go.LocalEulerAngles().z, 216.f, 1e-2f) << "1.3 s = 2 cycles + 0.3 s";
}

TEST_F(AnimatorTest, AHandlerMayRestartTheClipFromItsLastEvent) {
  anim.AddClip("Pop");
  int finishes = 0;
  // The handler calls back into the Animator while the last event is being delivered. The frame
  // that ends the clip must not then mark the restarted one as finished, or the second FinishAnim
  // would not come. 25 frames are 2.5 s, enough for two runs of 1 s.
  anim.SetEventHandler([&](const rk::AnimationEvent& e) {
    if (e.argument != "FinishAnim") return;
    if (++finishes == 1) {
      anim.Stop();
      anim.Play("Pop");
    }
  });
  Frames(25);
  EXPECT_EQ(finishes, 2);
}

TEST_F(AnimatorTest, HidingStopsAndShowingPlaysTheDefaultClipFromTheStart) {
  // Spin is the default because it was added first, so it plays on showing even though Pop was the
  // clip that hiding cut off.
  anim.AddClip("Spin");
  anim.AddClip("Pop");
  Frames(2);
  anim.Play("Pop");
  go.SetActive(false);
  EXPECT_FALSE(anim.IsPlaying());
  Frames(2);
  go.SetActive(true);
  EXPECT_TRUE(anim.IsPlaying("Spin"));
  EXPECT_EQ(anim.GetTime(), 0.f);
}

TEST_F(AnimatorTest, SetTimeSkipsTheEventsBeforeIt) {
  anim.playAutomatically = false;
  anim.AddClip("Pop");
  anim.Play("Pop");
  // Jumps over the events at 0 and 0.5 s; five frames then go from 0.6 s past 1 s, so just the
  // last one fires.
  anim.SetTime(0.6f);
  Frames(5);
  EXPECT_EQ(look.events, (std::vector<std::string>{"SetString:FinishAnim"}));
}

TEST(AnimationLibrary, EveryShippedClipLoadsAndTheGamesNamesExist) {
  rk::NullBackend backend;
  rk::Engine engine{backend};
  auto& lib = rk::AnimationLibrary::Of(engine);
  // front() is evaluated only if the check fails, so it is not called on an empty list.
  EXPECT_TRUE(lib.Errors().empty()) << lib.Errors().front();
  struct Need {
    const char* clip;
    std::vector<const char*> events;
  };
  // An empty list asks just for the clip to exist. Further events in a clip, and their order, are
  // not checked.
  const Need needs[] = {
      {"Intro", {"Move", "FinishIntro"}},
      {"AllyHire", {"HireFinish"}},
      {"PopupClose", {"FinishAnim"}},
      {"CoinCounter", {"FinishAnim"}},
      {"DoubleCounter", {"FinishAnim"}},
      {"BuildTouch", {"FinishAnim"}},
      {"BuildIn", {"FinishAnim"}},
      {"CatIdle", {"JumpStart", "JumpEnd", "Finish"}},
      {"Fader", {"FadeOut", "FadeIn"}},
      {"Rebirth", {"ScaleUp", "FinishAnim"}},
      {"NewsInAlbum", {"FinishAnim"}},
      {"EventItemBusIn", {"BusIn"}},
      {"EventRichIn", {"ButtonON"}},
      {"EventThief", {"Start", "StealStart", "StealEnd", "haha", "FinishAnim"}},
      {"EventLottoIn", {"Hit", "FinishAnim"}},
      {"PopupOpen", {}},
      {"ButtonPunch", {}},
      {"AlbumNews", {}},
      {"PopupOpenType1", {}},
  };
  for (const Need& need : needs) {
    const AnimationClip* clip = lib.Find(need.clip);
    ASSERT_TRUE(clip) << need.clip;
    std::vector<std::string> names;
    for (const auto& e : clip->events) names.push_back(e.argument);
    for (const char* e : need.events)
      EXPECT_NE(std::find(names.begin(), names.end(), e), names.end()) << need.clip << " lacks " << e;
  }
  for (int id = 1; id <= 15; ++id) EXPECT_TRUE(lib.Find("AllyIdle" + std::to_string(id))) << id;
}

}  // namespace

#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"

namespace {

TEST(WidgetTargets, TweensAndClipsDriveAWidgetsAlphaAndSprite) {
  rk::NullBackend backend;
  rk::Engine engine{backend};
  rk::GameObject& go = engine.CreateObject("icon_coin");
  rk::Sprite& sprite = go.AddComponent<rk::Sprite>();
  sprite.SetColor({1.f, 0.f, 0.f, 1.f});
  rk::Tween::Fade(sprite, 0.25f, 0.2f);
  for (int i = 0; i < 30; ++i) engine.Step(0.01f);
  EXPECT_FLOAT_EQ(sprite.Alpha(), 0.25f);
  // The faded alpha is held apart from the colour, whose own alpha stays 1.
  EXPECT_EQ(sprite.Color(), glm::vec4(1.f, 0.f, 0.f, 1.f));

  rk::AnimationLibrary::Of(engine).Add(ClipFrom(R"({"name": "Blink", "length": 1, "tracks": [
      {"property": "alpha", "keys": [{"t": 0, "v": 1}, {"t": 1, "v": 0}]},
      {"property": "sprite", "keys": [{"t": 0, "v": "coin_a"}, {"t": 0.5, "v": "coin_b"}]}]})"));
  Animator& anim = go.AddComponent<Animator>();
  anim.AddClip("Blink");
  // After 0.6 s the track from 1 to 0 stands at 0.4, replacing the 0.25 left by the fade, and the
  // sprite has switched at 0.5 s.
  for (int i = 0; i < 6; ++i) engine.Step(0.1f);
  EXPECT_EQ(sprite.SpriteName(), "coin_b");
  EXPECT_NEAR(sprite.Alpha(), 0.4f, 0.02f);
}

}  // namespace
