#pragma once
// What the visitors share: darkening and lightening the stage, and a caption that restarts its
// own animation when shown.

#include "engine/Object.h"

namespace rk {
class GameObject;
}

namespace rusket::visitor {

/// Darkens the stage (true) or brings it back (false).
void Darken(bool dark);
/// Shows or hides `text`; showing restarts the animation it carries.
void ShowText(const rk::Weak<rk::GameObject>& text, bool enable);

}  // namespace rusket::visitor
