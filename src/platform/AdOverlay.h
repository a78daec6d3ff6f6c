#pragma once
// The desktop's full-screen advertisement: a dimmed screen, a placard, a countdown and a close
// button (path //AdOverlay/btn_close). The countdown runs on real time, so it also runs while the
// game is paused. An interstitial shows its close button when the countdown ends; a rewarded
// video shows it from the start, and closing it before the end is a skip. The back key does what
// the close button does, and nothing while the button is hidden.

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace rk {
class Button;
class Engine;
class Label;
}  // namespace rk

namespace rusket {

class AdOverlay : public rk::Component {
 public:
  static constexpr const char* kName = "AdOverlay";
  /// Called once with whether the countdown had run out when the overlay was closed.
  using Closed = std::function<void(bool ranToEnd)>;

  static AdOverlay& Open(rk::Engine& engine, float seconds, bool closableAtOnce, Closed closed);

  float Remaining() const { return remaining_; }
  bool RanToEnd() const { return remaining_ <= 0.f; }
  void Close();
  /// The back key: closes while the close button shows.
  void Back();
  void Update() override;

 private:
  void ShowRemaining();

  float remaining_ = 0.f;
  Closed closed_;
  rk::Weak<rk::Label> lb_count_;
  rk::Weak<rk::Button> btn_close_;
};

}  // namespace rusket
