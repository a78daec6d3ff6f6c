#include "scenes/PlatformServices.h"

#include "engine/GameObject.h"
#include "platform/IAPManager.h"
#include "platform/LarkAOS.h"
#include "platform/LarkCommon.h"
#include "platform/LarkIOS.h"
#include "platform/Lark_BannerAds.h"
#include "platform/Lark_Platform.h"
#include "platform/Lark_VideoAds.h"

namespace rusket {

rk::GameObject& AddPlatformServices(rk::GameObject& parent) {
  InstallLocalScreens(parent.GetEngine());
  rk::GameObject& services = parent.AddChild("PlatformServices");
  // LarkCommon first: the others reach the device through its bridge.
  services.AddComponent<LarkCommon>();
  services.AddComponent<Lark_Platform>();
  services.AddComponent<Lark_BannerAds>();
  services.AddComponent<Lark_VideoAds>();
  services.AddComponent<LarkAOS>();
  services.AddComponent<LarkAOS_Permissions>();
  services.AddComponent<LarkAOS_Utility>();
  services.AddComponent<LarkDAU>();
  services.AddComponent<IAPManager>();
  return services;
}

}  // namespace rusket
