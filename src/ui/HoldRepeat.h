#pragma once
// Holding a button repeats its action: the first repeat comes kFirstDelay after the press, the
// next ones every kInterval, until the button is released or the hold is cancelled (the action
// could not be done). The click on release is the button's own and adds one more. Real time: a
// stopped game clock does not stop a held finger.
//
//   hold.Attach(*btn_levelup);                       // press and release start and end it
//   if (hold.Tick(time.UnscaledDelta())) Levelup();  // in Update

namespace rk {
class Button;
}

namespace rusket {

class HoldRepeat {
 public:
  static constexpr float kFirstDelay = 0.5f;
  static constexpr float kInterval = 0.1f;
  static constexpr float kTolerance = 1e-4f;

  /// Starts (true) or ends (false) the hold; ending it also sets the timer back.
  void Press(bool down);
  /// Ends the hold without a release.
  void Cancel() { Press(false); }
  /// Runs the timer for `unscaledDelta` seconds; true when a repeat is due in this frame.
  bool Tick(float unscaledDelta);
  /// Makes the button's press and release drive this hold. The button must not outlive it.
  void Attach(rk::Button& button);

  bool IsHeld() const { return held_; }
  float PressTime() const { return pressTime_; }

 private:
  bool held_ = false;
  float pressTime_ = kFirstDelay;
};

}  // namespace rusket
