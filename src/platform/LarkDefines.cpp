/*
 * Loads the platform settings once and hands out the cached copy. Values are layered: member
 * defaults first, then strings from the JSON resource, then environment variables. The JSON reader
 * and the environment reader walk the same name table, and each load or replacement also copies
 * the store and Facebook addresses into Defines.
 */
#include "platform/LarkDefines.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/Defines.h"
#include "engine/Resources.h"
#include "engine/prefs/SqlitePreferences.h"

namespace rusket {

namespace {

// The one list that ties names to members. A setting missing here would be read neither from the
// file nor from the environment.
template <typename F>
void ForEachMember(PlatformSettings& s, F&& f) {
  f("support_mail", s.support_mail);
  f("store_url", s.store_url);
  f("facebook_url", s.facebook_url);
  f("privacy_url", s.privacy_url);
  f("visitor_counter_url", s.visitor_counter_url);
  f("visitor_counter_id", s.visitor_counter_id);
  f("banner_id", s.banner_id);
  f("interstitial_id", s.interstitial_id);
  f("rewarded_android_id", s.rewarded_android_id);
  f("rewarded_ios_id", s.rewarded_ios_id);
  f("video_app_id", s.video_app_id);
  f("leaderboard_combo", s.leaderboard_combo);
  f("leaderboard_coin_per_sec", s.leaderboard_coin_per_sec);
  f("leaderboard_coin", s.leaderboard_coin);
  f("product_tier1", s.product_tier1);
  f("product_tier2", s.product_tier2);
  f("product_tier3", s.product_tier3);
  f("product_tier4", s.product_tier4);
  f("product_tier5", s.product_tier5);
}

// Built on first use, so it does not depend on the initialization order of other files; an empty
// optional means not loaded yet.
std::optional<PlatformSettings>& Cached() {
  static std::optional<PlatformSettings> settings;
  return settings;
}

void Publish(const PlatformSettings& s) {
  Defines::storeURL = s.store_url;
  Defines::facebookURL = s.facebook_url;
}

}  // namespace

PlatformSettings PlatformSettings::Load() {
  PlatformSettings settings;
  if (const std::optional<std::string> text = rk::Resources::LoadText(kResource)) {
    // With exceptions turned off, malformed text gives a discarded value, which fails the
    // is_object test below.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
      std::fprintf(stderr, "rusket: %s does not read as a JSON object\n", std::string(kResource).c_str());
    } else {
      ForEachMember(settings, [&](const char* name, std::string& value) {
        const auto it = doc.find(name);
        // A value that is not a string, such as a number, is skipped and the default stays.
        if (it != doc.end() && it->is_string()) value = it->get<std::string>();
      });
    }
  }
  // Runs after the file so that variables win, and also when the file is absent or unreadable.
  settings.ApplyEnvironment([](const char* name) -> const char* { return std::getenv(name); });
  return settings;
}

void PlatformSettings::ApplyEnvironment(const char* (*getenv)(const char*)) {
  ForEachMember(*this, [&](const char* name, std::string& value) {
    // The name is upper-cased behind the prefix: store_url is looked up as RUSKET_STORE_URL.
    std::string variable = "RUSKET_";
    for (const char* c = name; *c != '\0'; ++c)
      variable += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    // A variable that is set but empty still replaces the value, which allows a setting to be
    // blanked.
    if (const char* v = getenv(variable.c_str())) value = v;
  });
}

const std::string& PlatformSettings::ProductId(int tier) const {
  // Static because the function returns a reference, which must outlive the call for tiers outside
  // 1 to 5.
  static const std::string none;
  switch (tier) {
    case 1:
      return product_tier1;
    case 2:
      return product_tier2;
    case 3:
      return product_tier3;
    case 4:
      return product_tier4;
    case 5:
      return product_tier5;
    default:
      return none;
  }
}

const PlatformSettings& LarkDefines::Settings() {
  if (!Cached()) {
    Cached() = PlatformSettings::Load();
    Publish(*Cached());
  }
  // The reference points into the cache, so it must not be held across ResetSettings.
  return *Cached();
}

void LarkDefines::SetSettings(PlatformSettings settings) {
  // Stored as given: neither the file nor the environment is applied on top.
  Cached() = std::move(settings);
  Publish(*Cached());
}

void LarkDefines::ResetSettings() { Cached().reset(); }

std::filesystem::path LarkDefines::DataDirectory() {
  return dataDirectory.empty() ? rk::DefaultDataDirectory() : dataDirectory;
}

}  // namespace rusket
