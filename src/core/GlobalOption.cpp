/*
 * Merges the text tables at start, settles which language the game runs in and switches it when
 * another is asked for. selectLanguage holds the request and currentLanguage the result; Update
 * compares them and leaves the switch to ChangeLocalize. Awake loads the tables before it applies
 * a language, so the texts are merged by the time the change is broadcast.
 */
#include "core/GlobalOption.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/text/Localization.h"

namespace rusket {

namespace {

// Maps only A to Z, so the result does not depend on the C locale and other bytes pass unchanged.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return out;
}

// Zero is refused because it is Default, a request rather than a language; the fifteen languages
// after it give the codes 1 to 15.
bool IsStoredLanguage(int code) {
  return code > 0 && code < static_cast<int>(rk::EnumCount<GlobalOption::Language>());
}

}  // namespace

void GlobalOption::Awake() {
  // While one manager lives, a second component stops here with isManager_ false, so its Update
  // does nothing.
  if (instance) return;
  instance = this;
  isManager_ = true;
  LoadTables();

  Language chosen = selectLanguage;
  if (chosen == Language::Default) {
    const int stored = GetEngine().Prefs().GetInt(kPreferenceKey, 0);
    // A code that names no language (an older or damaged store) counts as no choice.
    if (IsStoredLanguage(stored)) {
      chosen = static_cast<Language>(stored);
      // Without this, selectLanguage would stay Default and the next Update would replace the
      // stored choice with the device's language.
      selectLanguage = chosen;
    }
  }
  if (chosen == Language::Default)
    SetSystemLanguage();
  else
    ChangeLocalize(chosen);
}

void GlobalOption::Update() {
  if (!isManager_) return;
  // SetSystemLanguage replaces Default with a real language, so this branch runs once per request,
  // not every frame.
  if (selectLanguage == Language::Default)
    SetSystemLanguage();
  else if (selectLanguage != currentLanguage)
    ChangeLocalize(selectLanguage);
}

void GlobalOption::ChangeLocalize(Language lang) {
  if (lang == Language::Default) lang = DeviceLanguage();
  currentLanguage = lang;
  GetEngine().Prefs().SetInt(kPreferenceKey, static_cast<int>(lang));
  rk::Localization::Shared().SetLanguage(rk::EnumName(lang));
  // Comes last, so that listeners already find the new language in currentLanguage and in
  // Localization.
  EventManager::Broadcast(Event::Localize);
}

void GlobalOption::SetSystemLanguage() {
  selectLanguage = DeviceLanguage();
  ChangeLocalize(selectLanguage);
}

GlobalOption::Language GlobalOption::LanguageFromLocale(std::string_view locale) {
  // "ll[_Script][_RR][.charset][@modifier]", with "-" accepted for "_".
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> parts;
  // With "<=" an empty locale still yields one empty part, which parts.front() needs. For "pt_BR"
  // the parts end at 2 and 5, and start = 6 ends the loop.
  for (std::size_t start = 0; start <= locale.size();) {
    const std::size_t end = std::min(locale.find_first_of("_-", start), locale.size());
    parts.push_back(Lower(locale.substr(start, end - start)));
    start = end + 1;
  }
  const std::string& code = parts.front();
  if (code == "zh") {
    // The first part that matches decides, so a script outranks the region after it: "zh_Hans_HK"
    // is Simplified.
    for (std::size_t i = 1; i < parts.size(); ++i) {
      const std::string& p = parts[i];
      if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return Language::ChineseTraditional;
      if (p == "hans" || p == "cn" || p == "sg") return Language::ChineseSimplified;
    }
    return Language::English;
  }
  static constexpr std::pair<std::string_view, Language> kCodes[] = {
      {"ar", Language::Arabic},  {"fr", Language::French},     {"de", Language::German},
      {"it", Language::Italian}, {"ja", Language::Japanese},   {"ko", Language::Korean},
      {"pl", Language::Polish},  {"pt", Language::Portuguese}, {"ru", Language::Russian},
      {"es", Language::Spanish}, {"th", Language::Thai},       {"tr", Language::Turkish},
  };
  for (const auto& [iso, lang] : kCodes)
    if (code == iso) return lang;
  return Language::English;
}

GlobalOption::Language GlobalOption::DeviceLanguage() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset. The first one with text decides, even when its locale
    // falls back to English.
    if (value == nullptr || *value == '\0') continue;
    // LANGUAGE is a priority list ("pt_BR:pt:en"); its first entry is the wish.
    const std::string_view text(value);
    return LanguageFromLocale(text.substr(0, text.find(':')));
  }
  return Language::English;
}

int GlobalOption::LoadTables() {
  std::vector<std::string> paths = rk::Resources::List(kTableFolder);
  const std::string english = std::string(kTableFolder) + "/" + std::string(rk::EnumName(Language::English));
  // The other tables keep their order; if English is not listed, nothing moves.
  std::stable_partition(paths.begin(), paths.end(), [&](const std::string& p) { return p == english; });
  int merged = 0;
  for (const std::string& path : paths) {
    if (const auto text = rk::Resources::LoadText(path); text && rk::Localization::Shared().Merge(*text)) {
      ++merged;
    } else {
      std::fprintf(stderr, "data error: the text table \"%s\" is empty or cannot be read\n", path.c_str());
    }
  }
  // Every language the options offer has its table; a deleted one would show keys for texts.
  for (const rk::EnumMember& m : rk::EnumMembers<Language>()) {
    if (static_cast<Language>(m.value) == Language::Default) continue;
    const std::string path = std::string(kTableFolder) + "/" + std::string(m.name);
    if (std::find(paths.begin(), paths.end(), path) == paths.end())
      std::fprintf(stderr, "data error: no text table \"%s\"\n", path.c_str());
  }
  return merged;
}

}  // namespace rusket
