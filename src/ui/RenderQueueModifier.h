#pragma once
// Keeps an effect's particles drawn just in front of (or behind) the first shown widget under a
// target object, following that widget as its draw order changes; without a widget, in front of
// the target's panel.

#include <vector>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace rk {
class Drawable;
class Panel;
class ParticleSystem;
class Widget;
}  // namespace rk

namespace rusket {

class RenderQueueModifier : public rk::Component {
 public:
  RK_ENUM(renderType, front, back)

  rk::Weak<rk::Widget> widget;
  rk::Weak<rk::Panel> panel;
  rk::Weak<rk::GameObject> target;
  renderType type = renderType::front;
  /// The particle systems under the effect, hidden ones included (collected when created).
  std::vector<rk::ParticleSystem*> renderers;

  void Awake() override;
  void Update() override;
  /// Applies the placement now instead of at the next frame.
  void Refresh();

 private:
  const void* applied_ = nullptr;  // the anchor last applied, and on which side
  renderType appliedType_ = renderType::front;
};

}  // namespace rusket
