// The event bus against Boost.Signals2 and libsigc++ doing the same work: one broadcast to 1, 4
// or 16 listeners bound to owners whose lifetime each library tracks, with no arguments or with
// (int, float). "allocs" is heap allocations per broadcast.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <sigc++/sigc++.h>
#include <boost/signals2.hpp>

#include "core/EventManager.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "support/AllocationCounter.h"

namespace {

// Event keys for the bus cases: PING is broadcast without arguments, PAIR with an int and a float.
struct Keys {
  RK_ENUM(EVENT, PING, PAIR)
};

/// Runs `broadcast` in the timed loop and reports allocations per iteration.
template <typename F>
void Measure(benchmark::State& state, F&& broadcast) {
  // The counter is read right before and right after the loop, so connecting the listeners is left
  // out. kAvgIterations divides the difference by the iteration count: 3000 allocations in 1000
  // iterations show as 3.
  const std::size_t before = bench::Allocations();
  for (auto _ : state) broadcast();
  const std::size_t allocations = bench::Allocations() - before;
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// ---- rusket::EventManager: owners are rk::Objects

struct BusOwner : rk::Object {
  // DoNotOptimize keeps the otherwise unread counter alive, so the listener's work is not removed.
  // The owners of the other two libraries do the same work.
  void On() { benchmark::DoNotOptimize(++hits); }
  void OnPair(int a, float b) { benchmark::DoNotOptimize(hits += a + static_cast<int>(b)); }
  int hits = 0;
};

void Bus0(benchmark::State& state) {
  // The bus is static and shared by the benchmarks, so listeners left on it would be called too
  // and spoil the count.
  rusket::EventManager::Clear();
  // Each owner sits behind a pointer, so its address stays put when the vector grows; the
  // listeners are bound to that address.
  std::vector<std::unique_ptr<BusOwner>> owners;
  for (int i = 0; i < state.range(0); ++i) {
    owners.push_back(std::make_unique<BusOwner>());
    rusket::EventManager::AddListener(Keys::EVENT::PING, owners.back().get(), &BusOwner::On);
  }
  Measure(state, [] { rusket::EventManager::Broadcast(Keys::EVENT::PING); });
  // Runs while the owners are still alive, since the vector is destroyed only on return.
  rusket::EventManager::Clear();
}

void Bus2(benchmark::State& state) {
  rusket::EventManager::Clear();
  std::vector<std::unique_ptr<BusOwner>> owners;
  for (int i = 0; i < state.range(0); ++i) {
    owners.push_back(std::make_unique<BusOwner>());
    rusket::EventManager::AddListener(Keys::EVENT::PAIR, owners.back().get(), &BusOwner::OnPair);
  }
  int a = 1;
  float b = 2.f;
  Measure(state, [&] {
    // Makes the compiler assume that a may have changed, so the argument is not folded into the
    // call as a constant. With a = 1 and b = 2 each listener adds 3 to hits.
    benchmark::DoNotOptimize(a);
    rusket::EventManager::Broadcast(Keys::EVENT::PAIR, a, b);
  });
  rusket::EventManager::Clear();
}

// ---- Boost.Signals2: owners in shared_ptrs, slots track them

struct Signals2Owner {
  void On() { benchmark::DoNotOptimize(++hits); }
  void OnPair(int a, float b) { benchmark::DoNotOptimize(hits += a + static_cast<int>(b)); }
  int hits = 0;
};

void Signals2_0(benchmark::State& state) {
  using Signal = boost::signals2::signal<void()>;
  Signal signal;
  std::vector<std::shared_ptr<Signals2Owner>> owners;
  for (int i = 0; i < state.range(0); ++i) {
    owners.push_back(std::make_shared<Signals2Owner>());
    Signals2Owner* owner = owners.back().get();
    // track_foreign holds the owner weakly and locks it for the length of a call. The lambda
    // captures a plain pointer, because a captured shared_ptr would keep the owner alive and
    // defeat the tracking.
    signal.connect(Signal::slot_type([owner] { owner->On(); }).track_foreign(owners.back()));
  }
  Measure(state, [&] { signal(); });
}

void Signals2_2(benchmark::State& state) {
  using Signal = boost::signals2::signal<void(int, float)>;
  Signal signal;
  std::vector<std::shared_ptr<Signals2Owner>> owners;
  for (int i = 0; i < state.range(0); ++i) {
    owners.push_back(std::make_shared<Signals2Owner>());
    Signals2Owner* owner = owners.back().get();
    signal.connect(
        Signal::slot_type([owner](int a, float b) { owner->OnPair(a, b); }).track_foreign(owners.back()));
  }
  int a = 1;
  float b = 2.f;
  Measure(state, [&] {
    benchmark::DoNotOptimize(a);
    signal(a, b);
  });
}

// ---- libsigc++: owners are sigc::trackable, slots disconnect with them

struct SigcOwner : sigc::trackable {
  void On() { benchmark::DoNotOptimize(++hits); }
  void OnPair(int a, float b) { benchmark::DoNotOptimize(hits += a + static_cast<int>(b)); }
  int hits = 0;
};

void Sigc0(benchmark::State& state) {
  sigc::signal<void()> signal;
  std::vector<std::unique_ptr<SigcOwner>> owners;
  for (int i = 0; i < state.range(0); ++i) {
    owners.push_back(std::make_unique<SigcOwner>());
    // mem_fun on an object derived from sigc::trackable ties the slot to it, so destroying the
    // owner disconnects the slot. The owners are declared after the signal and so die first.
    signal.connect(sigc::mem_fun(*owners.back(), &SigcOwner::On));
  }
  Measure(state, [&] { signal.emit(); });
}

void Sigc2(benchmark::State& state) {
  sigc::signal<void(int, float)> signal;
  std::vector<std::unique_ptr<SigcOwner>> owners;
  for (int i = 0; i < state.range(0); ++i) {
    owners.push_back(std::make_unique<SigcOwner>());
    signal.connect(sigc::mem_fun(*owners.back(), &SigcOwner::OnPair));
  }
  int a = 1;
  float b = 2.f;
  Measure(state, [&] {
    benchmark::DoNotOptimize(a);
    signal.emit(a, b);
  });
}

}  // namespace

// Arg sets the number of listeners, read as state.range(0). The cases without arguments come
// first, then those with two, so the libraries stand next to each other in the output.
BENCHMARK(Bus0)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(Signals2_0)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(Sigc0)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(Bus2)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(Signals2_2)->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(Sigc2)->Arg(1)->Arg(4)->Arg(16);
