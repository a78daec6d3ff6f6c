#pragma once
// A named node of the scene tree: parent, children, active flag, transform, components.

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Transform2D.h"

namespace rk {

class Engine;

class GameObject final : public Object {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  Engine& GetEngine() const { return engine_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// Renames in place, reusing the name's storage (a recycled row renamed every scroll step).
  void Rename(std::string_view name) { name_.assign(name); }
  /// Slash-separated names from the root, e.g. "SceneGame/BotUI/tg_ally".
  std::string Path() const;

  // ---- hierarchy
  GameObject* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  /// Room for this many children, so that moving objects in (a pool's objects in use) never grows it.
  void ReserveChildren(std::size_t count) { children_.reserve(count); }
  GameObject& Child(std::size_t i) const { return *children_[i]; }
  /// Creates a child object (active, identity transform).
  GameObject& AddChild(std::string name);
  /// Moves this object under `parent` (null: make it a root). With keepWorld the world
  /// position, rotation and scale stay; otherwise the local values stay.
  void SetParent(GameObject* parent, bool keepWorld = false);
  /// The child path "a/b/c" below this object, or null.
  GameObject* Find(std::string_view path) const;
  GameObject* Root();
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);

  // ---- activity
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // ---- transform (degrees for angles)
  // World values are kept once computed and forgotten, for the object and everything below it,
  // when a local value or the parent changes; asking twice costs one lookup.
  const glm::vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p) { SetLocal(localPosition_, p); }
  const glm::vec3& LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(const glm::vec3& e) { SetLocal(localEuler_, e); }
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s) { SetLocal(localScale_, s); }
  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorld() const { return WorldMatrix(); }
  /// The flat part of the world transform (position, rotation about z, scale), as widgets use it.
  const Transform2D& World2D() const { return (kept_ & kWorld2D) ? world2D_ : ComputeWorld2D(); }
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& world);
  /// World rotation about the screen axis (z), degrees.
  float WorldRotationZ() const;
  glm::vec3 LossyScale() const;

  // ---- components
  /// Adds a T made from `args` and wakes it (Awake, then OnEnable if active).
  template <typename T, typename... Args>
  requires std::is_base_of_v<Component, T> T& AddComponent(Args&&... args) {
    T& ref = Adopt(std::make_unique<T>(std::forward<Args>(args)...));
    Wake(ref, false);
    return ref;
  }
  /// Adds a T, lets `wire` set its fields, then wakes it: its Awake sees what the builder wired,
  /// and its required fields are checked (see Required.h) before it does.
  template <typename T, typename Wire>
  requires std::is_base_of_v<Component, T> && std::invocable<Wire&, T&> &&
      (!std::is_constructible_v<T, Wire>)T& AddComponent(Wire&& wire) {
    T& ref = Adopt(std::make_unique<T>());
    wire(ref);
    Wake(ref, true);
    return ref;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  // ---- destruction
  /// Destroys this object and its subtree at the end of the frame; weak handles see it at once.
  void Destroy();
  bool IsDestroying() const { return destroying_; }

 private:
  friend class Engine;
  template <typename T>
  T& Adopt(std::unique_ptr<T> component) {
    // &T::Update names Component::Update unless T or a class between overrides it.
    component->updates_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    T& ref = *component;
    Adopt(std::unique_ptr<Component>(std::move(component)));
    return ref;
  }
  void Adopt(std::unique_ptr<Component> component);
  void Wake(Component& c, bool checkWiring);
  void UpdateActiveInHierarchy(bool parentActive);
  void MarkActiveInHierarchy(bool parentActive);
  void NotifyActiveChange();
  void MarkDestroying();
  std::unique_ptr<GameObject> DetachFromParent();
  void SetLocal(glm::vec3& field, const glm::vec3& value);
  /// Forgets the world values kept for this object and its subtree.
  void InvalidateWorld();
  const Transform2D& ComputeWorld2D() const;
  const glm::mat4& WorldMatrix() const;
  const glm::mat4& WorldInverse() const;

  Engine& engine_;
  std::string name_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  glm::vec3 localPosition_{0.f};
  glm::vec3 localEuler_{0.f};
  glm::vec3 localScale_{1.f};
  // Kept world values. A value kept for an object is kept for its parent too, so an object with
  // none kept has none kept below it and invalidation stops there.
  enum : std::uint8_t { kWorld2D = 1, kWorldMatrix = 2, kWorldInverse = 4 };
  mutable std::uint8_t kept_ = 0;
  mutable Transform2D world2D_;
  mutable glm::mat4 world_{1.f};
  mutable glm::mat4 worldInverse_{1.f};
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool activeChangePending_ = false;  // between marking and notifying a change of activity
  bool destroying_ = false;
  bool persistent_ = false;
};

}  // namespace rk
