#pragma once
// An object template, as authored content is made in code: a name and a builder that fills a
// fresh object with its children and components. Every copy is named like the template.

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace rk {

struct Prefab {
  std::string name;
  std::function<void(GameObject&)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
  /// A new copy under `parent` (null: a root).
  GameObject& Instantiate(Engine& engine, GameObject* parent) const {
    GameObject& object = engine.CreateObject(name, parent);
    if (build) build(object);
    return object;
  }
};

}  // namespace rk
