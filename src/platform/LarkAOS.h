#pragma once
// The Android-side device components, answered by the device bridge of LarkCommon:
// full-screen mode, runtime permissions, other apps, the clipboard and the visitor counter.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"

namespace rusket {

class DeviceBridge;

class LarkAOS : public rk::Component {
 public:
  void Awake() override;
};

class LarkAOS_Permissions : public rk::Component {
 public:
  static inline rk::Weak<LarkAOS_Permissions> instance;
  static LarkAOS_Permissions* Instance() { return instance.Get(); }
  void Awake() override;
  void OnDestroy() override;
  void RequestPermission(std::string_view permission);
  bool IsPermissionGranted(std::string_view permission) const;
};

class LarkAOS_Utility : public rk::Component {
 public:
  RK_ENUM(EVENT, CHECK_PACKAGE, CHECK_PACKAGE_RESULT, START_APPLICATION);
  std::string package_id;
  void Start() override;
  void CheckPackage(std::string id);
  void StartApplication(const std::string& id);
};

class ClipBoard {
 public:
  /// Puts plain text on the system clipboard.
  static void ExportString(std::string exportData);
};

/// Pings the visitor counter once a minute while the game runs at normal speed. Off unless the
/// settings give an address (visitor_counter_url).
class LarkDAU : public rk::Component {
 public:
  std::string id;
  float updateTime = 60.f;
  float time = 0.f;
  void Awake() override;
  void Update() override;
  /// The address of a ping, or empty when pings are off.
  std::string PingUrl() const;

 private:
  std::string format_;
};

/// The bridge of the running LarkCommon; null without one.
DeviceBridge* CurrentBridge();

}  // namespace rusket
