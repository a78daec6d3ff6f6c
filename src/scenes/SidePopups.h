#pragma once
// The game scene's small popups, built hidden under the scene's popup root; open them through the
// game's popup list. Paths: //PopupIntro (its clip "Intro" runs the story), //PopupVideo/btn_show,
// //PopupVideo/btn_close.

namespace rk {
class GameObject;
}

namespace rusket {

class PopupIntro;
class PopupVideo;

/// The first-run intro; `depth` and the next three depths are its panels.
PopupIntro& BuildPopupIntro(rk::GameObject& parent, int depth);
/// The free-rubies video offer; `depth` is its panel.
PopupVideo& BuildPopupVideo(rk::GameObject& parent, int depth);

}  // namespace rusket
