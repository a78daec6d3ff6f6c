/*
 * Keeps one row of cells per key, one cell per language, and looks texts up in the current
 * language. A language's position in languages_ is also its cell index in the rows. Merge adds CSV
 * tables on top of what is there. The current index and the reading direction are derived from the
 * language name and the texts, so Merge and SetLanguage recompute both, index first, and then
 * raise revision_.
 */
#include "engine/text/Localization.h"

#include <algorithm>

#include "engine/text/Csv.h"
#include "engine/text/Script.h"

namespace rk {

Localization& Localization::Shared() {
  static Localization table;
  return table;
}

bool Localization::Merge(std::string_view csvText) {
  if (csvText.starts_with("\xEF\xBB\xBF")) csvText.remove_prefix(3);  // byte-order mark
  auto rows = ParseCsv(csvText);
  if (rows.empty() || rows.front().size() < 2) return false;
  const auto& header = rows.front();
  // Columns are matched by header name, so tables may order languages differently: with languages
  // en, fr, a header "key,fr,en" maps column 1 to 1 and column 2 to 0.
  std::vector<std::size_t> columnToLanguage(header.size(), 0);
  for (std::size_t c = 1; c < header.size(); ++c) {
    std::size_t index = LanguageIndex(header[c]);
    if (index == languages_.size()) {
      languages_.push_back(header[c]);
      // Rows already loaded get an empty cell for the new language.
      for (auto& [key, cells] : texts_) cells.resize(languages_.size());
    }
    columnToLanguage[c] = index;
  }
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const auto& cells = rows[r];
    if (cells.empty() || cells[0].empty()) continue;
    auto& slot = texts_[cells[0]];
    slot.resize(languages_.size());
    // An empty cell leaves the earlier text in place, while a filled one replaces it. Cells beyond
    // the header are ignored.
    for (std::size_t c = 1; c < cells.size() && c < header.size(); ++c)
      if (!cells[c].empty()) slot[columnToLanguage[c]] = cells[c];
  }
  if (language_.empty() && !languages_.empty()) SetLanguage(languages_.front());
  // The language may have been chosen before its column arrived; this finds it now.
  languageIndex_ = LanguageIndex(language_);
  UpdateDirection();
  ++revision_;
  return true;
}

void Localization::Clear() {
  languages_.clear();
  texts_.clear();
  language_.clear();
  languageIndex_ = 0;
  rightToLeft_ = false;
  ++revision_;
}

// An unknown language gives languages_.size(), one past the last index, which callers test for.
std::size_t Localization::LanguageIndex(std::string_view language) const {
  const auto it = std::find(languages_.begin(), languages_.end(), language);
  return static_cast<std::size_t>(it - languages_.begin());
}

bool Localization::Has(std::string_view key) const { return texts_.find(key) != texts_.end(); }

std::string Localization::Get(std::string_view key) const { return std::string(Text(key)); }

// Falls back from the current language to the first filled cell, then to the key itself. The view
// points into the table or at the caller's key, so it must not outlive either.
std::string_view Localization::Text(std::string_view key) const {
  const auto it = texts_.find(key);
  if (it == texts_.end()) return key;
  const auto& cells = it->second;
  if (languageIndex_ < cells.size() && !cells[languageIndex_].empty()) return cells[languageIndex_];
  for (const auto& cell : cells)
    if (!cell.empty()) return cell;
  return key;
}

// Has no fallback: a missing key, language or text gives an empty string.
std::string Localization::Get(std::string_view key, std::string_view language) const {
  const auto it = texts_.find(key);
  const std::size_t index = LanguageIndex(language);
  if (it == texts_.end() || index >= it->second.size()) return {};
  return it->second[index];
}

// An unknown name is accepted; lookups then use the fallback until a merge brings that language.
void Localization::SetLanguage(std::string_view language) {
  language_ = language;
  languageIndex_ = LanguageIndex(language_);
  UpdateDirection();
  ++revision_;
}

// Decided by the texts rather than by a list of language names: a table can bring any language,
// and a few texts that open with a Latin name or a colour mark do not outvote the rest.
void Localization::UpdateDirection() {
  long balance = 0;
  for (const auto& [key, cells] : texts_)
    if (languageIndex_ < cells.size()) balance += StrongDirection(cells[languageIndex_]);
  // A tie, or no texts at all, counts as left to right.
  rightToLeft_ = balance > 0;
}

std::vector<std::string> Localization::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(texts_.size());
  for (const auto& [key, cells] : texts_) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace rk
