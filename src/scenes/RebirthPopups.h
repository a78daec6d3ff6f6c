#pragma once
// The rebirth notice, the rebirth reward and the full-screen rebirth animation.

namespace rk {
class GameObject;
}

namespace rusket {

class PopupRebirthNotice;
class PopupRebirthReward;
class Rebirth;

/// "PopupRebirthNotice" under `parent`, hidden, on a panel at `depth`.
PopupRebirthNotice& BuildPopupRebirthNotice(rk::GameObject& parent, int depth);
/// "PopupRebirthReward" under `parent`, hidden, on a panel at `depth`.
PopupRebirthReward& BuildPopupRebirthReward(rk::GameObject& parent, int depth);
/// "Rebirth" under `parent`, hidden, on a panel at `depth`: a wall over the whole screen with
/// the clip "Rebirth".
Rebirth& BuildRebirthAnimation(rk::GameObject& parent, int depth);

}  // namespace rusket
