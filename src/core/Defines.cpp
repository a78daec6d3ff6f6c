/*
 * Bodies of the shared static helpers, which mostly forward to the engine's localisation table,
 * sound player, clocks and tween manager. Text keys are turned into names or formats here, and a
 * family's format still holds placeholders that the caller has to fill before the lookup. Colour
 * markup is built in two steps, from colour to hex digits and from digits to bracketed text. Both
 * frame clocks read the shared gameTime and pass it to the tweens.
 */
#include "core/Defines.h"

#include <algorithm>
#include <cmath>

#include "core/ScreenOffset.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/text/Localization.h"
#include "engine/tween/TweenManager.h"

namespace rusket {

std::string Defines::CSVFormat(CSV csv) {
  switch (csv) {
    case CSV::Name_Map_Lock_Detail:
      return "Name_Map_Lock_Detail{0}";
    case CSV::AllyName:
      return "Name_Ally{0}";
    case CSV::SkillName:
      return "Name_Skill{0}";
    case CSV::SkillDetail:
      return "Detail_Skill{0}";
    case CSV::SkillDetailPreview:
      return "Detail_Skill_Preview{0}";
    case CSV::MapName:
      return "Name_Map{0}";
    case CSV::Talk_Ally:
      return "Talk_Ally{0}_{1}";
    case CSV::Talk_Event:
      return "Talk_Ally{0}_Event{1}";
    case CSV::Talk_Hire:
      return "Talk_Ally{0}_Hire1";
    case CSV::Achievement_Name:
      return "Achievement_Name{0}";
    case CSV::Achievement_Detail:
      return "Achievement_Detail{0}";
    // Outside the families the key is the enumerator's name, so a new family needs its own case
    // above.
    default:
      return rk::EnumText(csv);
  }
}

std::string Defines::GetLocalization(CSV csv) { return GetLocalization(rk::EnumText(csv)); }

std::string Defines::GetLocalization(std::string_view keyName) {
  return rk::Localization::Shared().Get(keyName);
}

bool Defines::HasLocalization(std::string_view keyName) { return rk::Localization::Shared().Has(keyName); }

std::string Defines::HexToString(std::string_view text, std::string_view hex) {
  std::string out;
  // The 5 covers the two brackets and the three characters of the closing tag.
  out.reserve(text.size() + hex.size() + 5);
  out += '[';
  out += hex;
  out += ']';
  out += text;
  out += "[-]";
  return out;
}

std::string Defines::ColorToHex(const glm::vec4& color) {
  static constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string out;
  for (const float channel : {color.r, color.g, color.b}) {
    // Clamping keeps each channel to two digits: 0.5 gives 127.5, rounds to 128 and is written as
    // 80, while 1.7 counts as 1 and gives FF.
    const int v = static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
    out += kDigits[static_cast<std::size_t>(v >> 4)];
    out += kDigits[static_cast<std::size_t>(v & 0xF)];
  }
  return out;
}

std::string Defines::ColorToString(std::string_view text, const glm::vec4& color) {
  return HexToString(text, ColorToHex(color));
}

void Defines::PlaySFX(std::string_view name) {
  // Without a current engine the sound is silently skipped.
  if (rk::Engine::HasCurrent()) rk::Engine::Current().Sound().PlayEffect(name);
}

void Defines::PlayCappedSFX(std::string_view name, std::string_view capName) {
  if (rk::Engine::HasCurrent()) rk::Engine::Current().Sound().PlayCapped(name, capName);
}

// The tweens' global time factor follows gameTime, so they freeze with the game while an album
// page is shown.
float Defines::timeScale() {
  // The one-argument overloads only store gameTime; the tweens receive it at the next read of
  // either clock.
  rk::TweenManager::SetTimeFactor(gameTime);
  return rk::Time::Delta() * gameTime;
}

float Defines::timeUnScale() {
  rk::TweenManager::SetTimeFactor(gameTime);
  return rk::Time::UnscaledDelta() * gameTime;
}

double Defines::GetRealTimeNow() { return rk::Time::RealTimeSinceStartup(); }

double Defines::GetTimeNow() { return rk::Engine::Current().Clock().Now(); }

glm::vec3 Defines::GetOffset(const glm::vec3& position, float x, float y) {
  return ScreenOffset(position, x, y);
}

}  // namespace rusket
