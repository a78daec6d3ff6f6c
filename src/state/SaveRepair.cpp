/*
 * Forces a loaded SaveData into ranges the game can hold, changing it in place and reporting what
 * changed. SaveRepair::Mend handles the top-level balances and clock times, then passes the record
 * through helpers for the lists, the levels and the statistics. They share one Mends, which both
 * clamps values and appends a phrase to the returned list. Limits for levels, costumes and fields
 * come from BalanceManager and CSVData, so what those hold at the time of the call decides what is
 * checked.
 */
#include "state/SaveRepair.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/Enum.h"
#include "keys/BuffKeys.h"
#include "state/BigInteger.h"

namespace rusket {

namespace {

/// Collects what was mended, once per name.
class Mends {
 public:
  explicit Mends(std::vector<std::string>& out) : out_(out) {}
  void Add(const std::string& what) {
    // A linear search keeps the phrases in the order found; ten allies with a bad level still give
    // one "allyList level".
    if (std::find(out_.begin(), out_.end(), what) == out_.end()) out_.push_back(what);
  }
  template <typename T>
  void AtLeast(T& v, T low, const char* name) {
    if (v < low) {
      v = low;
      Add(name);
    }
  }
  template <typename T>
  void Within(T& v, T low, T high, const char* name) {
    // Both ends are allowed. NaN would fail both comparisons and stay, so this relies on
    // SaveDocument::Read refusing non-finite numbers.
    if (v < low || v > high) {
      v = std::clamp(v, low, high);
      Add(name);
    }
  }

 private:
  std::vector<std::string>& out_;
};

/// Drops the entries `keep` refuses and all but the first of each ID; names the count dropped.
template <typename T, typename Keep>
void DropEntries(RecordList<T>& list, Keep keep, const char* name, Mends& mends) {
  std::set<int> seen;
  const std::size_t before = list.size();
  // The insert reports false for an ID already seen, so IDs 1, 1, 2 lose the second 1 and are
  // reported as "1 entry dropped".
  std::erase_if(list, [&](const auto& r) { return !keep(*r) || !seen.insert(r->ID).second; });
  const std::size_t dropped = before - list.size();
  if (dropped == 0) return;
  std::string what = name;
  what += " (";
  what += std::to_string(dropped);
  what += dropped == 1 ? " entry dropped)" : " entries dropped)";
  mends.Add(what);
}

bool IsBuffKind(int id) { return !rk::EnumName(static_cast<BuffKeys::KIND>(id)).empty(); }

void MendTime(double& t, const char* name, Mends& mends) {
  mends.Within(t, 0.0, SaveRepair::kLatestTime, name);
}

void MendDuration(float& t, const char* name, Mends& mends) {
  // Unlike clock times, durations may be negative, down to minus the limit. 1e9 is exact as a
  // float, so the cast does not shift the bound.
  constexpr auto longest = static_cast<float>(SaveRepair::kLongestDuration);
  mends.Within(t, -longest, longest, name);
}

void MendLevels(SaveData& d, Mends& mends) {
  for (auto& s : d.skillList) {
    // IDs start at 1 and table keys at 0, so ID 1 looks up key 0. An ID outside the enum gives -1,
    // which leaves its level alone.
    const int top =
        s->ID >= 1 && s->ID <= static_cast<int>(rk::EnumCount<BalanceManager::Skill_Key>())
            ? BalanceManager::GetSkillLevelCount(static_cast<BalanceManager::Skill_Key>(s->ID - 1))
            : -1;
    if (top >= 0) mends.Within(s->level, 0, top, "skillList level");
  }
  for (auto& a : d.allyList) {
    const int top = a->ID >= 1 && a->ID <= static_cast<int>(rk::EnumCount<BalanceManager::Ally_Key>())
                        ? BalanceManager::GetAllyLevelCount(static_cast<BalanceManager::Ally_Key>(a->ID - 1))
                        : -1;
    if (top >= 0) mends.Within(a->level, 0, top, "allyList level");
    MendDuration(a->remainTime, "allyList remainTime", mends);
    MendDuration(a->poisonTime, "allyList poisonTime", mends);
  }
  for (auto& b : d.buildList) {
    mends.Within(b->level, 0, Build::kMaxLevel, "buildList level");
    MendDuration(b->remainTime, "buildList remainTime", mends);
  }
}

void MendLists(SaveData& d, Mends& mends) {
  DropEntries(
      d.buffList, [](const Skill& s) { return IsBuffKind(s.ID); }, "buffList", mends);
  for (auto& b : d.buffList) {
    // The value sits behind a getter and setter, so a copy is clamped and stored back. Here the
    // lower bound is 0.
    float time = b->skilltime();
    mends.Within(time, 0.f, static_cast<float>(SaveRepair::kLongestDuration), "buffList skilltime");
    b->skilltime(time);
  }
  // A count of 0 or less turns the range check off, so an empty catalogue does not wipe the list;
  // repeated IDs are still dropped.
  const int costumes = CSVData::GetCostomeCount();
  DropEntries(
      d.costumeList,
      [costumes](const Costume& c) { return costumes <= 0 || (c.ID >= 1 && c.ID <= costumes); },
      "costumeList", mends);
  const int fields = CSVData::GetFieldCount();
  DropEntries(
      d.fieldList, [fields](const Field& f) { return fields <= 0 || (f.ID >= 1 && f.ID <= fields); },
      "fieldList", mends);
  DropEntries(
      d.buildList, [](const Build&) { return true; }, "buildList", mends);
  DropEntries(
      d.albumList, [](const Album&) { return true; }, "albumList", mends);
}

void MendStatistics(Statistics& s, Mends& mends) {
  // A negative total returns to the default of a fresh Statistics.
  if (const auto total = BigInteger::Parse(s.TotalCoin); total && *total < BigInteger(0)) {
    s.TotalCoin = Statistics{}.TotalCoin;
    mends.Add("statistics.TotalCoin");
  }
  for (int* counter :
       {&s.TotalGetRuby, &s.TotalContract, &s.TotalRebirth, &s.TotalNewsPaper, &s.TotalGiftBox, &s.TotalRich,
        &s.TotalLuckyBus, &s.TotalThief, &s.TotalLotto, &s.TotalCat, &s.TotalBoost, &s.TotalFever,
        &s.TotalPoison, &s.TotalBomb, &s.TopCombo, &s.LoginCount})
    mends.AtLeast(*counter, 0, "statistics counters");
  mends.AtLeast(s.TopLevel, 1, "statistics.TopLevel");
  // The bound is typed because AtLeast deduces one T from both arguments.
  mends.AtLeast(s.CoinPerSec, std::int64_t{0}, "statistics.CoinPerSec");
  MendTime(s.StartTime, "statistics.StartTime", mends);
  MendTime(s.LastSave, "statistics.LastSave", mends);
  MendTime(s.TotalPlayTime, "statistics.TotalPlayTime", mends);
}

}  // namespace

std::vector<std::string> SaveRepair::Mend(SaveData& d) {
  std::vector<std::string> mended;
  Mends mends(mended);
  mends.AtLeast(d.ruby, 0, "ruby");
  mends.AtLeast(d.coin, std::int64_t{0}, "coin");
  mends.AtLeast(d.contract, 0, "contract");
  mends.AtLeast(d.rebirth, 0, "rebirth");
  mends.AtLeast(d.rebirthPoint, 0, "rebirthPoint");
  MendTime(d.serverTime, "serverTime", mends);
  MendTime(d.playTime, "playTime", mends);
  // Lists go before levels, so a repeated build is dropped without its level being reported.
  MendLists(d, mends);
  MendLevels(d, mends);
  MendStatistics(d.statistics, mends);
  return mended;
}

}  // namespace rusket
