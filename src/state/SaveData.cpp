/*
 * Converts between the live player record and the form the save document holds. Loading goes
 * through CopyTo, which copies the single values and then merges every list. Saving goes through
 * RecordSnapshot, which merges skills, allies and buffs but borrows the other lists by swapping
 * them out of the record until it is destroyed. Both paths fill in missing starting entries on the
 * source side first, so record and document agree.
 */
#include "state/SaveData.h"

#include <algorithm>

#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "state/UserData.h"

namespace rusket {

namespace {

// Returns the first match or null. The pointer leads to the entry itself, not to a slot of the
// vector, so it stays valid while the list grows.
template <typename T>
T* FindID(const RecordList<T>& list, int id) {
  const auto it = std::find_if(list.begin(), list.end(), [id](const auto& r) { return r->ID == id; });
  return it == list.end() ? nullptr : it->get();
}

// Appends only. Callers clear `to` beforehand, so the two lists must not be the same one.
template <typename T>
void CopyAll(const RecordList<T>& from, RecordList<T>& to) {
  for (const auto& r : from) Append(to, r->Clone());
}

// The completions the merges make to the list they copy from.

void CompleteCostumes(RecordList<Costume>& list) {
  // Only missing IDs are added, unworn and unbought, at the end of the list, so the order need not
  // follow the IDs.
  for (int id = 1; id <= CSVData::GetCostomeCount(); ++id)
    if (!FindID(list, id)) Append(list, Costume{id, false, false});
}

void CompleteFields(RecordList<Field>& list) {
  // A list with any entry is left alone; the starting set is made only from nothing. Field 1 is
  // then open, cleared and being played, field 2 is open, and fields from 3 on are locked.
  if (!list.empty()) return;
  for (int id = 1; id <= CSVData::GetFieldCount(); ++id) {
    Field& f = Append(list, Field{});
    f.ID = id;
    f.isLock = id > 2;
    f.isClear = f.isHere = id == 1;
  }
}

void CompleteBuilds(RecordList<Build>& list) {
  // A record without buildings gets the home, ID 0, at level 1 with its payout timer at 0.
  if (list.empty()) Append(list, Build{0, 1, 0});
}

void NormaliseMissionIds(RecordList<Achievement>& list) {
  for (const auto& mission : list) mission->Id = Achievement::TransID(mission->Id);
}

}  // namespace

void SaveData::CopySkill(const RecordList<Skill>& from, RecordList<Skill>& to) {
  to.clear();
  const auto count = static_cast<int>(rk::EnumCount<BalanceManager::Skill_Key>());
  // Every skill gets an entry, with the first at level 1 and the others at 0. Saved entries are
  // then laid over them; a saved ID without a match is dropped.
  for (int id = 1; id <= count; ++id) Append(to, Skill{}).SetData(id, id == 1 ? 1 : 0);
  for (const auto& saved : from) {
    if (Skill* fresh = FindID(to, saved->ID)) {
      fresh->SetData(saved->ID, saved->level);
      fresh->remainTime = saved->remainTime;
    }
  }
}

void SaveData::CopyAlly(const RecordList<Ally>& from, RecordList<Ally>& to) {
  to.clear();
  const auto count = static_cast<int>(rk::EnumCount<BalanceManager::Ally_Key>());
  for (int id = 1; id <= count; ++id) Append(to, Ally{}).SetData(id, 0);
  for (const auto& saved : from) {
    if (Ally* fresh = FindID(to, saved->ID)) {
      // SetData comes first because it clears isLive, restarts the payout timer and locks allies
      // above 10. The saved state must overwrite that: ally 12 saved as unlocked stays unlocked.
      fresh->SetData(saved->ID, saved->level);
      fresh->isLive = saved->isLive;
      fresh->isPoison = saved->isPoison;
      fresh->isSpace = saved->isSpace;
      fresh->isSleep = saved->isSleep;
      fresh->poisonTime = saved->poisonTime;
      fresh->remainTime = saved->remainTime;
      fresh->isLock = saved->isLock;
    }
  }
}

void SaveData::CopyBuff(const RecordList<Skill>& from, RecordList<Skill>& to) {
  to.clear();
  // Buffs have no starting set, so the list holds just the saved ones. Duration and power are
  // restored after SetData, so the saved figures are the ones that stay.
  for (const auto& saved : from) {
    Skill& buff = Append(to, Skill{});
    buff.SetData(saved->ID, saved->level);
    buff.skilltime(saved->skilltime());
    buff.remainTime = saved->remainTime;
    buff.power(saved->power());
  }
}

void SaveData::CopyCostume(RecordList<Costume>& from, RecordList<Costume>& to) {
  to.clear();
  CompleteCostumes(from);
  CopyAll(from, to);
}

void SaveData::CopyField(RecordList<Field>& from, RecordList<Field>& to) {
  to.clear();
  CompleteFields(from);
  CopyAll(from, to);
}

void SaveData::CopyBuild(RecordList<Build>& from, RecordList<Build>& to) {
  to.clear();
  CompleteBuilds(from);
  CopyAll(from, to);
}

void SaveData::CopyAchievement(RecordList<Achievement>& from, RecordList<Achievement>& to) {
  // This return must come before the clear; otherwise a source without missions would wipe the
  // ones `to` already has.
  if (from.empty()) return;
  to.clear();
  NormaliseMissionIds(from);
  CopyAll(from, to);
}

void SaveData::CopyAlbum(const RecordList<Album>& from, RecordList<Album>& to) {
  to.clear();
  CopyAll(from, to);
}

void SaveData::MergeLists(RecordLists& from, RecordLists& to) {
  CopyAchievement(from.achievement, to.achievement);
  CopyBuff(from.buffList, to.buffList);
  CopyAlly(from.allyList, to.allyList);
  CopySkill(from.skillList, to.skillList);
  CopyCostume(from.costumeList, to.costumeList);
  CopyField(from.fieldList, to.fieldList);
  CopyBuild(from.buildList, to.buildList);
  CopyAlbum(from.albumList, to.albumList);
  to.statistics = from.statistics.Clone();
}

void SaveData::CopyTo(UserData& record) {
  // The cast limits the assignment to the RecordValues part; the lists cannot be assigned this
  // way, as their entries are held by unique pointers.
  static_cast<RecordValues&>(record) = *this;
  record.isBGM(isBGM);
  record.isSFX(isSFX);
  MergeLists(*this, record);
  // The merge has destroyed the record's old Skill entries, so a pointer kept to one of them would
  // dangle.
  record.skill = nullptr;
  // Text that is not a plain decimal number, such as "1,234" with its comma, gives a total of 0.
  record.TotalCoin = BigInteger::Parse(statistics.TotalCoin).value_or(BigInteger{});
}

// The same document MergeLists(record, snapshot) would give, without copying what it copies
// unchanged: a save runs on every tab switch and purchase.
RecordSnapshot::RecordSnapshot(UserData& record) : record_(record) {
  static_cast<RecordValues&>(data_) = record;
  data_.isBGM = record.isBGM();
  data_.isSFX = record.isSFX();
  NormaliseMissionIds(record.achievement);
  SaveData::CopyBuff(record.buffList, data_.buffList);
  SaveData::CopyAlly(record.allyList, data_.allyList);
  SaveData::CopySkill(record.skillList, data_.skillList);
  // The completions work on the record's own lists before the swap, so the added entries are
  // written to the document and also stay in the record afterwards.
  CompleteCostumes(record.costumeList);
  CompleteFields(record.fieldList);
  CompleteBuilds(record.buildList);
  data_.statistics = record.statistics.Clone();
  // This has to follow the copy of the statistics, which would otherwise overwrite the text. The
  // live total is the big number in the record, and CopyTo parses it back.
  data_.statistics.TotalCoin = record.TotalCoin.ToString();
  SwapShared();  // last: nothing after it throws, so the lists always go back
}

// A second swap undoes the first, which gives the record its lists back.
RecordSnapshot::~RecordSnapshot() { SwapShared(); }

// Swapping vectors exchanges only their storage, so pointers to single entries stay valid. While
// the snapshot lives, the record's five lists are the empty ones from `data_`.
void RecordSnapshot::SwapShared() {
  data_.achievement.swap(record_.achievement);
  data_.costumeList.swap(record_.costumeList);
  data_.fieldList.swap(record_.fieldList);
  data_.buildList.swap(record_.buildList);
  data_.albumList.swap(record_.albumList);
}

}  // namespace rusket
