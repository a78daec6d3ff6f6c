/*
 * Implements the scene tree: owned children, inherited activity, world transforms computed on
 * demand and deferred destruction. The engine owns the roots, so work on a sibling list picks
 * either the parent's children or the engine's roots. A changed local value or parent clears kept
 * world values downwards, while a query fills them from the ancestors down. Activity is marked
 * through the subtree before components hear of it. Components are adopted, registered with the
 * engine, then woken; destruction marks the subtree and queues its top object.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/Engine.h"

namespace rk {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

// Marked dead first, so weak handles to this object already read null while its children, then its
// components, are destroyed.
GameObject::~GameObject() {
  MarkDead();
  children_.clear();
  components_.clear();
}

std::string GameObject::Path() const {
  if (!parent_) return name_;
  return parent_->Path() + "/" + name_;
}

GameObject& GameObject::AddChild(std::string name) { return engine_.CreateObject(std::move(name), this); }

// The returned pointer is the sole owner: dropping it deletes the object. The object must be in
// the list searched, since the result is used unchecked.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  auto& siblings = parent_ ? parent_->children_ : engine_.roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Copied before detaching, while parent_ still gives the old world transform.
  const glm::mat4 world = LocalToWorld();
  std::unique_ptr<GameObject> self = DetachFromParent();
  parent_ = parent;
  (parent ? parent->children_ : engine_.roots_).push_back(std::move(self));
  InvalidateWorld();
  if (keepWorld) {
    // Parent inverse times world gives the new local: under an unrotated, unscaled parent at x =
    // 10, world x = 15 becomes local x = 5.
    const glm::mat4 local = parent ? parent->WorldInverse() * world : world;
    glm::vec3 scale, translation, skew;
    glm::vec4 perspective;
    glm::quat rotation;
    glm::decompose(local, scale, rotation, translation, skew, perspective);
    localPosition_ = translation;
    localScale_ = scale;
    localEuler_ = glm::degrees(glm::eulerAngles(rotation));
    InvalidateWorld();
  }
  UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

// An empty path returns this object. Each step takes the first live child of that name without
// backtracking: if two children are "a" and only the second holds "b", "a/b" gives null.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (const auto& c : node->children_)
      if (!c->destroying_ && c->name_ == name) {
        next = c.get();
        break;
      }
    node = next;
  }
  return const_cast<GameObject*>(node);
}

GameObject* GameObject::Root() {
  GameObject* node = this;
  while (node->parent_) node = node->parent_;
  return node;
}

std::size_t GameObject::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : engine_.roots_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
  auto& siblings = parent_ ? parent_->children_ : engine_.roots_;
  const std::size_t from = SiblingIndex();
  // The index is the final position, counted after removal: moving A to 2 in [A, B, C] leaves [B,
  // C], then [B, C, A].
  index = std::min(index, siblings.size() - 1);
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

// Under an inactive parent only activeSelf_ changes; no handler runs until the parent becomes
// active.
void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  // Two passes: the whole subtree knows its new state before any OnEnable/OnDisable runs, so a
  // handler sees its children as they now are.
  MarkActiveInHierarchy(parentActive);
  NotifyActiveChange();
}

void GameObject::MarkActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !destroying_;
  // Descendants depend on this object only through this flag, so an unchanged flag means nothing
  // below needs marking.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  activeChangePending_ = true;
  for (const auto& child : children_) child->MarkActiveInHierarchy(now);
}

void GameObject::NotifyActiveChange() {
  if (!activeChangePending_) return;
  // Cleared before the handlers run, so a change made inside one can mark and announce this object
  // afresh.
  activeChangePending_ = false;
  // Components may add components or children, or change activity, from OnEnable/OnDisable:
  // index loops, and each object is told once, with its state at that moment.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    c.SetActiveState(c.IsActiveAndEnabled());
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyActiveChange();
}

// A point is scaled first, then rotated about x, y and z in that order, then translated.
glm::mat4 GameObject::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.f), localPosition_);
  if (localEuler_.z != 0.f) m = glm::rotate(m, glm::radians(localEuler_.z), glm::vec3(0, 0, 1));
  if (localEuler_.y != 0.f) m = glm::rotate(m, glm::radians(localEuler_.y), glm::vec3(0, 1, 0));
  if (localEuler_.x != 0.f) m = glm::rotate(m, glm::radians(localEuler_.x), glm::vec3(1, 0, 0));
  return glm::scale(m, localScale_);
}

void GameObject::SetLocal(glm::vec3& field, const glm::vec3& value) {
  // Bitwise: the same value (down to the sign of a zero) keeps the world values.
  if (std::memcmp(&field, &value, sizeof value) == 0) return;
  field = value;
  InvalidateWorld();
}

void GameObject::InvalidateWorld() {
  if (kept_ == 0) return;
  kept_ = 0;
  for (const auto& child : children_) child->InvalidateWorld();
}

const Transform2D& GameObject::ComputeWorld2D() const {
  // Asking the parent first leaves its value kept too, which the early stop in InvalidateWorld
  // depends on.
  world2D_ = Transform2D::Compose(parent_ ? parent_->World2D() : Transform2D{}, *this);
  kept_ |= kWorld2D;
  return world2D_;
}

const glm::mat4& GameObject::WorldMatrix() const {
  if (!(kept_ & kWorldMatrix)) {
    world_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
    kept_ |= kWorldMatrix;
  }
  return world_;
}

const glm::mat4& GameObject::WorldInverse() const {
  if (!(kept_ & kWorldInverse)) {
    worldInverse_ = glm::inverse(WorldMatrix());
    kept_ |= kWorldInverse;
  }
  return worldInverse_;
}

// Uses the parent's matrix only, so moving this object often does not rebuild its own matrix.
glm::vec3 GameObject::Position() const {
  if (!parent_) return localPosition_;
  return glm::vec3(parent_->WorldMatrix() * glm::vec4(localPosition_, 1.f));
}

void GameObject::SetPosition(const glm::vec3& world) {
  SetLocalPosition(parent_ ? glm::vec3(parent_->WorldInverse() * glm::vec4(world, 1.f)) : world);
}

// Plain sum of z angles up the chain, ignoring x and y tilt and not wrapped: 300 under 100 gives
// 400.
float GameObject::WorldRotationZ() const {
  float z = 0.f;
  for (const GameObject* p = this; p; p = p->parent_) z += p->localEuler_.z;
  return z;
}

glm::vec3 GameObject::LossyScale() const {
  glm::vec3 s(1.f);
  for (const GameObject* p = this; p; p = p->parent_) s *= p->localScale_;
  return s;
}

// The owner is set before the engine sees the component. Awake has not run yet, which leaves
// AddComponent room to wire fields.
void GameObject::Adopt(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  engine_.Register(c);
}

// Awake runs even on an inactive object. A component that fails the wiring check stays attached
// but is not woken here.
void GameObject::Wake(Component& c, bool checkWiring) {
  if (checkWiring && !c.CheckWiring()) return;  // reported; it never wakes
  c.awake_ = true;
  c.Awake();
  c.SetActiveState(c.IsActiveAndEnabled());
}

void GameObject::Destroy() {
  if (destroying_) return;
  MarkDestroying();
  engine_.QueueDestroy(*this);
}

// Lookups skip marked objects and components from here on, though their memory remains.
// activeInHierarchy_ is left as it was.
void GameObject::MarkDestroying() {
  destroying_ = true;
  MarkDead();
  for (auto& c : components_) {
    c->destroyed_ = true;
    c->MarkDead();
  }
  for (auto& child : children_) child->MarkDestroying();
}

}  // namespace rk
