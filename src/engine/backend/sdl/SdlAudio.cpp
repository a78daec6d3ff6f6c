#include "engine/backend/sdl/SdlAudio.h"

#ifndef __EMSCRIPTEN__
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rk::sdl {

namespace {

constexpr int kMusicChannel = 0;
constexpr int kChannels = 24;
constexpr int kEffectGroup = 1;
// Every sound enters the mixer at this share of full scale and the sum is made up again after
// it, so four sounds at their loudest stack before SDL_mixer's own sum could clip; the limiter
// holds whatever is left under the ceiling.
constexpr double kMixLevel = 0.4;
constexpr float kMakeUp = 1.8f;

// ALSA prints its own complaints when it finds no card; SDL then says the same in one line of
// ours. What ALSA says goes nowhere (it is the same library SDL loads, so one handler serves).
#ifdef __EMSCRIPTEN__
void QuietAlsa() {}  // the browser's audio has no ALSA
#else
void AlsaSaysNothing(const char*, int, const char*, int, const char*, ...) {}
void QuietAlsa() { snd_lib_error_set_handler(&AlsaSaysNothing); }
#endif

std::vector<Sint16> ToStereo(const std::vector<float>& mono, float pitch) {
  const double step = std::clamp(static_cast<double>(pitch), 0.25, 4.0);
  const auto frames = static_cast<std::size_t>(static_cast<double>(mono.size()) / step);
  std::vector<Sint16> out(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    const double at = static_cast<double>(i) * step;
    const auto j = static_cast<std::size_t>(at);
    const double t = at - static_cast<double>(j);
    const float a = mono[std::min(j, mono.size() - 1)], b = mono[std::min(j + 1, mono.size() - 1)];
    const auto s =
        static_cast<Sint16>(std::lround(std::clamp(a + (b - a) * t, -1.0, 1.0) * kMixLevel * 32767.0));
    out[2 * i] = out[2 * i + 1] = s;
  }
  return out;
}

}  // namespace

void SdlAudio::PostMix(void* self, Uint8* stream, int bytes) {
  static_cast<SdlAudio*>(self)->limiter_.Process(reinterpret_cast<std::int16_t*>(stream),
                                                 static_cast<std::size_t>(bytes) / (2 * sizeof(Sint16)));
}

SdlAudio::SdlAudio(SoundCatalogue catalogue) : catalogue_(std::move(catalogue)), limiter_(kRate, kMakeUp) {
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "rusket: no audio device (%s); running silent\n", SDL_GetError());
    return;
  }
  // No allowed changes: SDL converts to the device, so our buffers are always 44.1 kHz stereo S16.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    std::fprintf(stderr, "rusket: no audio device (%s); running silent\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(1);  // channel 0 plays the music
  Mix_GroupChannels(1, kChannels - 1, kEffectGroup);
  Mix_SetPostMix(&SdlAudio::PostMix, this);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  sounds_.clear();  // chunks go before the device closes
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Unknown(std::string_view name) {
  // insert reports true only for a new name, so each unknown sound is printed once.
  if (unknown_.insert(std::string(name)).second)
    std::fprintf(stderr, "rusket: sound \"%.*s\" has no recipe in sounds.csv\n",
                 static_cast<int>(name.size()), name.data());
}

SdlAudio::Sound* SdlAudio::Get(std::string_view name, float pitch) {
  // Pitch is cached in hundredths: 1.25 gets the key name@125, while 1.004 rounds to 100 and
  // shares the plain entry.
  const int cents = static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.f) * 100.f));
  const std::string key = cents == 100 ? std::string(name) : std::string(name) + '@' + std::to_string(cents);
  if (auto it = sounds_.find(key); it != sounds_.end()) return it->second.get();
  const SoundRecipe* recipe = catalogue_.Find(name);
  if (!recipe) {
    Unknown(name);
    return nullptr;
  }
  // The mono source is kept so that another pitch needs only resampling, not a new synthesis.
  auto mono = mono_.find(recipe->name);
  if (mono == mono_.end()) mono = mono_.emplace(recipe->name, Synthesize(*recipe, kRate)).first;
  if (mono->second.empty()) return nullptr;
  auto sound = std::make_unique<Sound>();
  sound->samples = ToStereo(mono->second, static_cast<float>(cents) / 100.f);
  // The chunk points into samples without copying them, so the vector must stay unchanged for as
  // long as the chunk lives.
  sound->chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                                       static_cast<Uint32>(sound->samples.size() * sizeof(Sint16))));
  if (!sound->chunk) return nullptr;
  if (pitch == 1.f && recipe->music) mono_.erase(mono);  // music is never re-pitched: free its source
  return sounds_.emplace(key, std::move(sound)).first->second.get();
}

void SdlAudio::PlayMusic(std::string_view name, bool loop) {
  if (!open_) return;
  Sound* sound = Get(name, 1.f);
  // Halting after Get lets the old track play on while the new one is synthesised. An unknown name
  // still stops the music.
  Mix_HaltChannel(kMusicChannel);
  if (!sound) return;
  Mix_Volume(kMusicChannel, static_cast<int>(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
  Mix_PlayChannel(kMusicChannel, sound->chunk.get(), loop ? -1 : 0);
}

void SdlAudio::StopMusic() {
  if (open_) Mix_HaltChannel(kMusicChannel);
}

void SdlAudio::SetMusicVolume(float volume) {
  // Stored as well as applied, because PlayMusic sets the channel's volume from it.
  musicVolume_ = std::clamp(volume, 0.f, 1.f);
  if (open_) Mix_Volume(kMusicChannel, static_cast<int>(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
}

void SdlAudio::PlayEffect(std::string_view name, float volume, float pitch) {
  if (!open_) return;
  Sound* sound = Get(name, pitch);
  if (!sound) return;
  // Set the volume on a free channel before it starts, so no sample plays at the old volume.
  int channel = Mix_GroupAvailable(kEffectGroup);
  // With every effect channel busy, the effect that has played longest is cut off for the new one.
  if (channel < 0) channel = Mix_GroupOldest(kEffectGroup);
  if (channel < 0) return;
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, sound->chunk.get(), 0);
}

}  // namespace rk::sdl
