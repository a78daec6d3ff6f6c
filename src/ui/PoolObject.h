#pragma once
// Marks an object made by a PoolManager: whether it is in use, and its scale when it was made.

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace rusket {

class PoolManager;

class PoolObject : public rk::Component {
 public:
  bool isActive = false;
  glm::vec3 scale{1.f};
  /// The pool that made it.
  PoolManager* owner = nullptr;
};

}  // namespace rusket
