#pragma once
// The process-wide event bus through which components talk without holding each other.
//
//   EventManager::AddListener(TargetController::EVENT::TOUCH, this, &TargetController::OnTouch);
//   EventManager::AddListener(std::string("key"), owner, [](int v) { ... });
//   EventManager::Broadcast(GameCoin::EVENT::ADD, amount);
//   EventManager::Broadcast<Build*>(ListItemBuild::EVENT::BUY, derivedBuild);
//
// Keys: an enumeration value (the pair enumeration type, value, so EVENT::TOUCH of two classes
// never collide) or a string. A null key is an empty std::optional<Enum>, a null or empty string.
//
// Listeners: a method, or any callable, bound to an owner rk::Object (normally the component that
// registers). Once the owner is destroyed its listeners are no longer called, and the next
// broadcast of the key prunes them from every key. Owners never have to unregister.
//
// Signatures: all listeners of one key share one signature, the listener's result type and its
// decayed parameter types (at most four). Broadcast arguments must match it exactly after decay;
// the one conversion is that a string literal or char pointer is broadcast as a std::string.
// Arguments reach listeners as lvalues of the broadcaster's objects (no copies).
//
// Equality ("registered once", removal): same owner, same signature and same code: the same
// method, the same function pointer, or the same callable type. A lambda expression counts as
// one piece of code, so registering it again on the same owner is a no-op whatever it captures;
// a std::function compares by its target's type (and pointer, for a plain function).
//
// Re-entrancy: a broadcast calls a snapshot of the key's list taken when it starts, so listeners
// may add, remove and broadcast freely; an added listener is first heard on the next broadcast,
// a removed one is still called by the broadcast under way. Liveness is checked right before each
// call, so an owner destroyed by an earlier listener of the same broadcast is not called.
// A listener that throws ends the broadcast; the bus stays consistent and prunes nothing.
//
// Listeners that return a value form their own signatures; BroadcastReturning<R> calls them and
// discards the results, except that a listener returning rk::Routine whose owner is a component
// has its routine started on that owner.
//
// Main thread only. A broadcast to a few listeners does not allocate.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace rusket {

namespace bus {

/// A listener signature; identified by address, one per (result, decayed parameters).
struct Signature {
  std::string (*name)();
};

std::string Demangle(const char* mangled);

template <typename T>
std::string TypeName() {
  return Demangle(typeid(T).name());
}

template <typename R, typename... P>
inline constexpr Signature kSignature{&TypeName<R(P...)>};

template <typename T>
inline constexpr char kCodeKind = 0;

/// One registered listener. Nodes are owned by the key lists and never move.
class Node {
 public:
  Node(const Signature* signature, const void* kind, const rk::Object* owner)
      : signature_(signature), kind_(kind), owner_(owner), life_(owner ? owner->Life() : rk::LifeRef{}) {}
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  /// Calls the listener; args points at the broadcast's arguments, in order.
  virtual void Invoke(void* const* args) const = 0;
  /// A null method, function pointer or empty std::function.
  virtual bool IsNull() const = 0;

  bool Alive() const { return life_ && life_->alive; }
  const Signature* Sig() const { return signature_; }
  bool Equals(const Node& other) const {
    // The life block tells owners apart: a new object may take a destroyed one's address.
    return signature_ == other.signature_ && kind_ == other.kind_ && owner_ == other.owner_ &&
           life_ == other.life_ && SameCode(other);
  }

 protected:
  /// Called only for a node of the same concrete type.
  virtual bool SameCode(const Node& other) const = 0;

 private:
  const Signature* signature_;
  const void* kind_;
  const rk::Object* owner_;
  rk::LifeRef life_;
};

using ListenerList = std::vector<std::unique_ptr<Node>>;

template <typename P>
std::decay_t<P>& Arg(void* p) {
  return *static_cast<std::decay_t<P>*>(p);
}

/// Drops a listener's result; a routine is started on its owner component, if it has one.
template <typename R>
void Consume(R&& result, [[maybe_unused]] rk::Component* routineOwner) {
  if constexpr (std::is_same_v<std::decay_t<R>, rk::Routine>) {
    if (routineOwner) routineOwner->StartRoutine(std::move(result));
  }
}

template <typename C, typename M, typename R, typename... P>
class MethodNode final : public Node {
 public:
  MethodNode(const rk::Object* owner, C* object, M method, rk::Component* routineOwner)
      : Node(&kSignature<R, std::decay_t<P>...>, &kCodeKind<MethodNode>, owner),
        object_(object),
        method_(method),
        routineOwner_(routineOwner) {}

  void Invoke(void* const* args) const override { Call(args, std::index_sequence_for<P...>{}); }
  bool IsNull() const override { return method_ == nullptr; }

 protected:
  bool SameCode(const Node& other) const override {
    return method_ == static_cast<const MethodNode&>(other).method_;
  }

 private:
  template <std::size_t... I>
  void Call([[maybe_unused]] void* const* args, std::index_sequence<I...>) const {
    if constexpr (std::is_void_v<R>)
      (object_->*method_)(Arg<P>(args[I])...);
    else
      Consume((object_->*method_)(Arg<P>(args[I])...), routineOwner_);
  }

  C* object_;
  M method_;
  rk::Component* routineOwner_;
};

template <typename F>
inline constexpr bool kEqualityComparable = requires(const F& a, const F& b) {
  { a == b } -> std::convertible_to<bool>;
};

template <typename T>
struct IsStdFunction : std::false_type {};
template <typename R, typename... P>
struct IsStdFunction<std::function<R(P...)>> : std::true_type {};

template <typename F, typename R, typename... P>
class CallableNode final : public Node {
 public:
  CallableNode(const rk::Object* owner, F callable, rk::Component* routineOwner)
      : Node(&kSignature<R, std::decay_t<P>...>, &kCodeKind<CallableNode>, owner),
        callable_(std::move(callable)),
        routineOwner_(routineOwner) {}

  void Invoke(void* const* args) const override { Call(args, std::index_sequence_for<P...>{}); }
  bool IsNull() const override {
    if constexpr (std::is_pointer_v<F> || IsStdFunction<F>::value) return !callable_;
    return false;
  }

 protected:
  bool SameCode(const Node& other) const override {
    const F& theirs = static_cast<const CallableNode&>(other).callable_;
    if constexpr (IsStdFunction<F>::value) {
      if (callable_.target_type() != theirs.target_type()) return false;
      using Plain = R (*)(P...);
      const Plain* mine = callable_.template target<Plain>();
      return !mine || *mine == *theirs.template target<Plain>();
    } else if constexpr (kEqualityComparable<F>) {
      return callable_ == theirs;
    } else {
      return true;
    }
  }

 private:
  template <std::size_t... I>
  void Call([[maybe_unused]] void* const* args, std::index_sequence<I...>) const {
    if constexpr (std::is_void_v<R>)
      callable_(Arg<P>(args[I])...);
    else
      Consume(callable_(Arg<P>(args[I])...), routineOwner_);
  }

  mutable F callable_;
  rk::Component* routineOwner_;
};

/// Result and parameters of a callable with one call operator (or a function pointer).
template <typename T>
struct CallTraits : CallTraits<decltype(&T::operator())> {};
template <typename R, typename... P>
struct CallTraits<R (*)(P...)> {
  using Result = R;
  template <typename F>
  using NodeFor = CallableNode<F, R, P...>;
  static constexpr std::size_t kArity = sizeof...(P);
  static constexpr bool kRvalueParam = (std::is_rvalue_reference_v<P> || ...);
};
template <typename R, typename... P>
struct CallTraits<R (*)(P...) noexcept> : CallTraits<R (*)(P...)> {};
template <typename R, typename... P>
struct CallTraits<std::function<R(P...)>> : CallTraits<R (*)(P...)> {};
template <typename C, typename R, typename... P>
struct CallTraits<R (C::*)(P...)> : CallTraits<R (*)(P...)> {};
template <typename C, typename R, typename... P>
struct CallTraits<R (C::*)(P...) const> : CallTraits<R (*)(P...)> {};
template <typename C, typename R, typename... P>
struct CallTraits<R (C::*)(P...) noexcept> : CallTraits<R (*)(P...)> {};
template <typename C, typename R, typename... P>
struct CallTraits<R (C::*)(P...) const noexcept> : CallTraits<R (*)(P...)> {};

/// Class, result and parameters of a method pointer.
template <typename M>
struct MethodTraits;
template <typename C, typename R, typename... P>
struct MethodTraits<R (C::*)(P...)> {
  using Class = C;
  using Result = R;
  template <typename M>
  using NodeFor = MethodNode<C, M, R, P...>;
  static constexpr std::size_t kArity = sizeof...(P);
  static constexpr bool kRvalueParam = (std::is_rvalue_reference_v<P> || ...);
  static constexpr bool kConst = false;
};
template <typename C, typename R, typename... P>
struct MethodTraits<R (C::*)(P...) const> : MethodTraits<R (C::*)(P...)> {
  static constexpr bool kConst = true;
};
template <typename C, typename R, typename... P>
struct MethodTraits<R (C::*)(P...) noexcept> : MethodTraits<R (C::*)(P...)> {};
template <typename C, typename R, typename... P>
struct MethodTraits<R (C::*)(P...) const noexcept> : MethodTraits<R (C::*)(P...)> {
  static constexpr bool kConst = true;
};

/// The listeners of one enumeration type, by value; lives as long as the process.
class EnumTable {
 public:
  struct Slot {
    int value;
    ListenerList listeners;
  };

  constexpr explicit EnumTable(std::string (*text)(int)) : text_(text) {}

  ListenerList* Find(int value) {
    const auto it = LowerBound(value);
    return it != slots_.end() && it->value == value ? &it->listeners : nullptr;
  }
  ListenerList& Insert(int value);
  /// Moves the slot's list out and drops the slot.
  ListenerList Erase(int value);
  std::vector<Slot>& Slots() { return slots_; }
  std::string Text(int value) const { return text_(value); }

 private:
  std::vector<Slot>::iterator LowerBound(int value) {
    return std::lower_bound(slots_.begin(), slots_.end(), value,
                            [](const Slot& s, int v) { return s.value < v; });
  }

  std::string (*text_)(int);
  std::vector<Slot> slots_;
  bool registered_ = false;
};

template <typename E>
std::string EnumKeyText(int value) {
  if constexpr (rk::NamedEnum<E>) {
    return rk::EnumText(static_cast<E>(value));
  } else {
    return std::to_string(value);
  }
}

template <typename E>
inline EnumTable enumTable{&EnumKeyText<E>};

/// A key as the bus's core sees it.
struct KeyRef {
  EnumTable* table = nullptr;  // an enumeration key; otherwise a string key
  int value = 0;
  std::string_view text;
  bool null = false;

  std::string Text() const { return table ? table->Text(value) : std::string(text); }
};

template <typename K>
struct KeyOf;
template <typename E>
requires std::is_enum_v<E>
struct KeyOf<E> {
  static KeyRef Make(E e) { return {&enumTable<E>, static_cast<int>(e), {}, false}; }
};
template <typename E>
requires std::is_enum_v<E>
struct KeyOf<std::optional<E>> {
  static KeyRef Make(const std::optional<E>& e) {
    if (!e.has_value()) return {&enumTable<E>, 0, {}, true};
    return KeyOf<E>::Make(*e);
  }
};
template <>
struct KeyOf<std::string_view> {
  static KeyRef Make(std::string_view s) { return {nullptr, 0, s, s.empty()}; }
};
template <>
struct KeyOf<std::string> : KeyOf<std::string_view> {};
template <>
struct KeyOf<const char*> {
  static KeyRef Make(const char* s) { return KeyOf<std::string_view>::Make(s ? std::string_view(s) : ""); }
};
template <>
struct KeyOf<char*> : KeyOf<const char*> {};
template <std::size_t N>
struct KeyOf<char[N]> : KeyOf<const char*> {};

template <typename K>
concept EventKey = requires(const K& k) {
  KeyOf<std::remove_cvref_t<K>>::Make(k);
};

template <typename K>
KeyRef MakeKey(const K& key) {
  return KeyOf<std::remove_cvref_t<K>>::Make(key);
}

/// How an argument travels: decayed, with char pointers as std::string.
template <typename A>
using Carried =
    std::conditional_t<std::is_same_v<std::decay_t<A>, const char*> || std::is_same_v<std::decay_t<A>, char*>,
                       std::string, std::decay_t<A>>;

template <typename A>
inline constexpr bool kConverted = !std::is_same_v<Carried<A>, std::decay_t<A>>;

template <typename A>
decltype(auto) Carry(const A& a) {
  if constexpr (std::is_array_v<A>) {
    return std::string(a);
  } else if constexpr (kConverted<A>) {
    return std::string(a ? a : "");
  } else {
    return (a);
  }
}

}  // namespace bus

class EventManager {
 public:
  class ListenerException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };
  class BroadcastException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  EventManager() = delete;

  // ---- adding

  /// `method` of `owner` (an rk::Object, normally `this`).
  template <bus::EventKey K, typename O, typename M>
  requires std::is_member_function_pointer_v<M>
  static void AddListener(const K& key, O* owner, M method) {
    OnListenerAdding(bus::MakeKey(key), MakeMethodNode(owner, method));
  }

  /// Any callable, bound to `owner`: it lives, and is equal to another, as described above.
  template <bus::EventKey K, typename F>
  requires(!std::is_member_function_pointer_v<std::decay_t<F>>) static void AddListener(const K& key,
                                                                                        rk::Object* owner,
                                                                                        F&& callable) {
    OnListenerAdding(bus::MakeKey(key), MakeCallableNode(owner, std::forward<F>(callable)));
  }

  // ---- removing

  template <bus::EventKey K, typename O, typename M>
  requires std::is_member_function_pointer_v<M>
  static void RemoveListener(const K& key, O* owner, M method) {
    RemoveFromKey(bus::MakeKey(key), *MakeMethodNode(owner, method));
  }
  template <bus::EventKey K, typename F>
  requires(!std::is_member_function_pointer_v<std::decay_t<F>>) static void RemoveListener(const K& key,
                                                                                           rk::Object* owner,
                                                                                           F&& callable) {
    RemoveFromKey(bus::MakeKey(key), *MakeCallableNode(owner, std::forward<F>(callable)));
  }
  /// Drops the key and its whole list.
  template <bus::EventKey K>
  static void RemoveListener(const K& key) {
    RemoveKey(bus::MakeKey(key));
  }
  /// Removes the listener from every key of both kinds.
  template <typename O, typename M>
  requires std::is_member_function_pointer_v<M>
  static void RemoveListener(O* owner, M method) { RemoveEverywhere(*MakeMethodNode(owner, method)); }
  template <typename F>
  requires(!std::is_member_function_pointer_v<std::decay_t<F>>) static void RemoveListener(rk::Object* owner,
                                                                                           F&& callable) {
    RemoveEverywhere(*MakeCallableNode(owner, std::forward<F>(callable)));
  }

  // ---- broadcasting

  /// Calls every live listener of `key` (which must return nothing) with `args`, in order.
  template <typename... A, bus::EventKey K>
  static void Broadcast(const K& key, const A&... args) {
    Send<void, A...>(key, args...);
  }
  /// The same for listeners returning R; the results are discarded (routines are started).
  template <typename R, typename... A, bus::EventKey K>
  static void BroadcastReturning(const K& key, const A&... args) {
    Send<R, A...>(key, args...);
  }

  // ---- inspection (tests, diagnostics)

  template <bus::EventKey K>
  static bool HasKey(const K& key) {
    return FindList(bus::MakeKey(key)) != nullptr;
  }
  template <bus::EventKey K>
  static std::size_t ListenerCount(const K& key) {
    const bus::ListenerList* list = FindList(bus::MakeKey(key));
    return list ? list->size() : 0;
  }
  /// Drops every key of both kinds (a fresh bus for tests).
  static void Clear();

 private:
  friend class bus::EnumTable;

  template <typename O, typename M>
  static std::unique_ptr<bus::Node> MakeMethodNode(O* owner, M method) {
    using Traits = bus::MethodTraits<M>;
    using C = typename Traits::Class;
    static_assert(std::is_base_of_v<rk::Object, O>, "the owner of a listener must be an rk::Object");
    static_assert(std::is_base_of_v<C, O>, "the method must belong to the owner's class");
    static_assert(Traits::kConst || !std::is_const_v<O>, "a const owner takes only const methods");
    static_assert(Traits::kArity <= 4, "listeners take at most four arguments");
    static_assert(!Traits::kRvalueParam, "listener parameters cannot be rvalue references");
    rk::Component* routineOwner = nullptr;
    if constexpr (std::is_base_of_v<rk::Component, O> && !std::is_const_v<O>) routineOwner = owner;
    // One node type whatever the owner's constness, so `this` in const and non-const code is
    // one owner; the assertion above keeps a const owner to const methods.
    C* object = static_cast<C*>(const_cast<std::remove_const_t<O>*>(owner));
    return std::make_unique<typename Traits::template NodeFor<M>>(owner, object, method, routineOwner);
  }

  template <typename F>
  static std::unique_ptr<bus::Node> MakeCallableNode(rk::Object* owner, F&& callable) {
    using D = std::decay_t<F>;
    using Traits = bus::CallTraits<D>;
    static_assert(Traits::kArity <= 4, "listeners take at most four arguments");
    static_assert(!Traits::kRvalueParam, "listener parameters cannot be rvalue references");
    rk::Component* routineOwner = nullptr;
    if constexpr (std::is_same_v<typename Traits::Result, rk::Routine>)
      routineOwner = dynamic_cast<rk::Component*>(owner);
    return std::make_unique<typename Traits::template NodeFor<D>>(owner, std::forward<F>(callable),
                                                                  routineOwner);
  }

  template <typename R, typename... A, typename K>
  static void Send(const K& key, const A&... args) {
    static_assert(sizeof...(A) <= 4, "events carry at most four arguments");
    if constexpr ((bus::kConverted<A> || ...)) {
      Send<R, bus::Carried<A>...>(key, bus::Carry(args)...);
    } else {
      const bus::KeyRef ref = bus::MakeKey(key);
      const bus::ListenerList* list = FindList(ref);
      if (!list) return;
      void* const pointers[sizeof...(A) + 1] = {const_cast<void*>(static_cast<const void*>(&args))...,
                                                nullptr};
      Dispatch(ref, *list, &bus::kSignature<R, A...>, pointers);
    }
  }

  static bus::ListenerList* FindList(const bus::KeyRef& key) {
    if (key.null) return nullptr;
    return key.table ? key.table->Find(key.value) : FindString(key.text);
  }
  static bus::ListenerList* FindString(std::string_view key);
  static void Register(bus::EnumTable& table);

  static void OnListenerAdding(const bus::KeyRef& key, std::unique_ptr<bus::Node> node);
  static void OnListenerRemoving(const bus::KeyRef& key, const bus::Node& probe);
  static void OnListenerRemoved(const bus::KeyRef& key);
  static void RemoveFromKey(const bus::KeyRef& key, const bus::Node& probe);
  static void RemoveKey(const bus::KeyRef& key);
  static void RemoveEverywhere(const bus::Node& probe);
  static void Dispatch(const bus::KeyRef& key, const bus::ListenerList& list, const bus::Signature* signature,
                       void* const* args);
};

}  // namespace rusket
