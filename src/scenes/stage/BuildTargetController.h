#pragma once
// The belt of the stage: the TargetController with its belt pieces, wheels, zone, multiplier
// label and target pool, and the touch area over the play field (the scene controller turns its
// press into TargetController::EVENT::TOUCH; input scripts' `tap` raises the same).

namespace rk {
class Button;
class GameObject;
}  // namespace rk

namespace rusket {
class TargetController;
}

namespace rusket::stage {

/// Design y of the belt's centre line.
inline constexpr float kBeltDesignY = 600.f;

/// Builds "TargetController" under `parent`; the belt's centre sits at design (360, kBeltDesignY).
TargetController& BuildTargetController(rk::GameObject& parent);
/// The press area over the stage band (design y 100 to 680), below every other collider.
rk::Button& BuildTouchArea(rk::GameObject& parent);

}  // namespace rusket::stage
