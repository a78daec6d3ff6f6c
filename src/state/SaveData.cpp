#include "state/SaveData.h"

#include <algorithm>

#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "state/UserData.h"

namespace rusket {

namespace {

template <typename T>
T* FindID(const RecordList<T>& list, int id) {
  const auto it = std::find_if(list.begin(), list.end(), [id](const auto& r) { return r->ID == id; });
  return it == list.end() ? nullptr : it->get();
}

template <typename T>
void CopyAll(const RecordList<T>& from, RecordList<T>& to) {
  for (const auto& r : from) Append(to, r->Clone());
}

}  // namespace

void SaveData::CopySkill(const RecordList<Skill>& from, RecordList<Skill>& to) {
  to.clear();
  const auto count = static_cast<int>(rk::EnumCount<BalanceManager::Skill_Key>());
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
  for (int id = 1; id <= CSVData::GetCostomeCount(); ++id)
    if (!FindID(from, id)) Append(from, Costume{id, false, false});
  CopyAll(from, to);
}

void SaveData::CopyField(RecordList<Field>& from, RecordList<Field>& to) {
  to.clear();
  if (from.empty()) {
    for (int id = 1; id <= CSVData::GetFieldCount(); ++id) {
      Field& f = Append(from, Field{});
      f.ID = id;
      f.isLock = id > 2;
      f.isClear = f.isHere = id == 1;
    }
  }
  CopyAll(from, to);
}

void SaveData::CopyBuild(RecordList<Build>& from, RecordList<Build>& to) {
  to.clear();
  if (from.empty()) Append(from, Build{0, 1, 0});
  CopyAll(from, to);
}

void SaveData::CopyAchievement(RecordList<Achievement>& from, RecordList<Achievement>& to) {
  if (from.empty()) return;
  to.clear();
  for (const auto& mission : from) {
    mission->Id = Achievement::TransID(mission->Id);
    Append(to, mission->Clone());
  }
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

void SaveData::CopyFrom(UserData& record) {
  static_cast<RecordValues&>(*this) = record;
  isBGM = record.isBGM();
  isSFX = record.isSFX();
  MergeLists(record, *this);
  statistics.TotalCoin = record.TotalCoin.ToString();
}

void SaveData::CopyTo(UserData& record) {
  static_cast<RecordValues&>(record) = *this;
  record.isBGM(isBGM);
  record.isSFX(isSFX);
  MergeLists(*this, record);
  record.skill = nullptr;
  record.TotalCoin = BigInteger::Parse(statistics.TotalCoin).value_or(BigInteger{});
}

}  // namespace rusket
