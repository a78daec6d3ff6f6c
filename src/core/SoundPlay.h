#pragma once
// Plays a sound effect when its object is shown (effects, popups, visitors).

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace rusket {

class SoundPlay : public rk::Component {
 public:
  /// World x of the spot where effects are parked while they are pre-loaded; nothing plays there.
  static constexpr float kParkedX = 1000.f;

  /// Cleared while effects are pre-loaded, so that warming the pools stays silent.
  static inline bool isPlay = true;

  std::string audioName;

  void OnEnable() override;
  /// Plays `name` capped under its own name; an empty name plays nothing.
  void Play(std::string_view name);
};

}  // namespace rusket
