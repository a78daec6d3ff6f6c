#pragma once
// The trees of the presentation framework's own objects: the scene manager with the message
// popup, the loading indicator and the shared tooltip, kept across scene loads; and the text
// notice banner a scene adds for itself.

#include "ui/Lark_Scene.h"

namespace rk {
class Engine;
class GameObject;
}  // namespace rk

namespace rusket {

class LoadingUI;
class NoticePopup;
class TextNotice;

/// "SceneManager": the Lark_Scene that will open `start`, its message popup, the loading
/// indicator and the tooltip.
Lark_Scene& BuildSceneManager(rk::Engine& engine, Lark_Scene::SceneName start);
/// The busy indicator (panel, wall, icon) under `parent`, hidden.
LoadingUI& BuildLoadingUI(rk::GameObject& parent);
/// The message box (a dimming wall, the box, the text and three buttons) under `parent`, hidden.
NoticePopup& BuildNoticePopup(rk::GameObject& parent);
/// The sliding text banner under `parent`, over the game and under the popups.
TextNotice& BuildTextNotice(rk::GameObject& parent);

}  // namespace rusket
