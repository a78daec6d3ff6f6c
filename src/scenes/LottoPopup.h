#pragma once
// The lotto popup's tree: the lucky number, price, prize and multiplier, five cards over their
// numbers, the tries left, and one panel per state (pay, watch a video, pick, won, lost).
// Paths: //PopupLotto/goTry/btn_try, //PopupLotto/card0 ... card4, //PopupLotto/goReTry/btn_retry,
// //PopupLotto/btn_close, //PopupLotto/goSuccess/btn_closeSuccess, //PopupLotto/goFail/btn_closeFail.

namespace rk {
class GameObject;
}

namespace rusket {

class PopupLotto;

/// Built hidden under `parent`, in the panel at `depth`.
PopupLotto& BuildPopupLotto(rk::GameObject& parent, int depth);

}  // namespace rusket
