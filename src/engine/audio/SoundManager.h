#pragma once
// Music and sound effects by name, over the backend's audio device.

#include <string>
#include <string_view>
#include <vector>

namespace rk {

class AudioDevice;

class SoundManager {
 public:
  /// The shortest gap between two plays under one cap name, in real seconds.
  static constexpr double kCapInterval = 0.08;

  explicit SoundManager(AudioDevice& device) : device_(device) {}

  /// Plays a music clip, looping; the same clip again keeps playing.
  void PlayMusic(std::string_view clip);
  void StopMusic();
  const std::string& CurrentMusic() const { return music_; }

  /// Plays an effect once at the effect volume times `volume`.
  void PlayEffect(std::string_view name, float volume = 1.f, float pitch = 1.f);
  /// Like PlayEffect, but at most once per kCapInterval for one cap name.
  /// Returns whether it played.
  bool PlayCapped(std::string_view name, std::string_view capName, float volume = 1.f, float pitch = 1.f);

  void SetMusicEnabled(bool on);
  bool MusicEnabled() const { return musicOn_; }
  void SetEffectsEnabled(bool on) { effectsOn_ = on; }
  bool EffectsEnabled() const { return effectsOn_; }
  /// 0..1; the popup list halves it while popups are open.
  void SetMusicVolume(float volume);
  float MusicVolume() const { return musicVolume_; }
  void SetEffectVolume(float volume) { effectVolume_ = volume; }
  float EffectVolume() const { return effectVolume_; }

 private:
  AudioDevice& device_;
  std::string music_;
  bool musicOn_ = true;
  bool effectsOn_ = true;
  float musicVolume_ = 1.f;
  float effectVolume_ = 1.f;
  // The last play of each cap name still within its interval. A slot whose interval has passed
  // is as good as absent and takes the next new name, so names made from time stamps neither
  // pile up nor allocate once warm.
  static constexpr std::size_t kCapNameRoom = 48;
  struct Cap {
    std::string name;
    double last = 0.0;
  };
  std::vector<Cap> caps_;
};

}  // namespace rk
