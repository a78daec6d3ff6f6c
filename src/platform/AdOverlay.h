#pragma once
// The desktop's full-screen advertisement: a dark screen with an "Ad" badge, a placeholder
// picture, a countdown ring and a progress bar, a line saying what the countdown is for, and a
// close button (path //AdOverlay/btn_close). The countdown runs on real time, so it also runs
// while the game is paused. An interstitial shows its close button when the countdown ends; a
// rewarded video shows it from the start, and closing it before the end is a skip. The back key
// does what the close button does, and nothing while the button is hidden.

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace rk {
class Button;
class Engine;
class Label;
class Sprite;
}  // namespace rk

namespace rusket {

class AdOverlay : public rk::Component {
 public:
  static constexpr const char* kName = "AdOverlay";
  enum class Kind { Interstitial, RewardedVideo };
  /// Called once with whether the countdown had run out when the overlay was closed.
  using Closed = std::function<void(bool ranToEnd)>;

  /// What the overlay's tree hands back for the countdown to drive (built in src/scenes).
  struct Parts {
    rk::Label* count = nullptr;
    rk::Label* message = nullptr;
    rk::Sprite* ring = nullptr;
    rk::Sprite* done = nullptr;
    rk::Sprite* progress = nullptr;
    rk::Button* close = nullptr;
  };

  /// Replaces any open overlay with one whose tree comes from LocalScreens.
  static AdOverlay& Open(rk::Engine& engine, Kind kind, float seconds, Closed closed);

  Kind GetKind() const { return kind_; }
  float Remaining() const { return remaining_; }
  bool RanToEnd() const { return remaining_ <= 0.f; }
  void Close();
  /// The back key: closes while the close button shows.
  void Back();
  void Update() override;

 private:
  void ShowRemaining();

  Kind kind_ = Kind::Interstitial;
  float length_ = 0.f;
  float remaining_ = 0.f;
  Closed closed_;
  rk::Weak<rk::Label> lb_count_;
  rk::Weak<rk::Label> lb_message_;
  rk::Weak<rk::Sprite> spr_ring_;
  rk::Weak<rk::Sprite> spr_done_;
  rk::Weak<rk::Sprite> spr_progress_;
  rk::Weak<rk::Button> btn_close_;
};

}  // namespace rusket
