#pragma once
// Runs the timed routines of all components; part of the engine's frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace rk {

class Component;
using RoutineId = std::uint64_t;

struct RoutineTask {
  enum class Wait { None, Frame, GameTime, RealTime, Until };
  Routine root;
  const Component* owner = nullptr;
  LifeRef ownerLife;
  RoutineId id = 0;
  std::coroutine_handle<> resumePoint;
  Wait wait = Wait::None;
  double until = 0.0;
  std::function<bool()> condition;
  std::uint64_t suspendedOnFrame = 0;
  bool cancelled = false;
  bool running = false;
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  /// Runs the routine up to its first wait; returns 0 when it finished right away.
  RoutineId Start(const Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  /// Resumes every routine whose wait is over. Called once a frame.
  void Tick();
  std::size_t Count() const;

  /// The task being resumed right now (for the awaiters).
  static RoutineTask* Current() { return current_; }

 private:
  /// Resumes the task; returns true when it has ended (finished, failed or cancelled).
  bool Resume(RoutineTask& task);
  void Sweep();

  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  // Ended tasks, emptied and kept for the next Start: payouts start routines every few frames.
  std::vector<std::unique_ptr<RoutineTask>> spare_;
  RoutineId nextId_ = 1;
  static inline thread_local RoutineTask* current_ = nullptr;
};

}  // namespace rk
