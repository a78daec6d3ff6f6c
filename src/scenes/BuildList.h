#pragma once
// The building list's rows and controller, on the bottom bar's building panel, and the popup
// that shows what a draw brought.

namespace rk {
class GameObject;
}

namespace rusket {

class BotUI;
class BuildListController;
class PopupBuildGet;

/// Puts the building list's controller on the bar's building panel, with the row template; the
/// cooldown clocks go under `timers`, which stays active.
BuildListController& AddBuildList(BotUI& bar, rk::GameObject& timers, PopupBuildGet* popup);
/// "PopupBuildGet" under `parent` (hidden), in panel `depth`.
PopupBuildGet& BuildPopupBuildGet(rk::GameObject& parent, int depth);

}  // namespace rusket
