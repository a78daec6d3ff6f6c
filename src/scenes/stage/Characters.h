#pragma once
// The hero and the fifteen allies on the stage's ground line, with their bubbles, and the
// controller that runs them.

namespace rk {
class GameObject;
}

namespace rusket {

class CharController;

namespace stage {

/// "CharController" under the stage menu's root: characters "CharAlly00" (the hero) to
/// "CharAlly15" in two staggered rows behind the belt.
CharController& BuildCharacters(rk::GameObject& stage);

}  // namespace stage
}  // namespace rusket
