#pragma once
// The saved part of the player record, declared once: the live record (UserData) and its
// snapshot in the save document (SaveData) both hold these. A new saved value is a member here
// and a line in its record type's member table in state/SaveDocument.cpp, which orders and names
// it in the document.

#include <cstdint>
#include <string>

#include "state/Achievement.h"
#include "state/Ally.h"
#include "state/OwnedItems.h"
#include "state/RecordList.h"
#include "state/Skill.h"
#include "state/Statistics.h"

namespace rusket {

/// The single values, copied as they are between the record and its snapshot.
struct RecordValues {
  std::string homeName;
  int ruby = 0;
  std::int64_t coin = 0;
  int contract = 0;
  int rebirth = 0;
  int rebirthPoint = 0;  // contracts of the last rebirth not yet collected
  float clientVersion = 0;
  double serverTime = 0;
  bool isFBLike = false;
  bool isReview = false;
  bool isNoAds = false;
  bool isNoAds1 = false;
  bool isNotification = true;
  bool isIntro = false;
  std::string lastUpdate;
};

/// The owned lists and the lifetime counters, merged between the record and its snapshot (see
/// SaveData::MergeLists; a save's snapshot is a RecordSnapshot, which lends the plain lists).
struct RecordLists {
  RecordList<Skill> buffList;
  RecordList<Ally> allyList;
  RecordList<Skill> skillList;
  RecordList<Costume> costumeList;
  RecordList<Field> fieldList;
  RecordList<Build> buildList;
  RecordList<Album> albumList;
  RecordList<Achievement> achievement;
  Statistics statistics;
};

}  // namespace rusket
