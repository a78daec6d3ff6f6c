#pragma once
// The top bar's bus keys. TopUI derives from it.
//   REWARD_RUBY, ADD_RUBY, ADD_CONTRACT (int); UPDATE_RUBY, UPDATE_CONTRACT () after each change.

#include "engine/Enum.h"

namespace rusket {

struct TopUIKeys {
  RK_ENUM(EVENT, REWARD_RUBY, ADD_RUBY, ADD_CONTRACT, UPDATE_RUBY, UPDATE_CONTRACT)
};

}  // namespace rusket
