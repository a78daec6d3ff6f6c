#pragma once
// The localisation table: text by key in the current language.
//
// Tables are merged from CSV texts whose first column is the key and whose other columns are
// languages, named by their header cell ("English", "Korean", ...). A later cell replaces an
// earlier one. Labels bound to a key re-read their text when Revision() changes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rk {

class Localization {
 public:
  /// The table of the running program (one per process; tests may Clear() it).
  static Localization& Shared();

  /// Merges one CSV text. Returns false (and merges nothing) when it has no header with a key column.
  bool Merge(std::string_view csvText);
  void Clear();

  bool Has(std::string_view key) const;
  /// The text of `key` in the current language; the key itself when the table lacks it, and the
  /// first language's text when the current language's cell is empty.
  std::string Get(std::string_view key) const;
  /// The same without a copy: valid until the table changes.
  std::string_view Text(std::string_view key) const;
  /// The text in a given language, or empty when there is none.
  std::string Get(std::string_view key, std::string_view language) const;

  void SetLanguage(std::string_view language);
  const std::string& Language() const { return language_; }
  /// True when the current language reads right to left: most of its texts whose first strong
  /// character sets a direction set right to left. Layout reads it to put "start" on the right.
  bool RightToLeft() const { return rightToLeft_; }
  const std::vector<std::string>& Languages() const { return languages_; }
  std::vector<std::string> Keys() const;

  /// Grows on every change of language or content.
  std::uint64_t Revision() const { return revision_; }

 private:
  std::size_t LanguageIndex(std::string_view language) const;
  void UpdateDirection();

  std::vector<std::string> languages_;
  // Looked up by string_view without making a string.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::unordered_map<std::string, std::vector<std::string>, KeyHash, std::equal_to<>>
      texts_;  // key -> one cell per language
  std::string language_;
  std::size_t languageIndex_ = 0;
  bool rightToLeft_ = false;
  std::uint64_t revision_ = 0;
};

}  // namespace rk
