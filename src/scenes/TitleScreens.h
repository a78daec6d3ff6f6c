#pragma once
// The splash and title screens' content: the picture, the logo, and the splash's fade.

namespace rk {
class GameObject;
}

namespace rusket {

class SceneSplash;

/// Fills the splash scene and returns its scene component (its splash picture fades out).
SceneSplash& BuildSplashScreen(rk::GameObject& root);
void BuildTitleScreen(rk::GameObject& root);

}  // namespace rusket
