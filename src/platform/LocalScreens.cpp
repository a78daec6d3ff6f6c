/*
 * Passes each request for a screen's contents to the builder installed in the matching member, and
 * throws a logic error naming the screen when that member is empty.
 */
#include "platform/LocalScreens.h"

#include <stdexcept>

namespace rusket {

namespace {

// Being noreturn, it ends the caller's path before an empty std::function is invoked, which would
// throw bad_function_call without naming the screen.
[[noreturn]] void Missing(const char* screen) {
  throw std::logic_error(std::string("no builder for the ") + screen +
                         " is installed on the engine (InstallLocalScreens)");
}

}  // namespace

void LocalScreens::BuildBanner(rk::GameObject& root) const {
  if (!banner) Missing("ad banner");
  banner(root);
}

AdOverlay::Parts LocalScreens::BuildAdOverlay(rk::GameObject& root, AdOverlay::Kind kind) const {
  if (!adOverlay) Missing("ad overlay");
  return adOverlay(root, kind);
}

rk::Button& LocalScreens::BuildGameServiceScreen(rk::GameObject& root, const std::string& titleKey,
                                                 const std::vector<GameServiceScreen::Row>& rows) const {
  if (!gameServiceScreen) Missing("game service screen");
  return gameServiceScreen(root, titleKey, rows);
}

StoreSheet::Parts LocalScreens::BuildStoreSheet(rk::GameObject& root) const {
  if (!storeSheet) Missing("store sheet");
  StoreSheet::Parts parts = storeSheet(root);
  // Checked here so that an incomplete sheet fails while it is built, not when its buttons are
  // first used.
  if (parts.confirm == nullptr || parts.cancel == nullptr)
    throw std::logic_error("the store sheet needs its two buttons");
  return parts;
}

}  // namespace rusket
