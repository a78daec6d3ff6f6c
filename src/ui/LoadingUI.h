#pragma once
// The busy indicator: a spinning icon over a wall that swallows every touch, shown between
// LoadingUI::EVENT::SHOW and HIDE (a scene switch, a rebirth). isActive mirrors it for every
// back-key handler.

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Required.h"

namespace rk {
class GameObject;
}

namespace rusket {

class LoadingUI : public rk::Component {
 public:
  RK_ENUM(EVENT, SHOW, HIDE);
  static inline bool isActive = false;
  rk::Required<rk::GameObject> icon{*this, "icon"};
  rk::Required<rk::GameObject> wall{*this, "wall"};

  void ShowLoadingUI();
  void HideLoadingUI();

  void Awake() override;
};

}  // namespace rusket
