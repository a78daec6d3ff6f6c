#pragma once
// Every scene of the game, registered by name with the engine.

#include <string_view>

namespace rk {
class Engine;
}

namespace rusket {

/// The scene a run starts with: splash, then the manager (kept), the title and the game.
inline constexpr std::string_view kFirstScene = "SceneSplash";
/// The scene of the game screen itself.
inline constexpr std::string_view kGameScene = "SceneGame";

/// `language` (a language's name, as GlobalOption names it) overrides the stored choice and the
/// device's language; like a choice in the options, it is stored.
void RegisterScenes(rk::Engine& engine, std::string_view language = {});

}  // namespace rusket
