#pragma once
// The platform services' objects and the trees of the desktop's stand-in screens.

namespace rk {
class Engine;
class GameObject;
}  // namespace rk

namespace rusket {

/// Creates "PlatformServices" under `parent` with Lark_Platform, LarkCommon, Lark_BannerAds,
/// Lark_VideoAds, LarkAOS, LarkAOS_Permissions, LarkAOS_Utility, LarkDAU and IAPManager, on the scene
/// manager's object, which outlives every scene, so each singleton exists once per run. Installs
/// the stand-in screens' builders on the engine first.
rk::GameObject& AddPlatformServices(rk::GameObject& parent);

/// Installs the builders of the banner strip, the full-screen ad, the game service's lists and
/// the store's purchase sheet (LocalScreens) on `engine`.
void InstallLocalScreens(rk::Engine& engine);

}  // namespace rusket
