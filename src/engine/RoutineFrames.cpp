// Recycled storage for routine coroutine frames, by size class. Routines run on the engine's
// thread; each thread keeps its own lists.

#include <array>
#include <cstddef>
#include <new>
#include <vector>

#include "engine/Routine.h"

namespace rk {

namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are recycled; larger ones are rare

class FrameFreeList {
 public:
  FrameFreeList(const FrameFreeList&) = delete;
  FrameFreeList& operator=(const FrameFreeList&) = delete;
  FrameFreeList() = default;
  ~FrameFreeList() {
    for (auto& list : free_)
      for (void* frame : list) ::operator delete(frame);
  }

  static std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

  void* Take(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    auto& list = free_[c];
    if (list.empty()) return ::operator new((c + 1) * kGranule);
    void* frame = list.back();
    list.pop_back();
    return frame;
  }

  void Give(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
      ::operator delete(frame);
      return;
    }
    try {
      free_[c].push_back(frame);
    } catch (...) {
      ::operator delete(frame);
    }
  }

 private:
  std::array<std::vector<void*>, kClasses> free_;
};

FrameFreeList& Frames() {
  thread_local FrameFreeList frames;
  return frames;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return Frames().Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  Frames().Give(frame, size);
}

}  // namespace rk
