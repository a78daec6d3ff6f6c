/*
 * Routes a clip's events by function name to the owner's callback or to a sound effect; other
 * names are ignored.
 */
#include "core/AnimationEventListener.h"

#include "core/Defines.h"

namespace rusket {

void AnimationEventListener::SetString(const std::string& str) {
  // Calling an empty std::function would throw.
  if (CallString) CallString(str);
}

void AnimationEventListener::SetSound(std::string_view name) {
  if (!name.empty()) Defines::PlaySFX(name);
}

void AnimationEventListener::OnAnimationEvent(const rk::AnimationEvent& event) {
  if (event.function == "SetSound")
    SetSound(event.argument);
  else if (event.function == "SetString")
    SetString(event.argument);
}

}  // namespace rusket
