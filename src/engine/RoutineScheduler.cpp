/*
 * Drives coroutines through their waits. An awaiter's await_suspend stores the innermost suspended
 * handle and its wake condition in the current task; Tick later checks that condition and resumes
 * the handle, so a nested child continues where it stopped. Start runs a routine at once, up to
 * its first wait. Ending a task only sets its cancelled flag, since tasks_ may be in the middle of
 * a walk; Sweep, at the end of Tick, destroys the coroutine frames and keeps the emptied tasks for
 * reuse.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <cstdio>

#include "engine/Component.h"
#include "engine/Time.h"

namespace rk {

namespace {

// Does the part shared by the awaiters; the caller then sets the wait kind. Clearing the condition
// drops what an earlier WaitUntil captured.
RoutineTask& Suspending(std::coroutine_handle<> h) {
  RoutineTask* task = RoutineScheduler::Current();
  // Awaiting outside a started routine is a programming error that would otherwise hang.
  if (!task) std::terminate();
  task->resumePoint = h;
  task->suspendedOnFrame = Time::FrameCount();
  task->condition = nullptr;
  return *task;
}

}  // namespace

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
  Suspending(h).wait = RoutineTask::Wait::Frame;
}

void Seconds::await_suspend(std::coroutine_handle<> h) const {
  RoutineTask& t = Suspending(h);
  t.wait = RoutineTask::Wait::GameTime;
  // Stored as an absolute time, so Tick only compares: a wait of 0.5 begun at 10.0 is over at
  // 10.5.
  t.until = Time::GameTime() + seconds;
}

void RealSeconds::await_suspend(std::coroutine_handle<> h) const {
  RoutineTask& t = Suspending(h);
  t.wait = RoutineTask::Wait::RealTime;
  t.until = Time::RealTimeSinceStartup() + seconds;
}

void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
  RoutineTask& t = Suspending(h);
  t.wait = RoutineTask::Wait::Until;
  t.condition = condition;
}

RoutineScheduler::~RoutineScheduler() = default;

RoutineId RoutineScheduler::Start(const Component& owner, Routine routine) {
  // 0 is free to mean "nothing to stop", because ids count up from 1.
  if (!routine.Valid() || routine.Done()) return 0;
  std::unique_ptr<RoutineTask> task;
  if (spare_.empty()) {
    task = std::make_unique<RoutineTask>();
  } else {
    task = std::move(spare_.back());
    spare_.pop_back();
  }
  task->root = std::move(routine);
  task->owner = &owner;
  task->ownerLife = owner.Life();
  task->id = nextId_++;
  // A new routine is suspended before its first statement, so the first Resume enters its body.
  task->resumePoint = task->root.handle_;
  // The reference stays good even if the routine starts others and tasks_ reallocates: the vector
  // moves the pointers, not the tasks.
  RoutineTask& ref = *task;
  tasks_.push_back(std::move(task));
  const RoutineId id = ref.id;
  if (Resume(ref)) {
    ref.cancelled = true;
    return 0;
  }
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& t : tasks_)
    if (t->id == id) t->cancelled = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& t : tasks_)
    if (t->owner == &owner) t->cancelled = true;
}

bool RoutineScheduler::Resume(RoutineTask& task) {
  // A running routine may start another, which nests Resume. Putting the outer task back lets its
  // next co_await register with the right task.
  RoutineTask* const outer = current_;
  current_ = &task;
  task.wait = RoutineTask::Wait::None;
  task.running = true;
  task.resumePoint.resume();
  task.running = false;
  current_ = outer;
  if (task.root.Done()) {
    if (auto& ex = task.root.handle_.promise().exception) {
      try {
        std::rethrow_exception(ex);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "rusket: a timed routine failed: %s\n", e.what());
      } catch (...) {
        std::fprintf(stderr, "rusket: a timed routine failed\n");
      }
    }
    return true;
  }
  // Stop or StopAll may have been called from inside the routine; its frame could not be destroyed
  // while it ran, so the end is reported here.
  return task.cancelled;
}

void RoutineScheduler::Tick() {
  const std::uint64_t frame = Time::FrameCount();
  // Index loop: routines started while others run are appended and wait for their turn.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.cancelled || t.running) continue;
    if (!t.ownerLife->alive) {
      t.cancelled = true;
      continue;
    }
    // A wait begun in frame 7 is looked at from frame 8 on, even Seconds{0}. This also keeps
    // routines started during this loop from running twice in one frame.
    if (t.suspendedOnFrame >= frame) continue;  // waited during this very frame
    bool ready = false;
    switch (t.wait) {
      case RoutineTask::Wait::None:
      case RoutineTask::Wait::Frame:
        ready = true;
        break;
      case RoutineTask::Wait::GameTime:
        // The small tolerance keeps rounding in the summed frame times from costing an extra
        // frame.
        ready = Time::GameTime() + 1e-9 >= t.until;
        break;
      case RoutineTask::Wait::RealTime:
        ready = Time::RealTimeSinceStartup() + 1e-9 >= t.until;
        break;
      case RoutineTask::Wait::Until:
        ready = !t.condition || t.condition();
        break;
    }
    if (ready && Resume(*tasks_[i])) tasks_[i]->cancelled = true;
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    std::unique_ptr<RoutineTask>& t = tasks_[i];
    // A running task stays, because resetting it would destroy a coroutine that is still
    // executing. Kept tasks move down in order, so routines go on resuming in the order they were
    // started.
    if (t->cancelled && !t->running) {
      *t = RoutineTask{};  // ends the coroutine frame and lets go of the owner now
      spare_.push_back(std::move(t));
    } else {
      if (kept != i) tasks_[kept] = std::move(t);
      ++kept;
    }
  }
  tasks_.resize(kept);
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->cancelled; }));
}

}  // namespace rk
