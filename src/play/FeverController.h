#pragma once
// The fever gauge: every catch fills it, fails take from it, and it drains over time. Full, it
// starts fever time, which lasts until the gauge has drained to empty.

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "keys/FeverControllerKeys.h"

namespace rk {
class GameObject;
class ProgressBar;
}  // namespace rk

namespace rusket {

class FeverController : public rk::Component, public FeverControllerKeys {
 public:
  static constexpr float kFull = 100.f;
  /// Gauge lost per second of game time.
  static constexpr float kDrain = 5.f;
  static constexpr float kFeverDrain = 10.f;
  /// The costume that makes fever last twice as long.
  static constexpr int kLongFeverCostume = 5;

  rk::Required<rk::ProgressBar> slider{*this, "slider"};
  rk::Required<rk::ProgressBar> shine_slider{*this, "shine_slider"};
  /// The fever banner, shown only during fever.
  rk::Required<rk::GameObject> spr_fever{*this, "spr_fever"};
  float gaugeValue = 0.f;

  void Start() override;
  void Update() override;
  /// Ignored during fever.
  void UpGauge(float f);
  void DownGauge(float f);
  /// Limits to 0..100 and shows it; reaching 100 starts fever.
  void SetGauge(float f);
  /// Gauge lost per second in fever: 10, or 5 with the long-fever costume worn.
  static float FeverDrain();

 private:
  void SetFever(bool on);
};

}  // namespace rusket
