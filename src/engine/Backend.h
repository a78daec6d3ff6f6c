#pragma once
// The engine's only door to the operating system. The null backend answers for tests and
// headless runs; the SDL backend for a real window. Game code never sees a backend directly.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace rk {

class DrawList;

struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, Back, Text, Pause, Resume, Quit, Wheel };
  static InputEvent Of(Type type) {
    InputEvent e;
    e.type = type;
    return e;
  }
  static InputEvent Pointer(Type type, glm::vec2 screen) {
    InputEvent e = Of(type);
    e.screen = screen;
    return e;
  }
  Type type = Type::PointerDown;
  glm::vec2 screen{0.f};  // real pixels from the bottom-left, for pointer events
  std::string text;       // for Text
  glm::vec2 wheel{0.f};   // for Wheel, at `screen`: notches, y > 0 away from the user
};

/// Measures text the way the backend will draw it.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  /// Width in design pixels of one line of UTF-8 text at the font size.
  virtual float LineWidth(std::string_view utf8, float fontSize) = 0;
  /// Distance between two baselines at the font size.
  virtual float LineHeight(float fontSize) { return fontSize * 1.25f; }
};

/// Plays what the sound manager asks for. Names are clip or effect names.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void PlayMusic(std::string_view name, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;  // 0..1
  virtual void PlayEffect(std::string_view name, float volume, float pitch) = 0;
  virtual bool Available() const { return false; }
};

class Backend {
 public:
  virtual ~Backend() = default;

  /// Appends the input that arrived since the last call.
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
  /// Shows one frame. Headless backends may ignore it.
  virtual void Present(const DrawList& frame) = 0;
  virtual glm::vec2 ScreenSize() const = 0;
  virtual bool IsHeadless() const = 0;

  virtual void SetFrameRate(int fps) { frameRate_ = fps; }
  int FrameRate() const { return frameRate_; }
  virtual void SetScreenSleep(bool allowed) { screenSleep_ = allowed; }
  bool ScreenSleep() const { return screenSleep_; }

  virtual void SetClipboard(std::string text) { clipboard_ = std::move(text); }
  virtual std::string Clipboard() const { return clipboard_; }
  /// Opens a web or mail address with the desktop's handler. Returns false when it cannot.
  virtual bool OpenUrl(std::string_view url) {
    openedUrls_.emplace_back(url);
    return true;
  }
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

  virtual TextMetrics& Text() = 0;
  virtual AudioDevice& Audio() = 0;

 private:
  int frameRate_ = 60;
  bool screenSleep_ = true;
  std::string clipboard_;
  std::vector<std::string> openedUrls_;
};

}  // namespace rk
