#pragma once
// Every scene of the game, registered by name with the engine.

#include <string_view>

namespace rk {
class Engine;
}

namespace rusket {

/// The scene a run starts with: splash, then the manager (kept), the title and the game.
inline constexpr std::string_view kFirstScene = "SceneSplash";

void RegisterScenes(rk::Engine& engine);

}  // namespace rusket
