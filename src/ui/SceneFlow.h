#pragma once
// The scenes' own start-up: the splash fades and hands over to the manager scene, the title
// loads the tables and applies the sound switches before it goes to the game, and the game
// scene draws its play field only from its second frame on.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace rk {
class GameObject;
class Panel;
class Sprite;
class Widget;
}  // namespace rk

namespace rusket {

/// A scene's component. OnEnable / OnDisable are its shown and hidden handlers (empty here).
class SceneBase : public rk::Component {
 public:
  rk::GameObject* root = nullptr;  // the scene's root object
};

class SceneSplash : public SceneBase {
 public:
  rk::Widget* splash = nullptr;  // the fading splash picture
  bool isFinish = false;

  /// Loads "SceneManager" the first frame the splash has faded out.
  void Update() override;
};

class SceneTitle : public SceneBase {
 public:
  rk::Sprite* bar = nullptr;  // the loading bar's fill: the share of the tables read so far

  /// Loads the tables, one a frame so the bar follows the load, then applies the stored sound
  /// switches, plays "Title" and goes to the game.
  void Start() override;

 private:
  rk::Routine Load();
  void GoGame();
};

class SceneGame : public SceneBase {
 public:
  rk::GameObject* gameCamera = nullptr;  // the play field, with the panel that draws it

  void OnEnable() override;
  void Start() override;

 private:
  rk::Routine EnableCameraNextFrame();
  rk::Panel* CameraPanel() const;
};

}  // namespace rusket
