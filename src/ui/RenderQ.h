#pragma once
// For a particle effect put inside a panel by hand: its particles draw over the panel's widgets.

#include "engine/Component.h"

namespace rusket {

class RenderQ : public rk::Component {
 public:
  /// The draw position taken: the depth of the panel above plus one (3000 until shown).
  int renderQueue = 3000;

  void Start() override;
};

}  // namespace rusket
