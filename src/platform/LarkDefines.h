#pragma once
// Class-wide values of the platform services: the banner's room on screen, and the build's
// platform settings (ad units, service identifiers, addresses). Settings come from
// resources/Settings/Platform.json; an environment variable RUSKET_<NAME> (the member name in
// upper case) overrides one, so a build or a tester can point them elsewhere without a rebuild.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Enum.h"

namespace rusket {

struct PlatformSettings {
  static constexpr std::string_view kResource = "Settings/Platform.json";

  std::string support_mail;
  std::string store_url;
  std::string facebook_url;
  std::string privacy_url;
  /// Visitor-counter address, "{0}" standing for the counter id. Empty: no pings at all.
  std::string visitor_counter_url;
  std::string visitor_counter_id;
  std::string banner_id;
  std::string interstitial_id;
  std::string rewarded_android_id = "Rewarded_Android";
  std::string rewarded_ios_id = "Rewarded_iOS";
  std::string video_app_id;
  std::string leaderboard_combo;
  std::string leaderboard_coin_per_sec;
  std::string leaderboard_coin;
  /// Store product identifiers of the five ruby packs; empty: the store table's.
  std::string product_tier1;
  std::string product_tier2;
  std::string product_tier3;
  std::string product_tier4;
  std::string product_tier5;

  /// The product identifier of ruby pack `tier` (1 to 5); empty when not set.
  const std::string& ProductId(int tier) const;

  /// The shipped settings with the environment's overrides. A member missing from the file
  /// keeps its default; an unreadable file is reported on stderr and gives the defaults.
  static PlatformSettings Load();
  /// Applies RUSKET_<NAME> variables through `getenv` (a test passes its own lookup).
  void ApplyEnvironment(const char* (*getenv)(const char*));
};

class LarkDefines {
 public:
  RK_ENUM(BannerAnchor, TOP, BOTTOM);

  /// Screen pixels the banner occupies; 0 means no banner.
  static inline int banner_height = 0;
  /// The height is room kept for a banner that has not loaded yet: nothing is drawn there.
  static inline bool banner_loading = false;
  /// Where shared pictures are written; empty: the default data directory.
  static inline std::filesystem::path dataDirectory;

  /// The build's settings, read on first use.
  static const PlatformSettings& Settings();
  /// Replaces the settings (tests, and a run that loads its own).
  static void SetSettings(PlatformSettings settings);
  /// Forgets replaced settings: the next read loads the build's own again.
  static void ResetSettings();
  static std::filesystem::path DataDirectory();
};

}  // namespace rusket
