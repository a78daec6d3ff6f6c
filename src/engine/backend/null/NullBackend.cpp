#include "engine/backend/null/NullBackend.h"

namespace rk {

float NullTextMetrics::LineWidth(std::string_view utf8, float fontSize) {
  std::size_t codePoints = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++codePoints;
  return static_cast<float>(codePoints) * fontSize * 0.5f;
}

void NullAudio::PlayMusic(std::string_view name, bool /*loop*/) { music_ = name; }

void NullAudio::PlayEffect(std::string_view name, float /*volume*/, float /*pitch*/) {
  // Bounded so that a long headless run does not grow without end.
  if (effects_.size() >= kKeptEffects) effects_.erase(effects_.begin(), effects_.begin() + kKeptEffects / 2);
  effects_.emplace_back(name);
}

void NullBackend::PollEvents(std::vector<InputEvent>& out) {
  for (InputEvent& e : pending_) out.push_back(std::move(e));
  pending_.clear();
}

void NullBackend::Present(const DrawList& /*frame*/) { ++presented_; }

}  // namespace rk
