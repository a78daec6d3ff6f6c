/*
 * Turns platform achievement identifiers into mission numbers and supplies each mission's text
 * keys and reward. The first TransID call builds a lookup table from the generated iOS names and
 * from ServiceIds, which in turn reads the settings resource on its own first use. Both results
 * are kept for the rest of the run, so the settings must be loadable before the first translation.
 */
#include "state/Achievement.h"

#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include "core/Defines.h"
#include "core/Format.h"
#include "engine/Excerpt.h"
#include "engine/Resources.h"

namespace rusket {

namespace {

using IdTable = std::map<std::string, std::string, std::less<>>;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Reads the rows one at a time through views into `text`, which must outlive the loop. A row with
// an unknown kind or no identifier is reported and skipped, and the rest still load.
std::map<ACHIEVEMENT_KIND, std::string> ReadServiceIds() {
  std::map<ACHIEVEMENT_KIND, std::string> ids;
  // The Android identifiers belong to the game-service account: a setting of the build.
  const std::optional<std::string> text = rk::Resources::LoadText(Achievement::kSettingsResource);
  if (!text) {
    std::fprintf(stderr, "data error: cannot read \"%.*s\"\n",
                 static_cast<int>(Achievement::kSettingsResource.size()),
                 Achievement::kSettingsResource.data());
    return ids;
  }
  std::string_view rest = *text;
  bool header = true;
  while (!rest.empty()) {
    const std::size_t eol = rest.find('\n');
    const std::string_view line = rest.substr(0, eol);
    // A last line without a line break is still read, since `rest` then becomes empty and ends the
    // loop.
    rest = eol == std::string_view::npos ? std::string_view{} : rest.substr(eol + 1);
    // The header flag is cleared before the blank test, so the first line is dropped whatever it
    // holds, even when it is blank.
    if (std::exchange(header, false) || Trim(line).empty()) continue;
    const std::size_t comma = line.find(',');
    const auto kind = rk::EnumParse<ACHIEVEMENT_KIND>(Trim(line.substr(0, comma)));
    const std::string_view id =
        comma == std::string_view::npos ? std::string_view{} : Trim(line.substr(comma + 1));
    if (!kind || id.empty()) {
      const std::string shown = rk::Excerpt(line);
      std::fprintf(stderr, "rusket: %.*s: cannot read the line \"%s\"\n",
                   static_cast<int>(Achievement::kSettingsResource.size()),
                   Achievement::kSettingsResource.data(), shown.c_str());
      continue;
    }
    // When a kind is listed twice, the later row wins.
    ids.insert_or_assign(*kind, std::string(id));
  }
  if (ids.empty())
    std::fprintf(stderr, "data error: \"%.*s\" holds no identifiers\n",
                 static_cast<int>(Achievement::kSettingsResource.size()),
                 Achievement::kSettingsResource.data());
  return ids;
}

IdTable BuildTable() {
  IdTable table;
  const auto count = static_cast<int>(rk::EnumCount<ACHIEVEMENT_KIND>());
  // The iOS names are numbered from 1, so "rusket.a4" maps to "4".
  for (int n = 1; n <= count; ++n) table.emplace("rusket.a" + std::to_string(n), std::to_string(n));
  // Kinds count from 0 and missions from 1: LEVEL_10 is kind 3, so its identifier maps to "4" as
  // well.
  for (const auto& [kind, id] : Achievement::ServiceIds())
    table.insert_or_assign(id, std::to_string(static_cast<int>(kind) + 1));
  return table;
}

}  // namespace

std::string Achievement::GetName() const {
  return Format(Defines::CSVFormat(Defines::CSV::Achievement_Name), Id);
}

std::string Achievement::GetDescription() const {
  return Format(Defines::CSVFormat(Defines::CSV::Achievement_Detail), Id);
}

int Achievement::GetRewardCount() const { return RewardCount(kind); }

int Achievement::RewardCount(ACHIEVEMENT_KIND kind) {
  // Rubies per kind, in kind order.
  static constexpr int kRewards[] = {10, 20, 30, 10, 20, 30, 10, 20, 10, 20,
                                     10, 10, 10, 10, 10, 20, 20, 20, 20, 30};
  // A negative kind becomes a very large unsigned number, so the single bound check below covers
  // both ends. LEVEL_200 is index 5 and pays 30.
  const auto i = static_cast<std::size_t>(kind);
  return i < std::size(kRewards) ? kRewards[i] : 0;
}

const std::map<ACHIEVEMENT_KIND, std::string>& Achievement::ServiceIds() {
  // A failed read leaves an empty map that is kept too; it is not tried again.
  static const std::map<ACHIEVEMENT_KIND, std::string> ids = ReadServiceIds();
  return ids;
}

std::string Achievement::TransID(std::string_view id) {
  static const IdTable table = BuildTable();
  // Text that is not in the table comes back as it was. A mission number such as "4" therefore
  // stays "4" unless the settings list it as an identifier, and saves can translate the same Ids
  // again and again.
  const auto it = table.find(id);
  return it == table.end() ? std::string(id) : it->second;
}

}  // namespace rusket
