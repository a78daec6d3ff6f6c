/*
 * Keeps a list of the enabled particle systems and steps them once per Particles phase, being
 * registered with the engine from construction to destruction.
 */
#include "engine/fx/ParticleWorld.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/fx/ParticleSystem.h"

namespace rk {

ParticleWorld::ParticleWorld(Engine& engine) : engine_(engine) {
  engine_.AddSystem(FramePhase::Particles, *this);
}

ParticleWorld::~ParticleWorld() { engine_.RemoveSystem(*this); }

// The list holds plain pointers, so a system must be removed before it dies; OnDisable does that.
// Adding one twice would simulate it twice a frame.
void ParticleWorld::Add(ParticleSystem& system) {
  if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void ParticleWorld::Remove(ParticleSystem& system) { std::erase(systems_, &system); }

void ParticleWorld::Tick(Engine& /*engine*/, FramePhase /*phase*/) {
  // Simulating calls no game code, so the list cannot change under the loop.
  const float dt = Time::Delta();
  for (ParticleSystem* s : systems_) s->Simulate(dt);
}

std::size_t ParticleWorld::ParticleCount() const {
  std::size_t n = 0;
  for (const ParticleSystem* s : systems_) n += s->ParticleCount();
  return n;
}

}  // namespace rk
