#pragma once
// Panel depths of the screen's layers: popups above the game, the message popup and the
// loading indicator above popups, the tooltip above everything.

namespace rusket::layers {

inline constexpr int kPopup = 100;  // each popup takes its own panel at or above this
inline constexpr int kNotice = 900;
inline constexpr int kLoading = 1000;

}  // namespace rusket::layers
