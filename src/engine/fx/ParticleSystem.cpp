/*
 * Simulates one emitter's particles in a fixed pool and turns the live ones into draw items. The
 * first count_ slots of particles_ are alive: Emit appends there and Simulate fills a dead slot
 * from the end. Simulate first ages and moves what is alive, then uses up the start delay and
 * hands slices of the emission cycle to EmitBetween, which decides how many to emit. Fill reads
 * the same slots. Until SetEmitter has run, Play, Simulate and Fill do nothing.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/fx/ParticleWorld.h"

namespace rk {

// The OR with 1 keeps the state non-zero; a xorshift state of zero would stay zero forever.
void ParticleSystem::Awake() {
  Drawable::Awake();
  // Its own random stream, seeded once from the engine's: effects never shift the game's draws
  // beyond this one, and a seeded run stays the same run.
  rng_ = static_cast<std::uint64_t>(GetEngine().GetRandom().Range(1, std::numeric_limits<int>::max())) *
             0x9e3779b97f4a7c15ull |
         1u;
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  ParticleWorld::Of(GetEngine()).Add(*this);
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  ParticleWorld::Of(GetEngine()).Remove(*this);
  Stop(true);
}

// Enabling and setting the emitter may come in either order: Play does nothing in OnEnable while
// desc_ is null, and this call then starts it if the object is already active.
void ParticleSystem::SetEmitter(const EmitterDesc& desc) {
  desc_ = &desc;
  particles_.assign(static_cast<std::size_t>(desc.maxParticles), Particle{});
  count_ = 0;
  emitting_ = false;
  if (playOnEnable && IsActiveAndEnabled()) Play();
}

void ParticleSystem::Play() {
  if (!desc_ || emitting_) return;
  emitting_ = true;
  delayLeft_ = desc_->delay;
  cycleTime_ = 0.f;
  carry_ = 0.f;
  nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) count_ = 0;
}

float ParticleSystem::Random01() {
  // xorshift64*
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  // The top 24 bits of the product fit a float exactly, so the result runs from 0 up to, but not
  // including, 1.
  return static_cast<float>((rng_ * 0x2545f4914f6cdd1dull) >> 40) / static_cast<float>(1u << 24);
}

glm::vec2 ParticleSystem::Origin() const { return glm::vec2(GetGameObject().Position()); }

float ParticleSystem::Scale() const { return GetGameObject().LossyScale().x; }

void ParticleSystem::Simulate(float dt) {
  if (!desc_) return;
  const EmitterDesc& d = *desc_;
  // With drag 2 and dt 0.1 a particle keeps 0.8 of its speed; the clamp stops a long frame from
  // reversing it.
  const float keep = std::max(0.f, 1.f - d.drag * dt);
  // World-space velocities were scaled at birth, so gravity must match; local ones are scaled in
  // Fill.
  const glm::vec2 gravity = d.gravity * (d.worldSpace ? Scale() : 1.f);
  for (std::size_t i = 0; i < count_;) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.life) {
      p = particles_[--count_];  // order does not matter: particles blend alike
      // i stays put, because the particle moved in from the end has not been stepped yet.
      continue;
    }
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    ++i;
  }
  if (!emitting_) return;
  float step = dt;
  // The frame that ends the delay still emits for its rest: a delay of 0.05 and a dt of 0.08 leave
  // 0.03.
  if (delayLeft_ > 0.f) {
    const float used = std::min(delayLeft_, step);
    delayLeft_ -= used;
    step -= used;
    if (delayLeft_ > 0.f) return;
  }
  // A step past the end of a looping cycle is split: with duration 1, cycleTime_ 0.9 and step 0.25
  // it emits for 0.9 to 1.0, then for 0 to 0.15.
  while (emitting_) {
    const float from = cycleTime_;
    const float to = std::min(from + step, d.duration);
    const bool closing = to >= d.duration;
    EmitBetween(from, to, closing);
    step -= to - from;
    cycleTime_ = to;
    if (!closing) break;
    if (!d.loop) {
      emitting_ = false;
      break;
    }
    cycleTime_ = 0.f;
    nextBurst_ = 0;
    if (step <= 0.f) break;
  }
}

void ParticleSystem::EmitBetween(float from, float to, bool closing) {
  const EmitterDesc& d = *desc_;
  if (d.rate > 0.f) {
    // At rate 30 and slices of 1/60 s, carry_ reaches 0.5 and then 1, so every second slice emits
    // one particle.
    carry_ += d.rate * (to - from);
    const int n = static_cast<int>(carry_);
    carry_ -= static_cast<float>(n);
    Emit(n);
  }
  // A burst exactly at `to` waits for the next slice, except in the closing slice, which has none
  // after it. Bursts must be sorted by time, as the scan stops at the first one not yet due.
  while (nextBurst_ < d.bursts.size() &&
         (d.bursts[nextBurst_].time < to || (closing && d.bursts[nextBurst_].time <= to))) {
    Emit(d.bursts[nextBurst_].count);
    ++nextBurst_;
  }
}

void ParticleSystem::Emit(int count) {
  const EmitterDesc& d = *desc_;
  const float scale = d.worldSpace ? Scale() : 1.f;
  const glm::vec2 origin = d.worldSpace ? Origin() : glm::vec2(0.f);
  for (int k = 0; k < count && count_ < particles_.size(); ++k) {
    glm::vec2 spot(0.f);
    switch (d.shape) {
      case EmitShape::Point:
        break;
      case EmitShape::Circle:
      case EmitShape::Ring: {
        const float a = glm::radians(360.f * Random01());
        // The square root spreads points evenly over the area; without it they would crowd at the
        // centre.
        const float r = d.shape == EmitShape::Ring ? d.radius : d.radius * std::sqrt(Random01());
        spot = glm::vec2(std::cos(a), std::sin(a)) * r;
        break;
      }
      case EmitShape::Line:
        spot = glm::vec2((Random01() - 0.5f) * d.extent.x, 0.f);
        break;
      case EmitShape::Box:
        spot = (glm::vec2(Random01(), Random01()) - 0.5f) * d.extent;
        break;
    }
    glm::vec2 dir;
    // A spot exactly at the centre has no direction to normalize, so it falls back to the cone.
    if (d.outward && glm::length(spot) > 0.f) {
      dir = glm::normalize(spot);
    } else {
      const float a = glm::radians(d.direction + (Random01() - 0.5f) * d.spread);
      dir = glm::vec2(std::cos(a), std::sin(a));
    }
    Particle& p = particles_[count_++];
    p.position = origin + (d.offset + spot) * scale;
    p.velocity = dir * Random(d.speed) * scale;
    p.age = 0.f;
    p.life = Random(d.life);
    p.size = Random(d.size) * scale;
    p.rotation = Random(d.rotation);
    p.spin = Random(d.spin);
  }
}

void ParticleSystem::Fill(DrawList& out, const DrawState& state) {
  if (!desc_ || count_ == 0) return;
  const EmitterDesc& d = *desc_;
  const bool local = !d.worldSpace;
  const glm::vec2 origin = local ? Origin() : glm::vec2(0.f);
  const float scale = local ? Scale() : 1.f;
  for (std::size_t i = 0; i < count_; ++i) {
    const Particle& p = particles_[i];
    const float f = p.age / p.life;
    DrawParticle& item = out.AddParticle();
    item.sprite = d.sprite;
    // Local particles take the object's present position and scale here, so they follow it;
    // world-space ones had both applied in Emit.
    item.center = origin + p.position * scale;
    item.size = p.size * scale * d.SizeAt(f);
    item.rotationDeg = p.rotation;
    item.color = d.ColorAt(f);
    item.color.a *= state.alpha;
    item.additive = d.additive;
    item.clip = state.clip;
  }
}

}  // namespace rk
