#include "engine/audio/Synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>

#include "engine/Resources.h"
#include "engine/text/Csv.h"

namespace rk {

namespace {

constexpr float kTau = 2.f * std::numbers::pi_v<float>;

// Twelve steps double the frequency: 69 gives 440 Hz, 81 gives 880 and 57 gives 220.
float NoteHz(int midi) { return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f); }

// Small deterministic noise source, so a sound is the same on every run.
class Noise {
 public:
  // The lowest bit is forced on because a zero state would stay zero through every shift and xor.
  explicit Noise(std::uint32_t seed) : state_(seed | 1u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.f - 1.f;
  }

 private:
  std::uint32_t state_;
};

// The step correction of a band-limited step (polyBLEP): subtracted around each jump of a square
// or saw, it takes away the harmonics above the sample rate's half that would fold back down as
// inharmonic, harsh tones. `t` is the phase in 0..1, `dt` the phase step per sample.
float StepCorrection(float t, float dt) {
  if (dt <= 0.f) return 0.f;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.f;
  }
  if (t > 1.f - dt) {
    t = (t - 1.f) / dt;
    return t * t + t + t + 1.f;
  }
  return 0.f;
}

float Oscillator(Wave wave, float phase, float dt, Noise& noise) {
  const float t = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTau * t);
    case Wave::Square: {
      const float half = t + 0.5f - std::floor(t + 0.5f);
      return 0.6f * ((t < 0.5f ? 1.f : -1.f) + StepCorrection(t, dt) - StepCorrection(half, dt));
    }
    case Wave::Triangle:
      return 4.f * std::abs(t - 0.5f) - 1.f;
    case Wave::Saw:
      return 0.7f * (2.f * t - 1.f - StepCorrection(t, dt));
    case Wave::Noise:
      return noise.Next();
  }
  return 0.f;
}

// A two-pole (Butterworth) low-pass over the whole buffer: -12 dB an octave above `hz`, and
// nothing left at half the sample rate.
void SteepLowPass(std::vector<float>& samples, int rate, float hz) {
  const double w = 2.0 * std::numbers::pi * hz / rate;
  const double alpha = std::sin(w) / std::numbers::sqrt2;  // sin(w) / 2Q with Q = 1/sqrt(2)
  const double cw = std::cos(w), a0 = 1.0 + alpha;
  const double b0 = (1.0 - cw) / 2.0 / a0, b1 = (1.0 - cw) / a0, b2 = b0;
  const double a1 = -2.0 * cw / a0, a2 = (1.0 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (float& s : samples) {
    const double x = s, y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    s = static_cast<float>(y);
  }
}

// A one-pole low-pass over the whole buffer: -6 dB an octave above `hz`.
void LowPass(std::vector<float>& samples, int rate, float hz) {
  const float a = 1.f - std::exp(-kTau * hz / static_cast<float>(rate));
  float y = 0.f;
  for (float& s : samples) s = y += a * (s - y);
}

float Envelope(const SoundRecipe& r, float t, float length) {
  if (t < 0.f || t >= length) return 0.f;
  float level = t < r.attack             ? t / std::max(r.attack, 1e-4f)
                : t < r.attack + r.decay ? 1.f - (1.f - r.sustain) * (t - r.attack) / std::max(r.decay, 1e-4f)
                                         : r.sustain;
  const float untilEnd = length - t;
  // The release is cut from the tone's own length, not added after it, so the level falls to zero
  // by the end even when attack or decay is still running.
  if (untilEnd < r.release) level *= untilEnd / std::max(r.release, 1e-4f);
  return level;
}

// Adds one tone of `length` seconds from `start`, sweeping f0 to f1.
void AddTone(std::vector<float>& out, int rate, const SoundRecipe& env, Wave wave, float start, float length,
             float f0, float f1, float gain, Noise& noise) {
  const auto first = static_cast<std::size_t>(start * static_cast<float>(rate));
  const auto count = static_cast<std::size_t>(length * static_cast<float>(rate));
  double phase = 0.0;
  // Noise is softened at once (a one-pole low-pass at about 5 kHz): white noise is all hiss.
  const float noiseSmoothing = 1.f - std::exp(-kTau * 5000.f / static_cast<float>(rate));
  float smoothed = 0.f;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    const float u = length > 0.f ? t / length : 0.f;
    const float f = f0 * std::pow(f1 / f0, u);  // exponential sweep: even in pitch
    const double dt = static_cast<double>(f) / rate;
    phase += dt;
    float v = Oscillator(wave, static_cast<float>(phase), static_cast<float>(dt), noise);
    if (wave == Wave::Noise) v = smoothed += noiseSmoothing * (v - smoothed);
    out[first + i] += gain * Envelope(env, t, length) * v;
  }
}

// A line of eighth-note tokens as (note, start step, steps).
struct Hit {
  int note;
  std::size_t step, steps;
};
std::vector<Hit> Phrase(const std::vector<int>& tokens) {
  std::vector<Hit> hits;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // A hold counts only directly after the note's end: 60 -2 -1 -2 gives one hit of two steps,
    // and the hold after the rest is ignored.
    if (tokens[i] == -2 && !hits.empty() && hits.back().step + hits.back().steps == i) ++hits.back().steps;
    if (tokens[i] >= 0) hits.push_back({tokens[i], i, 1});
  }
  return hits;
}

// The melody is the loop; a shorter bass line or drum pattern repeats under it, a longer one is
// cut, so no part of the loop plays alone.
std::vector<int> Fit(const std::vector<int>& part, std::size_t steps) {
  std::vector<int> out;
  if (part.empty()) return out;
  out.reserve(steps);
  for (std::size_t i = 0; i < steps; ++i) out.push_back(part[i % part.size()]);
  return out;
}

void RenderMusic(std::vector<float>& out, int rate, const SoundRecipe& r, Noise& noise) {
  const float step = 30.f / std::max(r.tempo, 20.f);  // an eighth note
  const std::size_t steps = r.notes.size();
  SoundRecipe pad = r;
  pad.attack = std::max(r.attack, 0.01f);
  pad.release = std::max(r.release, 0.03f);
  // The melody through a low-pass of its own, so a bright wave stays round for an hour of play.
  std::vector<float> melody(out.size(), 0.f);
  for (const Hit& h : Phrase(r.notes)) {
    const float f = NoteHz(h.note);
    AddTone(melody, rate, pad, r.wave, h.step * step, h.steps * step, f, f, 0.3f, noise);
  }
  LowPass(melody, rate, 2800.f);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] += melody[i];
  SoundRecipe bassEnv = r;
  bassEnv.attack = 0.01f;
  bassEnv.decay = 0.12f;
  bassEnv.sustain = 0.7f;
  bassEnv.release = 0.05f;
  for (const Hit& h : Phrase(Fit(r.bass, steps))) {
    const float f = NoteHz(h.note);
    AddTone(out, rate, bassEnv, Wave::Triangle, h.step * step, h.steps * step, f, f, 0.34f, noise);
  }
  SoundRecipe drum;
  drum.attack = 0.002f;
  drum.sustain = 0.f;
  drum.release = 0.01f;
  for (std::size_t i = 0; i < steps && !r.drums.empty(); ++i) {
    const float at = static_cast<float>(i) * step;
    switch (r.drums[i % r.drums.size()]) {
      case 'k':
        drum.decay = 0.14f;
        AddTone(out, rate, drum, Wave::Sine, at, 0.16f, 120.f, 45.f, 0.45f, noise);
        break;
      case 's':
        drum.decay = 0.09f;
        AddTone(out, rate, drum, Wave::Noise, at, 0.12f, 1.f, 1.f, 0.14f, noise);
        break;
      case 'h':
        drum.decay = 0.025f;
        AddTone(out, rate, drum, Wave::Noise, at, 0.04f, 1.f, 1.f, 0.04f, noise);
        break;
      default:
        break;
    }
  }
}

bool ParseFloat(std::string_view s, float& out) {
  // The whole cell must be one finite number, so "0.5s" fails, and so do "inf" and "nan", which
  // from_chars itself accepts.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && p == s.data() + s.size() && std::isfinite(out);
}

// An empty cell gives an empty list, which is valid; nullopt means that ParseNote rejected a
// token.
std::optional<std::vector<int>> ParseNotes(std::string_view s) {
  std::vector<int> out;
  std::istringstream in{std::string(s)};
  std::string token;
  while (in >> token) {
    if (token == "|") continue;  // bar lines for the reader
    const int n = ParseNote(token);
    if (n == -3) return std::nullopt;
    out.push_back(n);
  }
  return out;
}

}  // namespace

int ParseNote(std::string_view t) {
  if (t == "-") return -1;
  if (t == "_") return -2;
  static constexpr int kBase[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (t.size() < 2 || t[0] < 'A' || t[0] > 'G') return -3;
  int n = kBase[t[0] - 'A'];
  std::size_t i = 1;
  if (t[i] == '#')
    n += 1, ++i;
  else if (t[i] == 'b')
    n -= 1, ++i;
  int octave = 0;
  auto [p, ec] = std::from_chars(t.data() + i, t.data() + t.size(), octave);
  if (ec != std::errc{} || p != t.data() + t.size() || octave < 0 || octave > 8) return -3;
  // C4 gives 5 * 12 + 0 = 60 and Bb3 gives 4 * 12 + 10 = 58. The lowest result, Cb0, is 11, so a
  // note cannot collide with the negative codes.
  return (octave + 1) * 12 + n;
}

SoundCatalogue SoundCatalogue::Parse(std::string_view csv, std::vector<std::string>* errors) {
  SoundCatalogue cat;
  const auto rows = ParseCsv(csv);
  // Row 0 is the header and is skipped.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const auto& row = rows[i];
    if (row.empty() || (row.size() == 1 && row[0].empty()) || row[0].starts_with("#")) continue;
    auto cell = [&](std::size_t c) { return c < row.size() ? std::string_view(row[c]) : std::string_view{}; };
    SoundRecipe r;
    r.name = std::string(cell(0));
    bool ok = !r.name.empty() && (cell(1) == "effect" || cell(1) == "music");
    r.music = cell(1) == "music";
    static const std::pair<std::string_view, Wave> waves[] = {{"sine", Wave::Sine},
                                                              {"square", Wave::Square},
                                                              {"triangle", Wave::Triangle},
                                                              {"saw", Wave::Saw},
                                                              {"noise", Wave::Noise}};
    bool waveOk = false;
    for (const auto& [n, w] : waves)
      if (cell(2) == n) r.wave = w, waveOk = true;
    ok = ok && waveOk;
    float* fields[] = {&r.freq,  &r.freqEnd, &r.duration, &r.attack,
                       &r.decay, &r.sustain, &r.release,  &r.volume};
    // Cells 3 to 10 follow the column order; an empty one leaves the recipe's default in place.
    for (std::size_t f = 0; f < std::size(fields); ++f)
      if (!cell(3 + f).empty()) ok = ok && ParseFloat(cell(3 + f), *fields[f]);
    // Without an end frequency the tone stays level instead of sweeping towards the 440 Hz
    // default.
    if (cell(4).empty()) r.freqEnd = r.freq;
    const auto notes = ParseNotes(cell(11));
    const auto bass = ParseNotes(cell(13));
    if (!cell(12).empty()) ok = ok && ParseFloat(cell(12), r.tempo);
    r.drums = std::string(cell(14));
    // Here notes and bass are tested for having parsed, not for having content.
    ok = ok && notes && bass && r.freq > 0.f && r.freqEnd > 0.f && r.duration > 0.f && r.duration <= 30.f &&
         r.tempo >= 20.f && r.volume >= 0.f && r.volume <= 1.f;
    if (ok && r.music && notes->empty()) ok = false;
    // The first row with a name wins; a later duplicate is reported like an unreadable row.
    if (!ok || cat.index_.contains(r.name)) {
      if (errors) errors->push_back("sounds.csv line " + std::to_string(i + 1) + ": cannot read " + r.name);
      continue;
    }
    r.notes = *notes;
    r.bass = *bass;
    // This must come before the push: the size is the new recipe's position, and the name is gone
    // once r is moved from.
    cat.index_.emplace(r.name, cat.recipes_.size());
    cat.recipes_.push_back(std::move(r));
  }
  return cat;
}

SoundCatalogue SoundCatalogue::Load(std::vector<std::string>* errors) {
  const auto text = Resources::LoadText("sounds");
  if (!text) {
    if (errors) errors->push_back("sounds.csv not found");
    return {};
  }
  SoundCatalogue cat = Parse(*text, errors);
  if (cat.recipes_.empty() && errors) errors->push_back("sounds.csv holds no sounds");
  return cat;
}

const SoundRecipe* SoundCatalogue::Find(std::string_view name) const {
  const auto it = index_.find(std::string(name));
  return it == index_.end() ? nullptr : &recipes_[it->second];
}

std::vector<float> Synthesize(const SoundRecipe& r, int sampleRate) {
  Noise noise(static_cast<std::uint32_t>(std::hash<std::string>{}(r.name)));
  std::vector<float> out;
  if (r.music) {
    const std::size_t steps = r.notes.size();
    out.assign(
        static_cast<std::size_t>(static_cast<float>(steps) * 30.f / r.tempo * static_cast<float>(sampleRate)),
        0.f);
    RenderMusic(out, sampleRate, r, noise);
  } else if (r.notes.empty()) {
    out.assign(static_cast<std::size_t>(r.duration * static_cast<float>(sampleRate)), 0.f);
    AddTone(out, sampleRate, r, r.wave, 0.f, r.duration, r.freq, r.freqEnd, 1.f, noise);
  } else {
    const float each = r.duration / static_cast<float>(r.notes.size());
    out.assign(static_cast<std::size_t>(r.duration * static_cast<float>(sampleRate)), 0.f);
    const float ratio = r.freqEnd / r.freq;  // the sweep bends every note alike
    for (const Hit& h : Phrase(r.notes)) {
      const float f = NoteHz(h.note);
      AddTone(out, sampleRate, r, r.wave, h.step * each, h.steps * each, f, f * ratio, 1.f, noise);
    }
  }
  // Nothing near the top of hearing: what a small speaker only hisses with.
  SteepLowPass(out, sampleRate, 9000.f);
  // Normalise to the recipe's volume, so loud waves and chords do not clip.
  float peak = 0.f;
  for (const float s : out) peak = std::max(peak, std::abs(s));
  if (peak > 0.f)
    for (float& s : out) s *= r.volume / peak;
  return out;
}

}  // namespace rk
