#pragma once
// The mission list's object tree, for the game scene to add under its popup root.
// Paths: //PopupAchievement/btn_close, //PopupAchievement/scroll/grid/mission_0_004/goRewardON.

namespace rk {
class GameObject;
}

namespace rusket {

class PopupAchievement;

/// Builds the popup (hidden) under `parent`; open it through the game's popup list.
PopupAchievement& BuildPopupAchievement(rk::GameObject& parent, int depth);

}  // namespace rusket
