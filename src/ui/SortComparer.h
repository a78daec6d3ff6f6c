#pragma once
// The order of belt targets for catching: the rightmost (largest local x) first.

#include <concepts>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace rusket {

struct SortComparer {
  /// -1 when x lies further right than y, otherwise 0.
  template <std::derived_from<rk::Component> T>
  static int Compare(const T& x, const T& y) {
    return X(x) > X(y) ? -1 : 0;
  }
  /// The same order as a strict weak ordering, for std::sort and friends.
  template <std::derived_from<rk::Component> T>
  bool operator()(const T* x, const T* y) const {
    return X(*x) > X(*y);
  }
  template <std::derived_from<rk::Component> T>
  bool operator()(const T& x, const T& y) const {
    return X(x) > X(y);
  }

 private:
  static float X(const rk::Component& c) { return c.GetGameObject().LocalPosition().x; }
};

}  // namespace rusket
