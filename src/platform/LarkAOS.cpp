/*
 * Passes device requests from components and events on to the bridge of the running LarkCommon.
 * Each call looks the bridge up anew and copes with a null one in its own way: it skips the work,
 * grants, reports false or uses the engine's backend. LarkDAU adds a timer that sends pings
 * through the same bridge.
 */
#include "platform/LarkAOS.h"

#include <utility>

#include "core/EventManager.h"
#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "platform/LarkCommon.h"
#include "platform/LarkDefines.h"

namespace rusket {

DeviceBridge* CurrentBridge() {
  LarkCommon* common = LarkCommon::Instance();
  return common ? &common->Bridge() : nullptr;
}

void LarkAOS::Awake() {
  if (DeviceBridge* bridge = CurrentBridge()) bridge->SetImmersive(true);
}

void LarkAOS_Permissions::Awake() {
  // The first live component keeps the slot; OnDestroy clears it only for that one, so destroying
  // a duplicate leaves it alone.
  if (!instance) instance = this;
}

void LarkAOS_Permissions::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void LarkAOS_Permissions::RequestPermission(std::string_view permission) {
  if (DeviceBridge* bridge = CurrentBridge()) bridge->RequestPermission(permission);
}

bool LarkAOS_Permissions::IsPermissionGranted(std::string_view permission) const {
  // Without a device bridge there is no one to refuse: the desktop grants everything.
  const DeviceBridge* bridge = CurrentBridge();
  return bridge == nullptr || bridge->IsPermissionGranted(permission);
}

void LarkAOS_Utility::Start() {
  EventManager::AddListener(EVENT::CHECK_PACKAGE, this, &LarkAOS_Utility::CheckPackage);
  EventManager::AddListener(EVENT::START_APPLICATION, this, &LarkAOS_Utility::StartApplication);
}

void LarkAOS_Utility::CheckPackage(std::string id) {
  package_id = std::move(id);
  const DeviceBridge* bridge = CurrentBridge();
  const bool installed = bridge != nullptr && bridge->IsPackageInstalled(package_id);
  // Listeners get an answer even without a bridge: installed is then false.
  EventManager::Broadcast(EVENT::CHECK_PACKAGE_RESULT, package_id, installed);
}

void LarkAOS_Utility::StartApplication(const std::string& id) {
  if (DeviceBridge* bridge = CurrentBridge()) bridge->StartApplication(id);
}

void ClipBoard::ExportString(std::string exportData) {
  if (DeviceBridge* bridge = CurrentBridge())
    bridge->SetClipboard(std::move(exportData));
  else
    rk::Engine::Current().GetBackend().SetClipboard(std::move(exportData));
}

void LarkDAU::Awake() {
  const PlatformSettings& s = LarkDefines::Settings();
  // Read once here, so later changes to the settings have no effect. An id set beforehand wins
  // over the configured one.
  format_ = s.visitor_counter_url;
  if (id.empty()) id = s.visitor_counter_id;
}

std::string LarkDAU::PingUrl() const { return format_.empty() ? std::string{} : Format(format_, id); }

void LarkDAU::Update() {
  // At any other speed the timer stands still as well.
  if (rk::Time::TimeScale() != 1.f) return;
  if (time < 0.f) {
    // Reset before the address and bridge are checked, so a ping that cannot go out waits a full
    // updateTime. As time starts at 0, the first one is due as soon as a frame's delta takes it
    // below zero.
    time = updateTime;
    if (const std::string url = PingUrl(); !url.empty())
      if (DeviceBridge* bridge = CurrentBridge()) bridge->Ping(url);
  }
  time -= rk::Time::Delta();
}

}  // namespace rusket
