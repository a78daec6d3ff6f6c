#pragma once
// An object template, as authored content is made in code: a name and a builder that fills a
// fresh object with its children and components. Every copy is named like the template.
//
// Copies of a template share its builder, so handing a template around (a pool switching
// between kinds on every spawn) copies a name and a reference, never the builder's captures.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace rk {

struct Prefab {
  using Builder = std::function<void(GameObject&)>;

  Prefab() = default;
  template <typename F>
  requires std::invocable<F&, GameObject&> Prefab(
      std::string name, F&& build)  // NOLINT(google-explicit-constructor): {name, builder}
      : name(std::move(name)), build_(std::make_shared<const Builder>(std::forward<F>(build))) {}

  std::string name;

  explicit operator bool() const { return build_ && *build_; }
  /// A new copy under `parent` (null: a root).
  GameObject& Instantiate(Engine& engine, GameObject* parent) const {
    GameObject& object = engine.CreateObject(name, parent);
    if (*this) (*build_)(object);
    return object;
  }

 private:
  std::shared_ptr<const Builder> build_;
};

}  // namespace rk
