#pragma once
// The home map, the game scene's second view in the stage band: its own background, the
// sixteen building places (four rows of four, lower rows in front) and the home menu with the
// editable home name. Effects played while it shows go to its "goEffect" layer.

namespace rk {
class GameObject;
}

namespace rusket {

class BuildController;
class EffectManager;

/// Builds the map under `home` (the game scene's "goHome"), which gets its panel.
BuildController& BuildHomeMap(rk::GameObject& home, EffectManager& effects);

}  // namespace rusket
