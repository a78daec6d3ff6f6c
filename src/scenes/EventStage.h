#pragma once
// The stage's random events and cats: the scheduler with one pooled object per event kind (the
// pick-ups and the four visitors, drawn and animated) and the row of cats.

namespace rk {
class GameObject;
}

namespace rusket {

class CatController;
class EventController;

/// The scheduler and its event pool under `stage`; the thief walks in the `characters` layer.
EventController& BuildEventController(rk::GameObject& stage, rk::GameObject& characters);
/// The cat row, its first seat at the stage's right.
CatController& BuildCatController(rk::GameObject& stage);

}  // namespace rusket
