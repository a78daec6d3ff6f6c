#pragma once
// The trees of the desktop's stand-ins for the device's own screens: the banner strip, the
// full-screen ad and the game service's lists. The services in this folder open them and own
// what they do; the builders in src/scenes make what they show, installed on the engine before
// the services run (InstallLocalScreens). Opening a screen whose builder is missing throws.

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/AdOverlay.h"
#include "platform/GameServiceScreen.h"
#include "platform/StoreSheet.h"

namespace rk {
class Button;
class GameObject;
}  // namespace rk

namespace rusket {

class LocalScreens {
 public:
  explicit LocalScreens(rk::Engine& /*engine*/) {}
  static LocalScreens& Of(rk::Engine& engine) { return engine.Subsystem<LocalScreens>(); }

  /// Fills the banner's root (its strip and caption).
  std::function<void(rk::GameObject& root)> banner;
  /// Fills an ad overlay's root and hands back the parts its countdown drives.
  std::function<AdOverlay::Parts(rk::GameObject& root, AdOverlay::Kind kind)> adOverlay;
  /// Fills a game-service screen's root and hands back its close button.
  std::function<rk::Button&(rk::GameObject& root, const std::string& titleKey,
                            const std::vector<GameServiceScreen::Row>& rows)>
      gameServiceScreen;
  /// Fills the store's purchase sheet and hands back its labels and buttons.
  std::function<StoreSheet::Parts(rk::GameObject& root)> storeSheet;

  void BuildBanner(rk::GameObject& root) const;
  AdOverlay::Parts BuildAdOverlay(rk::GameObject& root, AdOverlay::Kind kind) const;
  rk::Button& BuildGameServiceScreen(rk::GameObject& root, const std::string& titleKey,
                                     const std::vector<GameServiceScreen::Row>& rows) const;
  StoreSheet::Parts BuildStoreSheet(rk::GameObject& root) const;
};

}  // namespace rusket
