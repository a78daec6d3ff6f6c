#pragma once
// The base of every random-event object on the stage (pick-ups and visitors): its kind, its
// animation and the tappable part where rewards start. Init() runs once, the first time the
// scheduler shows the object (its builder has wired it by then); Play() every time it is placed. An object
// reports its end with CATCH or REMOVE and itself.

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "keys/ItemEventKeys.h"

namespace rk {
class Animator;
class Button;
class GameObject;
}  // namespace rk

namespace rusket {

class AnimationEventListener;

class ItemEvent : public rk::Component, public ItemEventKeys {
 public:
  KIND kind = KIND::NEWS_PAPER;
  rk::Weak<rk::Animator> anim;
  rk::Weak<AnimationEventListener> animEvent;
  rk::Required<rk::Button> btn_item{*this, "btn_item"};

  /// Once, when first shown: the base does nothing.
  virtual void Init() {}
  /// Each placing: rewinds and plays the default animation, when there is one.
  virtual void Play();

  /// What the scheduler calls once the object is shown: Init() the first time, then Play().
  void Place();

  /// The pool template of a kind ("EventNewspaper" ...); empty for an unknown kind.
  static std::string_view GetTypeToString(KIND kind);

 protected:
  /// Taps on btn_item call `OnClick`, string events of the animation `OnAnim`.
  void BindClick();
  void BindAnimEvents();
  virtual void ClickItem() {}
  virtual void OnAnimEvent(const std::string& /*result*/) {}
  /// Switches btn_item's collider.
  void SetItemEnabled(bool enable);
  /// btn_item's world position (the object's own without one).
  glm::vec3 ItemPosition() const;
  void Report(EVENT event);

 private:
  bool initialised_ = false;
};

}  // namespace rusket
