#pragma once
// A snapshot of the player record as the save document holds it, and the list merges that
// build a record's lists from a snapshot's (and back). Skills and allies always start from
// the balance tables with the saved levels laid over them, so an older save still loads.

#include <cstdint>

#include "state/RecordFields.h"

namespace rusket {

class UserData;

class SaveData : public RecordValues, public RecordLists {
 public:
  SaveData() = default;
  SaveData(SaveData&&) = default;
  SaveData& operator=(SaveData&&) = default;

  void CopyTo(UserData& record);

  // The merges, each (from, to). All but CopyAchievement empty `to` first. The costume, field
  // and building merges add their starting entries to `from` itself when it lacks them.
  static void CopySkill(const RecordList<Skill>& from, RecordList<Skill>& to);
  static void CopyAlly(const RecordList<Ally>& from, RecordList<Ally>& to);
  static void CopyBuff(const RecordList<Skill>& from, RecordList<Skill>& to);
  static void CopyCostume(RecordList<Costume>& from, RecordList<Costume>& to);
  static void CopyField(RecordList<Field>& from, RecordList<Field>& to);
  static void CopyBuild(RecordList<Build>& from, RecordList<Build>& to);
  /// An empty `from` leaves `to` as it is; otherwise every Id of `from` is normalised in place.
  static void CopyAchievement(RecordList<Achievement>& from, RecordList<Achievement>& to);
  static void CopyAlbum(const RecordList<Album>& from, RecordList<Album>& to);
  /// Every list's merge, and the counters copied.
  static void MergeLists(RecordLists& from, RecordLists& to);

  // Held by the document only: the sound switches live in the preferences, and the record
  // keeps no income rate, combo or play time of its own (they are written as 0).
  std::int64_t cps = 0;
  int combo = 0;
  double playTime = 0;
  int isBGM = 1;
  int isSFX = 1;
};

/// A record as the save document holds it, for one write. The values are copied and the skills,
/// allies and buffs merged as for a load; the lists the document holds as the record has them
/// (missions, costumes, fields, buildings, album, after the merges' completions) are not copied:
/// they are moved out of the record for the snapshot's life and handed back when it ends, so the
/// record must not be used meanwhile. Their entries stay where they are.
class RecordSnapshot {
 public:
  explicit RecordSnapshot(UserData& record);
  ~RecordSnapshot();
  RecordSnapshot(const RecordSnapshot&) = delete;
  RecordSnapshot& operator=(const RecordSnapshot&) = delete;

  const SaveData& Data() const { return data_; }

 private:
  void SwapShared();

  UserData& record_;
  SaveData data_;
};

}  // namespace rusket
