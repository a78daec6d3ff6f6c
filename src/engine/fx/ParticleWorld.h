#pragma once
// Advances every shown particle system of one engine in the Particles phase, on game time.

#include <vector>

#include "engine/Engine.h"

namespace rk {

class ParticleSystem;

class ParticleWorld final : public FrameSystem {
 public:
  explicit ParticleWorld(Engine& engine);
  ~ParticleWorld() override;
  ParticleWorld(const ParticleWorld&) = delete;
  ParticleWorld& operator=(const ParticleWorld&) = delete;
  static ParticleWorld& Of(Engine& engine) { return engine.Subsystem<ParticleWorld>(); }

  void Add(ParticleSystem& system);
  void Remove(ParticleSystem& system);
  void Tick(Engine& engine, FramePhase phase) override;
  /// Live particles over every shown system.
  std::size_t ParticleCount() const;

 private:
  Engine& engine_;
  std::vector<ParticleSystem*> systems_;
};

}  // namespace rk
