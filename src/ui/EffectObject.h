#pragma once
// The running state of one particle effect: when it counts as finished, its life time, and the
// pose it goes back to when it stops.

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace rk {
class ParticleSystem;
}

namespace rusket {

class EffectObject : public rk::Component {
 public:
  /// Runs once when the effect stops, then is cleared.
  std::function<void(EffectObject*)> Finish;
  /// Runs when liveTime runs out.
  std::function<void(EffectObject*)> ActionTimeFinish;
  /// Every particle system under the object, hidden ones included.
  std::vector<rk::ParticleSystem*> pss;
  /// Particles have been seen since the last start.
  bool isEmit = false;
  /// Keep liveTime while hidden (status effects that come and go with their owner).
  bool is_dont_destroy = false;
  bool isPlay = false;
  /// Seconds of game time left; 0 or less: unlimited.
  float liveTime = -1.f;
  glm::vec3 localEulerAngles{0.f};
  glm::vec3 localScale{1.f};
  /// Grace time before an effect without live particles counts as finished.
  float delay_check = 1.f;

  /// Stops and clears every particle system, runs Finish, restores the pose.
  void Stop();
  /// Stops emitting; live particles play out.
  void StopEmitting();
  bool HasLiveParticles() const;
  bool IsEmitting() const;
  /// Fills pss once (also done when it is first shown).
  void Collect();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool collected_ = false;
};

}  // namespace rusket
