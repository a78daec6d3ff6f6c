/*
 * Passes music and effect requests by name to the audio device, and keeps the on/off switches, the
 * volumes and the current clip name here. The clip name is stored even while music is off, so that
 * switching music on again can start it. Capped effects also go through a small table of last play
 * times.
 */
#include "engine/audio/SoundManager.h"

#include "engine/Backend.h"
#include "engine/Time.h"

namespace rk {

void SoundManager::PlayMusic(std::string_view clip) {
  if (clip == music_) return;
  music_ = clip;
  if (musicOn_) device_.PlayMusic(music_, true);
}

void SoundManager::StopMusic() {
  music_.clear();
  device_.StopMusic();
}

void SoundManager::SetMusicEnabled(bool on) {
  if (on == musicOn_) return;
  musicOn_ = on;
  if (!on) {
    device_.StopMusic();
  } else if (!music_.empty()) {
    device_.PlayMusic(music_, true);
  }
}

void SoundManager::SetMusicVolume(float volume) {
  musicVolume_ = volume < 0.f ? 0.f : (volume > 1.f ? 1.f : volume);
  device_.SetMusicVolume(musicVolume_);
}

void SoundManager::PlayEffect(std::string_view name, float volume, float pitch) {
  if (!effectsOn_ || name.empty()) return;
  device_.PlayEffect(name, effectVolume_ * volume, pitch);
}

bool SoundManager::PlayCapped(std::string_view name, std::string_view capName, float volume, float pitch) {
  if (!effectsOn_ || name.empty()) return false;
  const double now = Time::RealTimeSinceStartup();
  Cap* spare = nullptr;
  Cap* mine = nullptr;
  for (Cap& cap : caps_) {
    if (cap.name == capName) {
      mine = &cap;
      break;
    }
    // Only an expired slot may be reused, since a fresh one still holds back its own name. The
    // scan goes on because capName may sit in a later slot.
    if (!spare && now - cap.last >= kCapInterval) spare = &cap;
  }
  if (mine) {
    if (now - mine->last < kCapInterval) return false;
  } else if (spare) {
    mine = spare;
    mine->name.assign(capName);
  } else {
    mine = &caps_.emplace_back();
    mine->name.reserve(kCapNameRoom);  // room for a name with a time stamp, whatever slot it lands on
    mine->name.assign(capName);
  }
  mine->last = now;
  device_.PlayEffect(name, effectVolume_ * volume, pitch);
  return true;
}

}  // namespace rk
