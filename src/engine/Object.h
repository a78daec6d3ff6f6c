#pragma once
// Base of everything that lives in a scene, and the weak handles that see its end.

#include <memory>
#include <string>
#include <utility>

namespace rk {

/// Shared between an object and its weak handles; outlives the object.
struct LifeBlock {
  bool alive = true;
};

using LifeRef = std::shared_ptr<const LifeBlock>;

/// Something whose destruction weak handles and event listeners can observe.
class Object {
 public:
  Object() : life_(std::make_shared<LifeBlock>()) {}
  virtual ~Object() { life_->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// False from the moment the object is destroyed (before its memory goes).
  bool IsAlive() const { return life_->alive; }
  LifeRef Life() const { return life_; }

 protected:
  /// Marks the object dead for every observer; memory is released later by its owner.
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeBlock> life_;
};

/// Non-owning handle that turns null once its target is destroyed.
template <typename T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Weak(T* target)          // NOLINT(google-explicit-constructor)
      : ptr_(target), life_(target ? target->Life() : LifeRef{}) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Weak(const Weak<U>& other)  // NOLINT(google-explicit-constructor)
      : ptr_(other.Get()), life_(other.Get() ? other.Get()->Life() : LifeRef{}) {}

  T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Weak& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  /// Whether it was set to `target`, even one that has died since (for clean-up in OnDisable).
  bool Refers(const T& target) const { return life_ && life_ == target.Life(); }

 private:
  T* ptr_ = nullptr;
  LifeRef life_;
};

}  // namespace rk
