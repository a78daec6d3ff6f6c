#pragma once
// The back key for the platform's overlays (ads, game-service screens). They sit above the game's
// popups and its quit prompt, whose handlers update before any overlay does (components update in
// creation order), so the overlays take the press in the input phase instead, right after the
// toolkit has read it: one press reaches only the top overlay. The message popup and the loading
// indicator sit higher still, so while either is up the press is left to them.

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace rk {
class GameObject;
}

namespace rusket {

class OverlayBackKey final : public rk::FrameSystem {
 public:
  explicit OverlayBackKey(rk::Engine& engine);
  ~OverlayBackKey() override;
  OverlayBackKey(const OverlayBackKey&) = delete;
  OverlayBackKey& operator=(const OverlayBackKey&) = delete;

  static OverlayBackKey& Of(rk::Engine& engine) { return engine.Subsystem<OverlayBackKey>(); }

  /// `onBack` answers the press while `overlay` is shown and on top (its panel's depth, then the
  /// later one); the entry goes with the object.
  void Add(rk::GameObject& overlay, std::function<void()> onBack);

  void Tick(rk::Engine& engine, rk::FramePhase phase) override;

 private:
  struct Entry {
    rk::Weak<rk::GameObject> overlay;
    std::function<void()> onBack;
  };
  const Entry* Top() const;

  rk::Engine& engine_;
  std::vector<Entry> entries_;
};

}  // namespace rusket
