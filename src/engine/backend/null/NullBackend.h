#pragma once
// No window, no sound: input comes only from what is queued, frames go nowhere.

#include <vector>

#include "engine/Backend.h"
#include "engine/DrawList.h"

namespace rk {

/// Monospace-like metric: each code point is a fixed fraction of the font size wide.
class NullTextMetrics final : public TextMetrics {
 public:
  float LineWidth(std::string_view utf8, float fontSize) override;
};

class NullAudio final : public AudioDevice {
 public:
  NullAudio() { effects_.reserve(kKeptEffects); }
  void PlayMusic(std::string_view name, bool loop) override;
  void StopMusic() override { music_.clear(); }
  void SetMusicVolume(float volume) override { musicVolume_ = volume; }
  void PlayEffect(std::string_view name, float volume, float pitch) override;

  const std::string& Music() const { return music_; }
  float MusicVolume() const { return musicVolume_; }
  const std::vector<std::string>& Effects() const { return effects_; }
  void ClearEffects() { effects_.clear(); }

 private:
  std::string music_;
  float musicVolume_ = 1.f;
  // The record of played effects keeps at most this many (its storage is made once).
  static constexpr std::size_t kKeptEffects = 4096;
  std::vector<std::string> effects_;
};

class NullBackend final : public Backend {
 public:
  void PollEvents(std::vector<InputEvent>& out) override;
  void Present(const DrawList& frame) override;
  glm::vec2 ScreenSize() const override { return {720.f, 1280.f}; }
  bool IsHeadless() const override { return true; }
  TextMetrics& Text() override { return text_; }
  AudioDevice& Audio() override { return audio_; }

  /// Queues input for the next frame.
  void Push(InputEvent e) { pending_.push_back(std::move(e)); }
  NullAudio& NullSound() { return audio_; }
  std::size_t PresentedFrames() const { return presented_; }

 private:
  std::vector<InputEvent> pending_;
  NullTextMetrics text_;
  NullAudio audio_;
  std::size_t presented_ = 0;
};

}  // namespace rk
