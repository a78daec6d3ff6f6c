#pragma once
// One emitter's particles: born, moved and aged in the Particles phase, drawn by the UI as a
// drawable (so it can be placed just in front of or behind a widget). Storage for the emitter's
// largest count is made when the emitter is set; playing allocates nothing.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/fx/EffectPreset.h"
#include "engine/ui/Drawable.h"

namespace rk {

class ParticleSystem : public Drawable {
 public:
  /// `desc` must outlive the component (presets of the effect library do).
  void SetEmitter(const EmitterDesc& desc);
  const EmitterDesc* Emitter() const { return desc_; }

  /// Starts an emission cycle from the beginning; live particles stay.
  void Play();
  /// Stops emitting; live particles play out unless `clear`.
  void Stop(bool clear = false);
  void Clear() { count_ = 0; }
  bool IsEmitting() const { return emitting_; }
  std::size_t ParticleCount() const { return count_; }
  /// Emitting or with particles alive.
  bool IsRunning() const { return emitting_ || count_ > 0; }

  /// Plays whenever the object is shown (and particles are cleared when it is hidden).
  bool playOnEnable = true;

  /// Ages, moves and emits for `dt` seconds (the engine's Particles phase calls it).
  void Simulate(float dt);
  void Fill(DrawList& out, const DrawState& state) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    glm::vec2 position{0.f};
    glm::vec2 velocity{0.f};
    float age = 0.f;
    float life = 1.f;
    float size = 1.f;
    float rotation = 0.f;
    float spin = 0.f;
  };

  void EmitBetween(float from, float to, bool closing);
  void Emit(int count);
  float Random01();
  float Random(const FloatRange& r) { return r.min + (r.max - r.min) * Random01(); }
  glm::vec2 Origin() const;
  float Scale() const;

  const EmitterDesc* desc_ = nullptr;
  std::vector<Particle> particles_;
  std::size_t count_ = 0;
  bool emitting_ = false;
  float delayLeft_ = 0.f;
  float cycleTime_ = 0.f;
  float carry_ = 0.f;  // fraction of a particle owed by the rate
  std::size_t nextBurst_ = 0;
  std::uint64_t rng_ = 0x9e3779b97f4a7c15ull;
};

}  // namespace rk
