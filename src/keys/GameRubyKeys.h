#pragma once
// The flying rubies' bus keys and kinds. GameRuby derives from it.
//   Handled by TopUI: MAKE (glm::vec3, int rubies, KIND); ADD (int rubies, negative to spend).

#include "engine/Enum.h"

namespace rusket {

struct GameRubyKeys {
  RK_ENUM(EVENT, MAKE, ADD)
  RK_ENUM(KIND, TOP_RUBY, BELT_JUMP)
};

}  // namespace rusket
