#pragma once
// The audio device on SDL_mixer. Every sound is synthesised from its recipe the first time it
// plays (an effect in about a millisecond, a music loop in a few tens), so no sample files are
// needed and start-up does not wait for sounds it may never play. Without an audio
// device the game runs silent and says so once.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Backend.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Synth.h"
#include "engine/backend/sdl/SdlHandles.h"

namespace rk::sdl {

class SdlAudio final : public AudioDevice {
 public:
  static constexpr int kRate = 44100;

  explicit SdlAudio(SoundCatalogue catalogue);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void PlayMusic(std::string_view name, bool loop) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  void PlayEffect(std::string_view name, float volume, float pitch) override;
  bool Available() const override { return open_; }

 private:
  struct Sound {
    std::vector<Sint16> samples;  // interleaved stereo
    Chunk chunk;
  };
  /// The sound at a pitch (a resampled copy for pitch other than 1); null for an unknown name.
  Sound* Get(std::string_view name, float pitch);
  void Unknown(std::string_view name);
  static void PostMix(void* self, Uint8* stream, int bytes);  // on the audio thread

  SoundCatalogue catalogue_;
  bool open_ = false;
  std::unordered_map<std::string, std::vector<float>> mono_;
  std::unordered_map<std::string, std::unique_ptr<Sound>> sounds_;
  std::set<std::string, std::less<>> unknown_;
  float musicVolume_ = 1.f;
  Limiter limiter_;  // used by the audio thread only
};

}  // namespace rk::sdl
