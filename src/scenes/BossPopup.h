#pragma once
// Builds the boss battle popup "PopupBoss" (panels `depth` to `depth + 2`): the battle screen
// "BossManager" with the field picture, the boss and its speech, the hit-point and time bars, the
// ticket price, start / give-up / close ("btn_start", "btn_giveup", "btn_close") and the tap area
// "btn_attack" over the boss, which takes the `tap` lines of input scripts while it is shown; and
// the victory and defeat displays with their clips.

namespace rk {
class GameObject;
}  // namespace rk

namespace rusket {

class PopupBoss;

PopupBoss& BuildPopupBoss(rk::GameObject& parent, int depth);

}  // namespace rusket
