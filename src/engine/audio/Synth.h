#pragma once
// Sound without sample files: every effect and music clip the game plays is a small recipe in
// resources/sounds.csv, rendered to samples at start.
//
// One row per sound:
//   name,kind,wave,freq,freq_end,duration,attack,decay,sustain,release,volume,notes,tempo,bass,drums
// kind is effect or music. An effect is one tone sweeping from freq to freq_end (Hz) over
// duration seconds, or, with notes, the notes one after another. Music is a loop: notes is the
// melody and bass the bass line, one token an eighth note at tempo (beats per minute), drums a
// pattern of k (kick), s (snare), h (hat) and . (rest) per eighth note. The melody sets the
// loop's length; a shorter bass line or drum pattern repeats, a longer one is cut. Note tokens
// are C4, F#5, Bb3; '-' is a rest and '_' holds the previous note. Waves: sine square triangle
// saw noise. Squares and saws are band-limited, noise and the melody are low-passed, and every
// sound is gently low-passed above 9 kHz, so nothing is shrill.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rk {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct SoundRecipe {
  std::string name;
  bool music = false;
  Wave wave = Wave::Sine;
  float freq = 440.f;
  float freqEnd = 440.f;
  float duration = 0.2f;
  float attack = 0.005f, decay = 0.05f, sustain = 0.6f, release = 0.08f;
  float volume = 0.8f;
  std::vector<int> notes;  // MIDI numbers; -1 rest, -2 hold
  float tempo = 120.f;
  std::vector<int> bass;
  std::string drums;
};

class SoundCatalogue {
 public:
  static SoundCatalogue Parse(std::string_view csv, std::vector<std::string>* errors = nullptr);
  /// resources/sounds.csv.
  static SoundCatalogue Load(std::vector<std::string>* errors = nullptr);

  const SoundRecipe* Find(std::string_view name) const;
  const std::vector<SoundRecipe>& Recipes() const { return recipes_; }

 private:
  std::vector<SoundRecipe> recipes_;
  std::unordered_map<std::string, std::size_t> index_;
};

/// Mono samples in -1..1 at `sampleRate`. Music renders exactly one loop.
std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate);

/// "C4" = 60, "A4" = 69, "F#5", "Bb3"; "-" = -1 (rest), "_" = -2 (hold); -3 for anything else.
int ParseNote(std::string_view token);

}  // namespace rk
