/*
 * Pins down when the engine calls component callbacks and in which order, and also covers object
 * lookup, scene loading, time scaling and world transforms. The engine runs on a null backend, and
 * time moves only when a test runs a frame. Recorder components append each callback to the
 * fixture's log, which the life-cycle tests compare with the expected sequence. Some effects are
 * immediate and others wait for the next frame, so where a check stands relative to Frame() is
 * part of what it tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/ui/Transform2D.h"

namespace {

using rk::Engine;
using rk::GameObject;

// Writes "tag:Callback" for each callback it receives. Several recorders can share one log, with
// the tag telling them apart.
struct Recorder : rk::Component {
  // In the initialiser list the name in brackets is the parameter, so the reference member binds
  // to the caller's log, which must outlive the component.
  explicit Recorder(std::vector<std::string>& log, std::string tag = "c") : log(log), tag(std::move(tag)) {}
  void Awake() override { log.push_back(tag + ":Awake"); }
  void OnEnable() override { log.push_back(tag + ":OnEnable"); }
  void Start() override { log.push_back(tag + ":Start"); }
  void Update() override { log.push_back(tag + ":Update"); }
  void OnDisable() override { log.push_back(tag + ":OnDisable"); }
  void OnDestroy() override { log.push_back(tag + ":OnDestroy"); }
  void OnApplicationPause(bool p) override { log.push_back(tag + (p ? ":Pause" : ":Resume")); }
  void OnApplicationQuit() override { log.push_back(tag + ":Quit"); }
  std::vector<std::string>& log;
  std::string tag;
};

class EngineTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // outlives the engine, whose shutdown still logs
  rk::NullBackend backend;
  // Declared last because members are destroyed in reverse order: the engine goes first, while the
  // backend and the log it uses still exist.
  Engine engine{backend};
  // One frame of a sixtieth of a second.
  void Frame() { engine.Step(1.f / 60.f); }
};

TEST_F(EngineTest, CallsLifeCycleInOrder) {
  GameObject& go = engine.CreateObject("A");
  go.AddComponent<Recorder>(log);
  // Both calls happen inside AddComponent, before any frame has run.
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  Frame();
  Frame();
  // Start comes in the first frame, just before the first Update, and is not repeated in the
  // second.
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:Update"}));
}

TEST_F(EngineTest, StartRunsOnceAcrossHideAndShow) {
  GameObject& go = engine.CreateObject("A");
  go.AddComponent<Recorder>(log);
  Frame();
  go.SetActive(false);
  Frame();  // hidden: no update
  go.SetActive(true);
  Frame();
  // Showing the object again brings OnEnable but no second Start, and the hidden frame leaves no
  // entry.
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:OnDisable",
                                           "c:OnEnable", "c:Update"}));
}

TEST_F(EngineTest, ComponentOnHiddenObjectWaitsForFirstShow) {
  GameObject& parent = engine.CreateObject("P");
  parent.SetActive(false);
  GameObject& child = parent.AddChild("C");
  child.AddComponent<Recorder>(log);
  Frame();
  // Awake does not wait for the object to be shown; OnEnable, Start and Update do, even when it is
  // the parent that is hidden.
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake"}));
  parent.SetActive(true);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:Start", "c:Update"}));
}

// Sees, from its OnEnable/OnDisable, whether its object's first child is active in the hierarchy.
struct ChildWatcher : rk::Component {
  explicit ChildWatcher(std::vector<std::string>& log) : log(log) {}
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  // Needs a first child on the object by the time it is enabled or disabled, since Child(0) is
  // read without a check.
  void Note(const char* what) {
    log.push_back(std::string(what) +
                  (GetGameObject().Child(0).ActiveInHierarchy() ? ":child on" : ":child off"));
  }
  std::vector<std::string>& log;
};

TEST_F(EngineTest, ShowingAndHidingHandlersSeeTheWholeSubtreeChanged) {
  GameObject& parent = engine.CreateObject("P");
  parent.SetActive(false);
  parent.AddChild("C").AddComponent<Recorder>(log);
  // Added while the parent is hidden, so its OnEnable comes from SetActive below and not from
  // being added.
  parent.AddComponent<ChildWatcher>(log);
  parent.SetActive(true);
  parent.SetActive(false);
  // The child already reads as on or off in the parent's handler, although its own handler runs
  // later. The state of the whole subtree therefore changes first, and the handlers follow from
  // the parent down.
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "enable:child on", "c:OnEnable", "disable:child off",
                                           "c:OnDisable"}));
}

TEST_F(EngineTest, UpdatesRunInCreationOrder) {
  GameObject& a = engine.CreateObject("A");
  GameObject& b = a.AddChild("B");
  // The recorder on the child is added before the one on its parent, so hierarchy order and
  // creation order disagree and the log shows which one counts.
  b.AddComponent<Recorder>(log, "b");
  a.AddComponent<Recorder>(log, "a");
  log.clear();
  Frame();
  // The first frame also logs both Start calls; clearing after it leaves only the updates of the
  // second.
  log.clear();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"b:Update", "a:Update"}));
}

TEST_F(EngineTest, DestructionIsDeferredButWeakHandlesSeeItAtOnce) {
  GameObject& go = engine.CreateObject("A");
  auto& rec = go.AddComponent<Recorder>(log);
  rk::Weak<Recorder> weak(&rec);
  rk::Weak<GameObject> weakGo(&go);
  Frame();
  log.clear();
  go.Destroy();
  // Weak handles turn empty and Find stops returning the object as soon as Destroy is called, but
  // OnDisable and OnDestroy wait for the next frame.
  EXPECT_FALSE(weak);
  EXPECT_FALSE(weakGo);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(engine.Find("A"), nullptr);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable", "c:OnDestroy"}));
  EXPECT_EQ(engine.Roots().size(), 0u);
}

// Counts in a variable owned by the test, which can still be read once the component is gone.
struct SelfDestroyer : rk::Component {
  explicit SelfDestroyer(int& updates) : updates(updates) {}
  void Update() override {
    ++updates;
    GetGameObject().Destroy();
  }
  int& updates;
};

TEST_F(EngineTest, ObjectDestroyedDuringUpdateStopsUpdatingOthersKeepGoing) {
  int updates = 0;
  // Created before B, so the destruction happens while B is still waiting for its update in the
  // same frame.
  engine.CreateObject("A").AddComponent<SelfDestroyer>(updates);
  GameObject& b = engine.CreateObject("B");
  b.AddComponent<Recorder>(log, "b");
  Frame();
  Frame();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(engine.Roots().size(), 1u);
  // B is updated in both frames: removing A neither skips it nor runs it twice.
  EXPECT_EQ(std::count(log.begin(), log.end(), "b:Update"), 2);
}

TEST_F(EngineTest, PauseAndQuitReachLiveComponents) {
  engine.CreateObject("A").AddComponent<Recorder>(log);
  GameObject& hidden = engine.CreateObject("H");
  hidden.AddComponent<Recorder>(log, "h");
  hidden.SetActive(false);
  log.clear();
  // The event is only queued here; the next frame takes it from the backend and passes it on.
  backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Pause));
  Frame();
  engine.BroadcastQuit();
  EXPECT_NE(std::find(log.begin(), log.end(), "c:Pause"), log.end());
  // An application pause reaches components on hidden objects too, unlike Update.
  EXPECT_NE(std::find(log.begin(), log.end(), "h:Pause"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "c:Quit"), log.end());
}

TEST_F(EngineTest, FindsObjectsByFullAndSuffixPath) {
  GameObject& root = engine.CreateObject("SceneGame");
  GameObject& bot = root.AddChild("BotUI");
  GameObject& tab = bot.AddChild("tg_ally");
  GameObject& row = root.AddChild("ListItemAlly07");
  GameObject& btn = row.AddChild("btn_levelup");
  EXPECT_EQ(engine.Find("SceneGame/BotUI/tg_ally"), &tab);
  // A leading "//" matches the end of a path at any depth, while a path without it starts at a
  // root object.
  EXPECT_EQ(engine.Find("//ListItemAlly07/btn_levelup"), &btn);
  EXPECT_EQ(engine.Find("//levelup"), nullptr);  // whole names only
  EXPECT_EQ(engine.Find("SceneGame/Nope"), nullptr);
  row.SetActive(false);
  EXPECT_EQ(engine.Find("//ListItemAlly07/btn_levelup"), nullptr);  // suffix paths find active objects
}

TEST_F(EngineTest, SceneLoadCompletesOnALaterFrameAndKeepsPersistentObjects) {
  engine.RegisterScene("One", [](Engine& e) { e.CreateObject("One"); });
  engine.RegisterScene("Two", [](Engine& e) { e.CreateObject("Two"); });
  GameObject& manager = engine.CreateObject("SceneManager");
  // Marks the manager to survive the change of scene, which removes objects such as "One".
  engine.DontDestroyOnLoad(manager);
  engine.LoadScene("One");
  // LoadScene only asks for the change; the scene's objects appear during the next frame.
  EXPECT_EQ(engine.Find("One"), nullptr);
  Frame();
  ASSERT_NE(engine.Find("One"), nullptr);
  engine.LoadScene("Two");
  Frame();
  EXPECT_EQ(engine.Find("One"), nullptr);
  EXPECT_NE(engine.Find("Two"), nullptr);
  EXPECT_NE(engine.Find("SceneManager"), nullptr);
  EXPECT_EQ(engine.ActiveScene(), "Two");
  // An unregistered name is refused in the call itself, not on a later frame.
  EXPECT_THROW(engine.LoadScene("Nope"), std::invalid_argument);
}

TEST_F(EngineTest, TimeScaleScalesDeltaButNotUnscaled) {
  rk::Time::SetTimeScale(0.5f);
  Frame();
  EXPECT_FLOAT_EQ(rk::Time::Delta(), 0.5f / 60.f);
  EXPECT_FLOAT_EQ(rk::Time::UnscaledDelta(), 1.f / 60.f);
  // The scale is static state, not part of the fixture, so it is put back for the tests that
  // follow.
  rk::Time::SetTimeScale(1.f);
}

TEST_F(EngineTest, WorldTransformsFollowParents) {
  GameObject& parent = engine.CreateObject("P");
  parent.SetLocalPosition({100, 50, 0});
  parent.SetLocalScale({2, 2, 1});
  GameObject& child = parent.AddChild("C");
  child.SetLocalPosition({10, 0, 0});
  // The parent's scale applies to the child's offset: 100 + 2 * 10 = 120.
  EXPECT_FLOAT_EQ(child.Position().x, 120.f);
  child.SetPosition({0, 0, 0});
  // Placing the child at the world origin is undone through the parent: (0 - 100) / 2 = -50 and (0
  // - 50) / 2 = -25.
  EXPECT_FLOAT_EQ(child.LocalPosition().x, -50.f);
  EXPECT_FLOAT_EQ(child.LocalPosition().y, -25.f);
  child.SetParent(nullptr, true);
  EXPECT_NEAR(child.Position().x, 0.f, 1e-4);
  // Leaving the parent with the world transform kept moves the parent's scale of 2 into the
  // child's own scale.
  EXPECT_NEAR(child.LocalScale().x, 2.f, 1e-4);
}

// World values are kept between reads: every change above an object must reach it, through both
// the flat transform (drawing) and the matrices (positions, world moves).
TEST_F(EngineTest, KeptWorldValuesFollowEveryChangeAbove) {
  using Change = std::function<void(GameObject & grand, GameObject & parent, GameObject & other)>;
  // Each case makes one change above the child and gives the place where the child must then be.
  struct Case {
    const char* change;
    Change apply;
    glm::vec2 expected;  // the child's world position afterwards
  };
  // The child starts at (100 + 10 + 1, 0) = (111, 0), and "Other" stands at (0, 500). Moving the
  // parent there without its grandparent gives (10 + 1, 500); moving the grandparent there gives
  // (111, 500).
  const std::vector<Case> cases = {
      {"grandparent moves",
       [](auto& g, auto&, auto&) {
         // 200 + 10 + 1 = 211.
         g.SetLocalPosition({200, 0, 0});
       },
       {211, 0}},
      {"parent scales",
       [](auto&, auto& p, auto&) {
         // Only the child's own offset is doubled: 100 + 10 + 2 * 1 = 112.
         p.SetLocalScale({2, 2, 1});
       },
       {112, 0}},
      {"grandparent turns",
       [](auto& g, auto&, auto&) {
         // A quarter turn about the grandparent swings the offset (11, 0) to (0, 11), giving (100,
         // 11).
         g.SetLocalEulerAngles({0, 0, 90});
       },
       {100, 11}},
      {"parent moves under another", [](auto&, auto& p, auto& o) { p.SetParent(&o); }, {11, 500}},
      {"grandparent moves under another", [](auto& g, auto&, auto& o) { g.SetParent(&o); }, {111, 500}},
      {"parent placed in the world",
       [](auto&, auto& p, auto&) {
         // The child keeps its local offset of 1 from the parent, now at the world origin.
         p.SetPosition({0, 0, 0});
       },
       {1, 0}},
      {"parent keeps its place under another, which then moves",
       [](auto&, auto& p, auto& o) {
         // The parent stays at (110, 0) while changing parents, then follows as "Other" rises from
         // 500 to 600, so the child ends at (111, 100).
         p.SetParent(&o, true);
         o.SetLocalPosition({0, 600, 0});
       },
       {111, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Each case builds a fresh tree, because the changes would otherwise add up.
    GameObject& other = engine.CreateObject("Other");
    other.SetLocalPosition({0, 500, 0});
    GameObject& grand = engine.CreateObject("G");
    grand.SetLocalPosition({100, 0, 0});
    GameObject& parent = grand.AddChild("P");
    parent.SetLocalPosition({10, 0, 0});
    GameObject& child = parent.AddChild("C");
    child.SetLocalPosition({1, 0, 0});
    // Read every kind of world value once, so that every level keeps them.
    ASSERT_NEAR(rk::Transform2D::Of(child).position.x, 111.f, 1e-4);
    ASSERT_NEAR(child.Position().x, 111.f, 1e-4);
    ASSERT_NEAR(child.LocalToWorld()[3].x, 111.f, 1e-4);
    // Leaves the child in place, but setting a world position also works out the inverse of the
    // transforms above it, so that is kept as well.
    child.SetPosition(child.Position());

    c.apply(grand, parent, other);
    // The flat transform and the matrices are checked apart, as one could be brought up to date
    // while the other still holds the old place.
    const rk::Transform2D flat = rk::Transform2D::Of(child);
    EXPECT_NEAR(flat.position.x, c.expected.x, 1e-3);
    EXPECT_NEAR(flat.position.y, c.expected.y, 1e-3);
    EXPECT_NEAR(child.Position().x, c.expected.x, 1e-3);
    EXPECT_NEAR(child.Position().y, c.expected.y, 1e-3);
    EXPECT_NEAR(child.LocalToWorld()[3].x, c.expected.x, 1e-3);
    EXPECT_NEAR(child.LocalToWorld()[3].y, c.expected.y, 1e-3);
    // A world move below the change goes through the new inverse.
    child.SetPosition({c.expected.x + 5, c.expected.y, 0});
    EXPECT_NEAR(child.Position().x, c.expected.x + 5, 1e-3);
    EXPECT_NEAR(rk::Transform2D::Of(child).position.x, c.expected.x + 5, 1e-3);
    // Both are needed, since some cases move the parent out of the grandparent's tree. Destruction
    // is deferred, so the frame below clears them away before the next case.
    grand.Destroy();
    other.Destroy();
    Frame();
  }
}

// Makes a child with a maker of its own on Start, `depth` levels down: a list that makes rows
// that make their parts, each a frame after the one above.
struct Maker : rk::Component {
  explicit Maker(int depth) : depth(depth) {}
  void Start() override {
    // The new component gets its own Start in a later frame; depth 0 adds nothing and ends the
    // chain.
    if (depth > 0) GetGameObject().AddChild("part").AddComponent<Maker>(depth - 1);
  }
  int depth;
};

TEST_F(EngineTest, SettledOnceNothingStartsOrWaitsToStart) {
  GameObject& list = engine.CreateObject("list");
  // Depth 2 makes a chain of three components that start one frame after another, which is why the
  // loop below runs three frames.
  list.AddComponent<Maker>(2);
  GameObject& hidden = engine.CreateObject("hidden");
  hidden.AddComponent<Maker>(0);
  hidden.SetActive(false);
  EXPECT_FALSE(engine.Settled()) << "the list waits for its Start";
  for (int frame = 0; frame < 3; ++frame) {
    Frame();
    EXPECT_FALSE(engine.Settled()) << "frame " << frame << " started a component";
  }
  // The first frame in which nothing starts, and only after it does the engine count as settled.
  Frame();
  EXPECT_TRUE(engine.Settled()) << "a hidden component does not hold it up";
  hidden.SetActive(true);
  EXPECT_FALSE(engine.Settled()) << "shown, it waits for its Start";
  // The first frame runs the pending Start, and the second one, with nothing left to start,
  // settles the engine.
  Frame();
  Frame();
  EXPECT_TRUE(engine.Settled());
}

}  // namespace
