/*
 * Pins down the behaviour of the event bus: which keys and listeners count as equal, which
 * signatures match, when dead owners are pruned, what a listener may do to the bus while it runs,
 * and the exact error texts. Most listeners write a line to a log, and the tests compare that log
 * with the expected order of calls. The bus is static state shared by the whole program, so the
 * common fixture clears it around each test. Table-driven suites derive from that fixture and take
 * their cases as parameters.
 */
#include "core/EventManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"

namespace {

using rusket::EventManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two controllers whose first events share the value 0.
struct Target {
  RK_ENUM(EVENT, TOUCH, BELT_SHOW, BELT_MOVE)
};
struct Coin {
  RK_ENUM(EVENT, UPDATE_COIN)
};
constexpr auto kTouch = Target::EVENT::TOUCH;
constexpr auto kShow = Target::EVENT::BELT_SHOW;
constexpr auto kMove = Target::EVENT::BELT_MOVE;

using Log = std::vector<std::string>;

// Derives from rk::Object so the bus can tell when it has died. Its methods log the owner's name
// and a tag, so OnInt(7) on "a" writes "a.Int7". The log is held by reference and must outlive the
// owner.
struct Owner : rk::Object {
  Owner(Log& log, std::string name) : log(log), name(std::move(name)) {}
  void OnA() { log.push_back(name + ".A"); }
  void OnB() { log.push_back(name + ".B"); }
  void OnInt(int v) { log.push_back(name + ".Int" + std::to_string(v)); }
  void OnBool(bool v) { log.push_back(name + (v ? ".true" : ".false")); }
  void OnText(const std::string& s) { log.push_back(name + "." + s); }
  void OnConst() const { log.push_back(name + ".Const"); }
  Log& log;
  std::string name;
};

// A global counter, because a plain function has no owner through which to reach the fixture's
// log. EqualityTest resets it before each case.
int freeCalls = 0;
void Free() { ++freeCalls; }
void OtherFree() { ++freeCalls; }

// Clearing in SetUp as well as TearDown keeps a test independent of listeners left on the static
// bus by anything that ran before it.
class EventManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { EventManager::Clear(); }
  void TearDown() override { EventManager::Clear(); }

  // Declared before the owners, which bind a reference to it, so it is built first and destroyed
  // last.
  Log log;
  Owner a{log, "a"};
  Owner b{log, "b"};
};

// Returns the exception's text so a test can compare it whole. A call that does not throw yields
// the marker text, which makes the comparison fail; an exception of an unrelated type passes
// through to the test framework.
template <typename F>
std::string ListenerError(F&& f) {
  try {
    f();
  } catch (const EventManager::ListenerException& e) {
    return e.what();
  }
  return "(no ListenerException)";
}

// The counterpart for broadcasts, with its own marker text, so a listener error is not mistaken
// for a broadcast error.
template <typename F>
std::string BroadcastError(F&& f) {
  try {
    f();
  } catch (const EventManager::BroadcastException& e) {
    return e.what();
  }
  return "(no BroadcastException)";
}

TEST_F(EventManagerTest, CallsListenersInRegistrationOrderWithArguments) {
  // "b" is registered first although "a" was created first, so the expected order can only come
  // from registration.
  EventManager::AddListener(kTouch, &b, &Owner::OnInt);
  EventManager::AddListener(kTouch, &a, &Owner::OnInt);
  EventManager::Broadcast(kTouch, 7);
  EXPECT_THAT(log, ElementsAre("b.Int7", "a.Int7"));
}

TEST_F(EventManagerTest, BroadcastWithoutListenersDoesNothing) {
  // With no listeners there is no signature to compare against, so any argument list is accepted,
  // for enumeration and string keys alike.
  EXPECT_NO_THROW(EventManager::Broadcast(kTouch));
  EXPECT_NO_THROW(EventManager::Broadcast(kShow, 1, true));
  EXPECT_NO_THROW(EventManager::Broadcast(std::string("OnApplicationQuit")));

  // A key whose listeners were all pruned is like one never registered.
  {
    // Dies at the closing brace while its listener is still registered; the next broadcast finds
    // it dead and drops the key with it.
    Owner gone{log, "gone"};
    EventManager::AddListener(kTouch, &gone, &Owner::OnA);
  }
  EventManager::Broadcast(kTouch);
  EXPECT_FALSE(EventManager::HasKey(kTouch));
  // An int argument would not match the former void () listener, so this also shows that the old
  // signature went with the key.
  EXPECT_NO_THROW(EventManager::Broadcast(kTouch, 3));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(EventManagerTest, EnumerationsWithEqualValuesAreDifferentKeys) {
  // Three keys that could be confused, each with another signature: void (), void (int) and void
  // (bool). If the bus compared only the number 0 or only the name "TOUCH", one of these adds
  // would throw.
  EventManager::AddListener(kTouch, &a, &Owner::OnA);
  EventManager::AddListener(Coin::EVENT::UPDATE_COIN, &b, &Owner::OnInt);  // other signature: fine
  EventManager::AddListener(std::string("TOUCH"), &b, &Owner::OnBool);
  EventManager::Broadcast(kTouch);
  EXPECT_THAT(log, ElementsAre("a.A"));
  log.clear();
  EventManager::Broadcast(Coin::EVENT::UPDATE_COIN, 5);
  EXPECT_THAT(log, ElementsAre("b.Int5"));
  log.clear();
  EventManager::Broadcast("TOUCH", false);
  EXPECT_THAT(log, ElementsAre("b.false"));
}

// ---- equality: the same code on the same owner is registered once

struct Registration {
  const char* name;
  std::function<void(Owner& a, Owner& b)> add;
  std::size_t expected;
};

class EqualityTest : public EventManagerTest, public ::testing::WithParamInterface<Registration> {};

TEST_P(EqualityTest, CountsDistinctListeners) {
  freeCalls = 0;
  GetParam().add(a, b);
  EXPECT_EQ(EventManager::ListenerCount(kTouch), GetParam().expected);
  EventManager::Broadcast(kTouch);
  // Each listener either appends one log line or raises freeCalls by one, so the sum is the number
  // of calls made. This catches a duplicate that runs even though the count looks right.
  EXPECT_EQ(log.size() + static_cast<std::size_t>(freeCalls), GetParam().expected);
}

// A lambda's type comes from its place in the source, so every call here yields the same closure
// type. Only the owner and the captured values differ between calls, which lets the table test
// those two separately.
void SameLambda(Owner& owner, int captured) {
  EventManager::AddListener(kTouch, &owner,
                            [&owner, captured] { owner.log.push_back(std::to_string(captured)); });
}

INSTANTIATE_TEST_SUITE_P(
    Listeners, EqualityTest,
    ::testing::Values(Registration{"SameMethodTwice",
                                   [](Owner& a, Owner&) {
                                     EventManager::AddListener(kTouch, &a, &Owner::OnA);
                                     EventManager::AddListener(kTouch, &a, &Owner::OnA);
                                   },
                                   1},
                      Registration{"SameMethodOtherOwner",
                                   [](Owner& a, Owner& b) {
                                     EventManager::AddListener(kTouch, &a, &Owner::OnA);
                                     EventManager::AddListener(kTouch, &b, &Owner::OnA);
                                   },
                                   2},
                      Registration{"OtherMethodSameOwner",
                                   [](Owner& a, Owner&) {
                                     EventManager::AddListener(kTouch, &a, &Owner::OnA);
                                     EventManager::AddListener(kTouch, &a, &Owner::OnB);
                                   },
                                   2},
                      Registration{"ConstMethodTwice",
                                   [](Owner& a, Owner&) {
                                     EventManager::AddListener(kTouch, &a, &Owner::OnConst);
                                     // The owner is passed as a pointer to const this time; owner
                                     // and method are still the same, so nothing is added.
                                     EventManager::AddListener(kTouch, &std::as_const(a), &Owner::OnConst);
                                   },
                                   1},
                      Registration{"SameLambdaExpressionOtherCaptures",
                                   [](Owner& a, Owner&) {
                                     // Captures play no part in equality: the listeners capturing
                                     // 1 and 2 count as one.
                                     SameLambda(a, 1);
                                     SameLambda(a, 2);
                                   },
                                   1},
                      Registration{"SameLambdaExpressionOtherOwner",
                                   [](Owner& a, Owner& b) {
                                     SameLambda(a, 1);
                                     SameLambda(b, 1);
                                   },
                                   2},
                      Registration{"TwoLambdaExpressions",
                                   [](Owner& a, Owner&) {
                                     // The bodies do the same, but two expressions have two
                                     // closure types, so both are kept.
                                     EventManager::AddListener(kTouch, &a, [&a] { a.log.push_back("1"); });
                                     EventManager::AddListener(kTouch, &a, [&a] { a.log.push_back("2"); });
                                   },
                                   2},
                      Registration{"SameFunctionPointer",
                                   [](Owner& a, Owner&) {
                                     // The second Free is a duplicate and the lambda is not, so
                                     // the broadcast gives one counted call and one log line: 2.
                                     EventManager::AddListener(kTouch, &a, &Free);
                                     EventManager::AddListener(kTouch, &a, &Free);
                                     EventManager::AddListener(kTouch, &a,
                                                               [&a] { a.log.push_back("counted"); });
                                   },
                                   2},
                      Registration{"OtherFunctionPointers",
                                   [](Owner& a, Owner&) {
                                     // Both pointers have the same type, so the bus has to compare
                                     // the functions they point to, not just the types.
                                     EventManager::AddListener(kTouch, &a, &Free);
                                     EventManager::AddListener(kTouch, &a, &OtherFree);
                                   },
                                   2},
                      Registration{"StdFunctionsOfOnePlainFunction",
                                   [](Owner& a, Owner&) {
                                     // All three wrappers have the type std::function<void()>, so
                                     // the plain function inside must decide: Free twice is one
                                     // listener and OtherFree is the second.
                                     EventManager::AddListener(kTouch, &a, std::function<void()>(&Free));
                                     EventManager::AddListener(kTouch, &a, std::function<void()>(&Free));
                                     EventManager::AddListener(kTouch, &a, std::function<void()>(&OtherFree));
                                   },
                                   2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- signatures

TEST_F(EventManagerTest, AddWithOtherSignatureThrowsAndKeepsTheList) {
  // The first listener fixes the key's signature as void (). The refused add must name both
  // signatures and leave that listener registered and callable, as the count and the broadcast
  // below confirm.
  EventManager::AddListener(kTouch, &a, &Owner::OnA);
  EXPECT_EQ(
      ListenerError([&] { EventManager::AddListener(kTouch, &b, &Owner::OnInt); }),
      "EventManager: Attempting to add listener with inconsistent signature for event ID TOUCH. Current "
      "listeners have type void () and listener being added has type void (int)");
  EXPECT_EQ(EventManager::ListenerCount(kTouch), 1u);
  EventManager::Broadcast(kTouch);
  EXPECT_THAT(log, ElementsAre("a.A"));
}

TEST_F(EventManagerTest, ParametersCompareDecayed) {
  // const std::string& and std::string by value are one signature; so are the broadcast's forms.
  EventManager::AddListener("text", &a, &Owner::OnText);
  EventManager::AddListener("text", &b, [&](std::string s) { log.push_back("b." + s); });
  const std::string hello = "hello";
  EventManager::Broadcast("text", hello);
  // A string literal also reaches listeners that take std::string, so a broadcaster need not build
  // the string itself.
  EventManager::Broadcast("text", "literal");
  EXPECT_THAT(log, ElementsAre("a.hello", "b.hello", "a.literal", "b.literal"));
}

// One row of the mismatch table. Both functions take no arguments, because the rows are built
// outside any test and cannot reach the fixture's owners; they use the global silent1 and silent2
// instead.
struct MismatchCase {
  const char* name;
  std::function<void()> add;
  std::function<void()> broadcast;
};

class BroadcastMismatchTest : public EventManagerTest, public ::testing::WithParamInterface<MismatchCase> {};

// Global for the same reason as the two owners below. It must stay empty, so a single entry means
// a listener ran despite the mismatch.
Log mismatchLog;
struct Silent : rk::Object {
  void On() { mismatchLog.push_back("called"); }
  void OnInt(int) { mismatchLog.push_back("called"); }
  void OnLong(long) { mismatchLog.push_back("called"); }
  void OnBool(bool) { mismatchLog.push_back("called"); }
  void OnPair(int, bool) { mismatchLog.push_back("called"); }
};
// Two listeners are registered per case, so a check made only after the first call would still
// show up in the log.
Silent silent1, silent2;

TEST_P(BroadcastMismatchTest, ThrowsBeforeAnyListenerRuns) {
  mismatchLog.clear();
  GetParam().add();
  EXPECT_EQ(
      BroadcastError(GetParam().broadcast),
      "Broadcasting message \"BELT_SHOW\" but listeners have a different signature than the broadcaster.");
  EXPECT_THAT(mismatchLog, IsEmpty());
}

// Returns a function instead of registering at once: the table is built before the tests run, and
// SetUp would clear listeners added that early. The registration happens when the test calls
// add().
template <typename M>
std::function<void()> AddTwo(M method) {
  return [method] {
    EventManager::AddListener(kShow, &silent1, method);
    EventManager::AddListener(kShow, &silent2, method);
  };
}

// No conversion is applied between signatures, not even those C++ does silently: int does not
// match bool or long, and a swapped pair does not match. In the last case the parameters agree,
// but a broadcast for int results does not match listeners that return void.
INSTANTIATE_TEST_SUITE_P(
    Signatures, BroadcastMismatchTest,
    ::testing::Values(
        MismatchCase{"IntToBool", AddTwo(&Silent::OnBool), [] { EventManager::Broadcast(kShow, 1); }},
        MismatchCase{"IntToNone", AddTwo(&Silent::On), [] { EventManager::Broadcast(kShow, 1); }},
        MismatchCase{"NoneToInt", AddTwo(&Silent::OnInt), [] { EventManager::Broadcast(kShow); }},
        MismatchCase{"IntToLong", AddTwo(&Silent::OnLong), [] { EventManager::Broadcast(kShow, 1); }},
        MismatchCase{"SwappedPair", AddTwo(&Silent::OnPair), [] { EventManager::Broadcast(kShow, true, 1); }},
        MismatchCase{"VoidToValueFamily", AddTwo(&Silent::OnInt),
                     [] { EventManager::BroadcastReturning<int>(kShow, 1); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventManagerTest, BroadcastMessageNamesAStringKey) {
  EventManager::AddListener("score", &a, &Owner::OnInt);
  // 1.5f is a float, so it is refused by the int listener instead of being cut to 1. The message
  // shows the string key itself.
  EXPECT_EQ(BroadcastError([] { EventManager::Broadcast("score", 1.5f); }),
            "Broadcasting message \"score\" but listeners have a different signature than the broadcaster.");
}

TEST_F(EventManagerTest, KeyEmptiedTakesAnySignatureNext) {
  EventManager::AddListener(kTouch, &a, &Owner::OnA);
  // Removing the only listener drops the key and its void () signature, so the int listener added
  // next is accepted instead of raising a mismatch.
  EventManager::RemoveListener(kTouch, &a, &Owner::OnA);
  EXPECT_FALSE(EventManager::HasKey(kTouch));
  EventManager::AddListener(kTouch, &a, &Owner::OnInt);
  EventManager::Broadcast(kTouch, 2);
  EXPECT_THAT(log, ElementsAre("a.Int2"));
}

// ---- arguments

struct Base {
  virtual ~Base() = default;
  int id = 1;
};
struct Derived : Base {};

TEST_F(EventManagerTest, ArgumentsReachListenersAsTheBroadcastersObjects) {
  std::vector<const void*> seen;
  std::string text = "x";
  // Builds one string from the four arguments: 4, "x", 2.f shown as 2, and the id 1 read through
  // the base pointer give "4x21". It also keeps the address of the string it received.
  EventManager::AddListener(kMove, &a, [&](int i, const std::string& s, float f, Base* p) {
    seen = {&s};
    log.push_back(std::to_string(i) + s + std::to_string(static_cast<int>(f)) + std::to_string(p->id));
  });
  Derived d;
  // The types are spelled out because deduction would give Derived* for the last argument, which
  // is another signature than the listener's Base*.
  EventManager::Broadcast<int, std::string, float, Base*>(kMove, 4, text, 2.f, &d);  // Derived* as Base*
  EXPECT_THAT(log, ElementsAre("4x21"));
  EXPECT_EQ(seen.front(), &text);  // no copy on the way
}

TEST_F(EventManagerTest, ListenerMayChangeAnArgumentTakenByReference) {
  // Both listeners work on the caller's variable in turn: 1 + 1 is 2, then 2 * 10 is 20. The
  // opposite order would give 11, and copies would leave the variable at 1.
  EventManager::AddListener(kTouch, &a, [](int& v) { v += 1; });
  EventManager::AddListener(kTouch, &b, [](int& v) { v *= 10; });
  int value = 1;
  EventManager::Broadcast(kTouch, value);
  EXPECT_EQ(value, 20);
}

// ---- owners and pruning

TEST_F(EventManagerTest, DeadOwnerIsSkippedAndPrunedFromEveryKey) {
  auto gone = std::make_unique<Owner>(log, "gone");
  std::size_t countDuringBroadcast = 0;
  // Registers the same method of the doomed owner under two enumeration keys and a string key.
  // Broadcasting only kTouch must then remove it from all three.
  EventManager::AddListener(kTouch, gone.get(), &Owner::OnA);
  EventManager::AddListener(kTouch, &a, &Owner::OnA);
  EventManager::AddListener(kTouch, &b, [&] { countDuringBroadcast = EventManager::ListenerCount(kTouch); });
  EventManager::AddListener(kShow, gone.get(), &Owner::OnA);
  EventManager::AddListener("text", gone.get(), &Owner::OnA);
  EventManager::AddListener("other", gone.get(), &Owner::OnB);  // another method: its own key prunes it
  gone.reset();

  EventManager::Broadcast(kTouch);
  EXPECT_THAT(log, ElementsAre("a.A"));
  EXPECT_EQ(countDuringBroadcast, 3u);  // pruned only once the live listeners have run
  EXPECT_EQ(EventManager::ListenerCount(kTouch), 2u);
  // Neither key was broadcast; each held only the dead listener, so pruning it dropped the key as
  // well.
  EXPECT_FALSE(EventManager::HasKey(kShow));
  EXPECT_FALSE(EventManager::HasKey("text"));
  EXPECT_EQ(EventManager::ListenerCount("other"), 1u);
}

TEST_F(EventManagerTest, ANewOwnerAtADestroyedOwnersAddressIsRegistered) {
  // A scene loaded again often builds its controller where the old one lived.
  alignas(Owner) std::byte slot[sizeof(Owner)];
  Owner* old = std::construct_at(reinterpret_cast<Owner*>(slot), log, "old");
  EventManager::AddListener(kTouch, old, &Owner::OnA);
  // Ends the old owner's life but leaves its storage and its bus entry in place.
  std::destroy_at(old);
  Owner* fresh = std::construct_at(reinterpret_cast<Owner*>(slot), log, "new");
  // Address and method equal those of the stale entry. If equality looked only at these, this add
  // would be dropped as a duplicate and the new owner would never be called.
  EventManager::AddListener(kTouch, fresh, &Owner::OnA);
  EventManager::Broadcast(kTouch);
  EXPECT_THAT(log, ElementsAre("new.A"));
  // Nothing else ends the life of an object built in raw storage, so the test must do it.
  std::destroy_at(fresh);
}

TEST_F(EventManagerTest, NullOwnerIsADeadListener) {
  // A null owner is accepted without an error. It counts as a listener until a broadcast finds it
  // dead, after which both entries and the key are gone.
  EventManager::AddListener(kTouch, static_cast<Owner*>(nullptr), &Owner::OnA);
  EventManager::AddListener(kTouch, static_cast<rk::Object*>(nullptr), [&] { log.push_back("never"); });
  EXPECT_EQ(EventManager::ListenerCount(kTouch), 2u);
  EventManager::Broadcast(kTouch);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_FALSE(EventManager::HasKey(kTouch));
}

// A component whose log line is the name of its game object, so the test can tell which of the two
// objects was called.
struct Hero : rk::Component {
  explicit Hero(Log& log) : log(log) {}
  void OnTouch() { log.push_back(GetGameObject().Name()); }
  Log& log;
};

TEST_F(EventManagerTest, ComponentDestroyedThisFrameIsNotCalled) {
  // Declared before the engine, which refers to it and so must be destroyed first.
  rk::NullBackend backend;
  rk::Engine engine{backend};
  rk::GameObject& first = engine.CreateObject("first");
  rk::GameObject& second = engine.CreateObject("second");
  EventManager::AddListener(kTouch, &first.AddComponent<Hero>(log), &Hero::OnTouch);
  EventManager::AddListener(kTouch, &second.AddComponent<Hero>(log), &Hero::OnTouch);
  first.Destroy();  // memory goes at the end of the frame; the bus sees it now
  EventManager::Broadcast(kTouch);
  EXPECT_THAT(log, ElementsAre("second"));
  EXPECT_EQ(EventManager::ListenerCount(kTouch), 1u);
}

TEST_F(EventManagerTest, OwnerDeletedByAnEarlierListenerIsNotCalled) {
  auto victim = std::make_unique<Owner>(log, "victim");
  // The victim is alive when the broadcast starts and dies during the first call. Its liveness
  // therefore has to be checked right before its own turn; one check at the start would lead to a
  // call on a deleted object.
  EventManager::AddListener(kTouch, &a, [&] { victim.reset(); });
  EventManager::AddListener(kTouch, victim.get(), &Owner::OnA);
  EventManager::AddListener(kTouch, &b, &Owner::OnA);
  EventManager::Broadcast(kTouch);
  EXPECT_THAT(log, ElementsAre("b.A"));
  // The adder of the deletion and "b" remain; the victim was pruned in the same broadcast that saw
  // it die.
  EXPECT_EQ(EventManager::ListenerCount(kTouch), 2u);
}

// ---- re-entrancy

TEST_F(EventManagerTest, ListenerAddedDuringBroadcastIsHeardNextTime) {
  EventManager::AddListener(kTouch, &a, [&] {
    log.push_back("adder");
    // Runs in both broadcasts, but the second add equals the first and is ignored. A broadcast
    // serves the listeners present when it began, so "b" is first heard in the second one.
    EventManager::AddListener(kTouch, &b, &Owner::OnA);
  });
  EventManager::Broadcast(kTouch);
  EXPECT_THAT(log, ElementsAre("adder"));
  EventManager::Broadcast(kTouch);
  EXPECT_THAT(log, ElementsAre("adder", "adder", "b.A"));
}

TEST_F(EventManagerTest, ListenerRemovedDuringBroadcastStillRunsThisTime) {
  EventManager::AddListener(kTouch, &a, [&] {
    log.push_back("remover");
    // Removal does not stop a call already due in the running broadcast, unlike the death of the
    // owner, which does.
    EventManager::RemoveListener(kTouch, &b, &Owner::OnA);
    EventManager::RemoveListener(kShow);  // a whole other key, mid-broadcast
  });
  EventManager::AddListener(kTouch, &b, &Owner::OnA);
  EventManager::AddListener(kShow, &b, &Owner::OnB);
  EventManager::Broadcast(kTouch);
  EXPECT_THAT(log, ElementsAre("remover", "b.A"));
  // Now "b" is no longer registered, and the listener's two removals find nothing to remove, which
  // is not an error.
  EventManager::Broadcast(kTouch);
  EXPECT_THAT(log, ElementsAre("remover", "b.A", "remover"));
}

TEST_F(EventManagerTest, ListenerRemovingItselfAndItsKeyKeepsRunning) {
  int calls = 0;
  // The captured string is read after the removal, so the closure must stay alive until the call
  // returns, even though the bus no longer lists it.
  EventManager::AddListener(kTouch, &a, [&, tag = std::string("captured")] {
    EventManager::RemoveListener(kTouch);  // destroys this listener's entry while it runs
    log.push_back(tag);
    ++calls;
  });
  EventManager::AddListener(kTouch, &b, &Owner::OnA);
  EventManager::Broadcast(kTouch);
  // The key is gone by now, so this reaches nobody and calls stays at 1.
  EventManager::Broadcast(kTouch);
  EXPECT_THAT(log, ElementsAre("captured", "b.A"));
  EXPECT_EQ(calls, 1);
}

TEST_F(EventManagerTest, NestedBroadcastRunsToItsEndFirst) {
  int depth = 0;
  // The outer call logs "touch1" and "show", then broadcasts kTouch again. That inner broadcast
  // logs "touch1", "show" and "touch2" to its end, and only then does the outer one go on to its
  // own "touch2". The depth counter is 1 by the inner call, which stops the recursion.
  EventManager::AddListener(kTouch, &a, [&] {
    log.push_back("touch1");
    EventManager::Broadcast(kShow);
    if (depth++ == 0) EventManager::Broadcast(kTouch);  // the same key, once
  });
  EventManager::AddListener(kTouch, &b, [&] { log.push_back("touch2"); });
  EventManager::AddListener(kShow, &a, [&] { log.push_back("show"); });
  EventManager::Broadcast(kTouch);
  EXPECT_THAT(log, ElementsAre("touch1", "show", "touch1", "show", "touch2", "touch2"));
}

// ---- failures inside a broadcast

TEST_F(EventManagerTest, ThrowingListenerStopsTheBroadcastWithoutPruning) {
  auto gone = std::make_unique<Owner>(log, "gone");
  EventManager::AddListener(kTouch, gone.get(), &Owner::OnA);
  // Stands between a dead owner and a live one: the exception reaches the broadcaster, and "b"
  // after it is not called.
  EventManager::AddListener(kTouch, &a, [] { throw std::runtime_error("boom"); });
  EventManager::AddListener(kTouch, &b, &Owner::OnA);
  gone.reset();
  EXPECT_THROW(EventManager::Broadcast(kTouch), std::runtime_error);
  EXPECT_THAT(log, IsEmpty());
  // All three entries remain, the dead one included, because pruning comes after the last listener
  // has run and the exception left before that.
  EXPECT_EQ(EventManager::ListenerCount(kTouch), 3u);

  // The bus is intact afterwards.
  EventManager::AddListener(kShow, &b, &Owner::OnB);
  EventManager::Broadcast(kShow);
  EXPECT_THAT(log, ElementsAre("b.B"));
}

TEST_F(EventManagerTest, SignatureMismatchDoesNotPrune) {
  auto gone = std::make_unique<Owner>(log, "gone");
  EventManager::AddListener(kTouch, gone.get(), &Owner::OnA);
  EventManager::AddListener(kTouch, &a, &Owner::OnA);
  gone.reset();
  // The signature is checked before anything else happens, so the dead listener is still counted
  // below. The matching broadcast that follows prunes it and leaves 1.
  EXPECT_THROW(EventManager::Broadcast(kTouch, 1), EventManager::BroadcastException);
  EXPECT_EQ(EventManager::ListenerCount(kTouch), 2u);
  EventManager::Broadcast(kTouch);
  EXPECT_EQ(EventManager::ListenerCount(kTouch), 1u);
}

// ---- removal

TEST_F(EventManagerTest, RemoveFromKeyWithoutListHasNoEffect) {
  // Covers the four ways to remove: one listener under an enumeration or string key, a whole key,
  // and one listener everywhere. None may throw or create the key it was asked about.
  EXPECT_NO_THROW(EventManager::RemoveListener(kTouch, &a, &Owner::OnA));
  EXPECT_NO_THROW(EventManager::RemoveListener("nothing", &a, &Owner::OnA));
  EXPECT_NO_THROW(EventManager::RemoveListener(kTouch));
  EXPECT_NO_THROW(EventManager::RemoveListener(&a, &Owner::OnA));
  EXPECT_FALSE(EventManager::HasKey(kTouch));
  EXPECT_FALSE(EventManager::HasKey("nothing"));
}

TEST_F(EventManagerTest, RemoveFromKeyTakesOneListenerAndDropsAnEmptyKey) {
  EventManager::AddListener(kTouch, &a, &Owner::OnA);
  EventManager::AddListener(kTouch, &b, &Owner::OnA);
  // The signature fits but this method was never added for "a", so nothing is removed and no error
  // is raised.
  EventManager::RemoveListener(kTouch, &a, &Owner::OnB);  // not registered
  EventManager::RemoveListener(kTouch, &a, &Owner::OnA);
  EventManager::Broadcast(kTouch);
  EXPECT_THAT(log, ElementsAre("b.A"));
  // Takes the last listener, and the key must disappear with it instead of staying as an empty
  // list.
  EventManager::RemoveListener(kTouch, &b, &Owner::OnA);
  EXPECT_FALSE(EventManager::HasKey(kTouch));
}

TEST_F(EventManagerTest, RemoveLambdaByItsExpression) {
  // Adding and removing share this one function so that both use the same lambda expression. Each
  // call makes a new closure object, and the bus matches them by their common type and owner.
  auto add = [&](bool remove) {
    auto listener = [&] { log.push_back("lambda"); };
    if (remove)
      EventManager::RemoveListener(kTouch, &a, listener);
    else
      EventManager::AddListener(kTouch, &a, listener);
  };
  add(false);
  add(true);
  EXPECT_FALSE(EventManager::HasKey(kTouch));
}

TEST_F(EventManagerTest, RemoveWholeKeyLeavesOthers) {
  EventManager::AddListener(kTouch, &a, &Owner::OnA);
  EventManager::AddListener(kTouch, &b, &Owner::OnA);
  EventManager::AddListener(kShow, &a, &Owner::OnA);
  EventManager::AddListener("s", &a, &Owner::OnA);
  // Drops both listeners of the key in one call, whatever their owners; kShow keeps its listener
  // although it has the same owner and method.
  EventManager::RemoveListener(kTouch);
  EventManager::RemoveListener(std::string("s"));
  EXPECT_FALSE(EventManager::HasKey(kTouch));
  EXPECT_FALSE(EventManager::HasKey("s"));
  EXPECT_EQ(EventManager::ListenerCount(kShow), 1u);
}

TEST_F(EventManagerTest, RemoveEverywhereCoversBothKindsOfKey) {
  // The same owner and method sit under two enumerations and a string key. Beside them are entries
  // that must survive: another owner on kTouch, another method under "t" and another signature
  // under "u".
  EventManager::AddListener(kTouch, &a, &Owner::OnA);
  EventManager::AddListener(kTouch, &b, &Owner::OnA);
  EventManager::AddListener(kShow, &a, &Owner::OnA);
  EventManager::AddListener(Coin::EVENT::UPDATE_COIN, &a, &Owner::OnA);
  EventManager::AddListener("s", &a, &Owner::OnA);
  EventManager::AddListener("t", &a, &Owner::OnB);
  EventManager::AddListener("u", &a, &Owner::OnInt);

  // Without a key the search covers the whole bus. Only kTouch keeps a listener, that of "b", and
  // keys left empty are dropped.
  EventManager::RemoveListener(&a, &Owner::OnA);
  EXPECT_EQ(EventManager::ListenerCount(kTouch), 1u);
  EXPECT_FALSE(EventManager::HasKey(kShow));
  EXPECT_FALSE(EventManager::HasKey(Coin::EVENT::UPDATE_COIN));
  EXPECT_FALSE(EventManager::HasKey("s"));
  EXPECT_TRUE(EventManager::HasKey("t"));
  EXPECT_TRUE(EventManager::HasKey("u"));  // a string key of another signature: untouched, no error
}

TEST_F(EventManagerTest, RemoveWithOtherSignatureThrowsForStringKeysOnly) {
  EventManager::AddListener("s", &a, &Owner::OnA);
  EventManager::AddListener(kTouch, &a, &Owner::OnA);
  // A string key reports the wrong signature, while the same mistake on an enumeration key, tried
  // next, is silently ignored. Either way the registered listener stays.
  EXPECT_EQ(ListenerError([&] { EventManager::RemoveListener("s", &a, &Owner::OnInt); }),
            "EventManager: Attempting to remove listener with inconsistent signature for event ID s. Current "
            "listeners have type void () and listener being removed has type void (int)");
  EXPECT_NO_THROW(EventManager::RemoveListener(kTouch, &a, &Owner::OnInt));
  EXPECT_EQ(EventManager::ListenerCount("s"), 1u);
  EXPECT_EQ(EventManager::ListenerCount(kTouch), 1u);
}

// ---- null keys and callbacks

struct NullCase {
  const char* name;
  std::function<void(Owner&)> call;
  const char* message;
};

class NullTest : public EventManagerTest, public ::testing::WithParamInterface<NullCase> {};

TEST_P(NullTest, RaisesTheFixedText) {
  EXPECT_EQ(ListenerError([&] { GetParam().call(a); }), GetParam().message);
  // A refused call must not leave an empty entry behind under the key it was given.
  EXPECT_FALSE(EventManager::HasKey(kTouch));
  EXPECT_FALSE(EventManager::HasKey(""));
}

constexpr const char* kAddNullKey =
    "EventManager: Attempting to add listener for inconsistent signature for event ID null.";
constexpr const char* kRemoveNullKey =
    "EventManager: Attempting to remove listener for inconsistent signature for event ID null.";
constexpr const char* kAddNullTouch =
    "EventManager: Attempting to add listener with event ID TOUCH, But current listener is null.";
constexpr const char* kRemoveNullTouch =
    "EventManager: Attempting to remove listener with event ID TOUCH, But current listener is null.";

// Typed null constants, because a bare nullptr carries no signature from which the bus could
// deduce the listener's type.
constexpr void (Owner::*kNullMethod)() = nullptr;
constexpr void (*kNullFunction)(int) = nullptr;
// An optional without a value serves as the null key for enumerations, which have no null of their
// own.
const std::optional<Target::EVENT> kNullEnum;

// Null keys and null callbacks raise different texts, for adding and for removing. Where both are
// null, as in AddNullKeyBeforeNullCallback, the text is that of the key, so the key has to be
// checked first.
INSTANTIATE_TEST_SUITE_P(
    Keys, NullTest,
    ::testing::Values(
        NullCase{"AddEmptyString",
                 [](Owner& a) { EventManager::AddListener(std::string(), &a, &Owner::OnA); }, kAddNullKey},
        NullCase{
            "AddNullCharPointer",
            [](Owner& a) { EventManager::AddListener(static_cast<const char*>(nullptr), &a, &Owner::OnA); },
            kAddNullKey},
        NullCase{"AddNullEnum", [](Owner& a) { EventManager::AddListener(kNullEnum, &a, &Owner::OnA); },
                 kAddNullKey},
        NullCase{"AddNullKeyBeforeNullCallback",
                 [](Owner& a) { EventManager::AddListener("", &a, kNullMethod); }, kAddNullKey},
        NullCase{"AddNullMethod", [](Owner& a) { EventManager::AddListener(kTouch, &a, kNullMethod); },
                 kAddNullTouch},
        NullCase{"AddNullFunction", [](Owner& a) { EventManager::AddListener(kTouch, &a, kNullFunction); },
                 kAddNullTouch},
        NullCase{"AddEmptyStdFunction",
                 [](Owner& a) { EventManager::AddListener(kTouch, &a, std::function<void(bool)>()); },
                 kAddNullTouch},
        NullCase{"AddNullMethodStringKey", [](Owner& a) { EventManager::AddListener("s", &a, kNullMethod); },
                 "EventManager: Attempting to add listener with event ID s, But current listener is null."},
        NullCase{"RemoveEmptyString", [](Owner& a) { EventManager::RemoveListener("", &a, &Owner::OnA); },
                 kRemoveNullKey},
        NullCase{"RemoveNullEnum", [](Owner& a) { EventManager::RemoveListener(kNullEnum, &a, &Owner::OnA); },
                 kRemoveNullKey},
        NullCase{"RemoveWholeNullEnum", [](Owner&) { EventManager::RemoveListener(kNullEnum); },
                 kRemoveNullKey},
        NullCase{"RemoveWholeEmptyString", [](Owner&) { EventManager::RemoveListener(std::string()); },
                 kRemoveNullKey},
        NullCase{"RemoveNullMethod", [](Owner& a) { EventManager::RemoveListener(kTouch, &a, kNullMethod); },
                 kRemoveNullTouch},
        NullCase{"RemoveEmptyStdFunction",
                 [](Owner& a) { EventManager::RemoveListener(kTouch, &a, std::function<void()>()); },
                 kRemoveNullTouch}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventManagerTest, KeyTextIsTheMemberName) {
  // A plain enumeration, declared without RK_ENUM, so the bus has no member names for it and falls
  // back to the number 3.
  struct Numbered {
    enum class E { A = 3 };
  };
  EXPECT_EQ(
      ListenerError([&] { EventManager::AddListener(Coin::EVENT::UPDATE_COIN, &a, kNullMethod); }),
      "EventManager: Attempting to add listener with event ID UPDATE_COIN, But current listener is null.");
  // An enumeration without names (or a value naming no member) shows its number.
  EXPECT_EQ(ListenerError([&] { EventManager::AddListener(Numbered::E::A, &a, kNullMethod); }),
            "EventManager: Attempting to add listener with event ID 3, But current listener is null.");
  // Target::EVENT has names for its three members only, so the value 9 is shown as a number.
  EXPECT_EQ(ListenerError([&] { EventManager::AddListener(static_cast<Target::EVENT>(9), &a, kNullMethod); }),
            "EventManager: Attempting to add listener with event ID 9, But current listener is null.");
}

// ---- listeners returning a value

struct Runner : rk::Component {
  explicit Runner(Log& log) : log(log) {}
  int Double(int v) {
    log.push_back("double" + std::to_string(v));
    return 2 * v;
  }
  // Logs once right away and once after a frame, so a test can see both that the routine started
  // and that it was resumed.
  rk::Routine Blink(int times) {
    log.push_back("blink" + std::to_string(times));
    co_await rk::NextFrame{};
    log.push_back("blinked");
  }
  rk::Routine Pair(int x, bool y) {
    log.push_back("pair" + std::to_string(x) + (y ? "t" : "f"));
    // Makes this function a routine too, although it never waits and is finished after its one log
    // line.
    co_return;
  }
  Log& log;
};

TEST_F(EventManagerTest, ValueListenersFormTheirOwnFamily) {
  rk::NullBackend backend;
  rk::Engine engine{backend};
  Runner& runner = engine.CreateObject("runner").AddComponent<Runner>(log);
  EventManager::AddListener(kTouch, &runner, &Runner::Double);
  // Double also takes one int, so only the return type separates it from OnInt. That is enough to
  // refuse the add, and enough to refuse the plain broadcast below.
  EXPECT_THROW(EventManager::AddListener(kTouch, &a, &Owner::OnInt), EventManager::ListenerException);
  EXPECT_THROW(EventManager::Broadcast(kTouch, 1), EventManager::BroadcastException);
  // Only the form that names the return type reaches the listener.
  EventManager::BroadcastReturning<int>(kTouch, 4);
  EXPECT_THAT(log, ElementsAre("double4"));
}

TEST_F(EventManagerTest, RoutineListenerStartsOnItsOwner) {
  rk::NullBackend backend;
  rk::Engine engine{backend};
  Runner& runner = engine.CreateObject("runner").AddComponent<Runner>(log);
  EventManager::AddListener(kTouch, &runner, &Runner::Blink);
  EventManager::AddListener(kShow, &runner, &Runner::Pair);
  EventManager::BroadcastReturning<rk::Routine>(kTouch, 3);
  EventManager::BroadcastReturning<rk::Routine>(kShow, 1, true);
  // Both routines have run as far as they can before any frame passes: Blink stops at its wait,
  // Pair is complete.
  EXPECT_THAT(log, ElementsAre("blink3", "pair1t"));
  // Advances the engine by one frame, which resumes Blink after its wait and adds the last line.
  engine.Step(1.f / 60.f);
  EXPECT_THAT(log, ElementsAre("blink3", "pair1t", "blinked"));
}

}  // namespace
