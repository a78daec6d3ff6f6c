#pragma once
// Adds the platform-service components (game service, ads, device services) to the scene
// manager's object, which outlives every scene, so each singleton exists once per run.

namespace rk {
class GameObject;
}

namespace rusket {

/// Creates "PlatformServices" under `parent` with Lark_Platform, LarkCommon, Lark_BannerAds,
/// Lark_VideoAds, LarkAOS, LarkAOS_Permissions, LarkAOS_Utility and LarkDAU.
rk::GameObject& AddPlatformServices(rk::GameObject& parent);

}  // namespace rusket
