#pragma once
// Forwards the named events of an animation clip to the component that owns the animation.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace rusket {

class AnimationEventListener : public rk::Component {
 public:
  /// Set by the owner of the animation; receives every string event.
  std::function<void(const std::string&)> CallString;

  /// A string event of the clip.
  void SetString(const std::string& str);
  /// A sound event of the clip: plays the named effect; an empty name plays nothing.
  void SetSound(std::string_view name);
};

}  // namespace rusket
