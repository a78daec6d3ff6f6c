#pragma once
// A field that a builder must wire for its component to work at all. The engine checks a
// component's required fields once: as it wakes when its builder wired it through
// GameObject::AddComponent's initialiser, otherwise just before its first Start. A field left
// unwired is a wiring fault naming the object's path and the field (see Engine::SetStrictWiring):
// a miswired feature fails there, instead of quietly doing nothing behind a null check. Past the
// check a component may use its required fields without testing them.

#include <stdexcept>
#include <string_view>

#include "engine/Object.h"

namespace rk {

class Component;

/// A required field left unwired, in strict mode.
class WiringError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// The part of a required field its component's check sees.
class RequiredField {
 public:
  RequiredField(const RequiredField&) = delete;
  RequiredField& operator=(const RequiredField&) = delete;

  std::string_view Name() const { return name_; }
  virtual bool Wired() const = 0;

 protected:
  /// Links the field into `owner`'s list; `owner` is the component the field is a member of.
  RequiredField(Component& owner, std::string_view name);
  ~RequiredField() = default;

 private:
  friend class Component;

  std::string_view name_;
  RequiredField* next_ = nullptr;
};

/// A weak handle that must be set before its component wakes or starts; declared as
/// `rk::Required<rk::Button> btn_close{*this, "btn_close"};`.
template <typename T>
class Required final : public RequiredField {
 public:
  Required(Component& owner, std::string_view name) : RequiredField(owner, name) {}

  Required& operator=(T* target) {
    handle_ = target;
    return *this;
  }
  Required& operator=(const Weak<T>& target) {
    handle_ = target;
    return *this;
  }

  bool Wired() const override { return handle_.Get() != nullptr; }
  T* Get() const { return handle_.Get(); }
  T* operator->() const { return handle_.Get(); }
  T& operator*() const { return *handle_.Get(); }
  explicit operator bool() const { return Wired(); }
  operator Weak<T>() const { return handle_; }  // NOLINT(google-explicit-constructor)

 private:
  Weak<T> handle_;
};

}  // namespace rk
