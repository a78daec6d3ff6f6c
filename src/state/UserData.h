#pragma once
// The player record: the one mutable game state, its derived values, and its storage as the
// save document in the engine's preference store.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/AlbumBase.h"
#include "data/BuildBase.h"
#include "data/CostumeBase.h"
#include "data/FieldBase.h"
#include "data/StoreBase.h"
#include "engine/Enum.h"
#include "state/Achievement.h"
#include "state/Ally.h"
#include "state/BigInteger.h"
#include "state/OwnedItems.h"
#include "state/RecordFields.h"
#include "state/RecordList.h"
#include "state/SaveStore.h"
#include "state/Skill.h"
#include "state/Statistics.h"

namespace rusket {

/// The saved values and lists are those of RecordValues and RecordLists; the rest is derived or
/// rebuilt at start.
class UserData : public RecordValues, public RecordLists {
 public:
  RK_ENUM(PREFS, USER_DATA, RESUME_REWARD);
  static constexpr std::string_view kBgmKey = "bgm";
  static constexpr std::string_view kSfxKey = "sfx";

  /// The process-wide record, created on first use.
  static UserData& Instance();

  UserData() = default;
  UserData(const UserData&) = delete;
  UserData& operator=(const UserData&) = delete;

  // ---- derived values
  /// The hero's level; 1 without skills.
  int level() const;
  /// Coins of one catch: the hero's power plus 20 per level of building 9; 1 without skills.
  int coinPower() const;
  /// Bonus factor of the worn costume.
  int bonus() const;
  /// ID of the field being played; 0 when none is.
  int mapNo() const;
  /// Sprite of the hero: that of the worn costume, else "character_hero".
  std::string GetDress() const;
  /// Level of the owned building; 0 when not owned.
  int GetBuildLevel(int ID) const;
  /// Strength the building lends at its level (see the building list).
  int GetBuildLevelForPower(int ID) const;
  /// Seconds between two home-map collections of `base`: its authored interval cut by the level
  /// of building 11 in percent, rounded up.
  int GetBuildCooltime(const BuildBase& base) const;

  int GetMaxSkillAllPrice() const;
  int GetCurrentSkillAllPrice() const;
  int GetMaxAllyAllPrice() const;
  int GetCurrentAllyAllPrice() const;
  int GetCurrentAllyPoisonPrice() const;
  /// Contracts a rebirth now would pay, 0 to 200 (single precision, as the reward table has it).
  int GetRebirthPointNow() const;
  /// The rebirth reward from the five price totals: ceil(100 a) + ceil(1 + 99 s) less ceil(100 p),
  /// never below 0, with a, s, p the ally, skill and ill-ally shares, in single precision.
  static int RebirthPoints(int currentAlly, int maxAlly, int currentSkill, int maxSkill, int poison);
  /// The three shares behind RebirthPoints: skill 1 to 100, ally 0 to 100, penalty 0 to 100.
  struct RebirthShares {
    int skill = 0;
    int ally = 0;
    int penalty = 0;
  };
  static RebirthShares RebirthParts(int currentAlly, int maxAlly, int currentSkill, int maxSkill, int poison);

  // ---- operations
  void Rebirth();
  void ResetData();
  void AddAchievement();
  void AddAchievement(const Achievement& data);
  void UpdateCostumeEquip();
  void SetVolumeMusic(float vol);
  void SetVolumeSFX(float vol);
  /// Rebuilds the album, costume, store, field and building catalogues.
  void SetList();

  // ---- storage (the engine's preference store)
  void LoadAll();
  void Load();
  void Save(bool isFileSave);
  /// Stores a save document's text; refuses (and reports) one that does not read as a save
  /// document. An empty text stores nothing.
  bool Save(std::string_view data, bool isFileSave);
  std::string GetSaveData() const;

  /// Holds the saves asked for while it lives and makes them one written save when it ends, so
  /// what moves several balances at once (a reward, a purchase with its ledger entry) is stored
  /// whole or not at all. Batches nest; the outermost one writes.
  class SaveBatch {
   public:
    explicit SaveBatch(UserData& user) : user_(user) { ++user_.batchDepth_; }
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

   private:
    UserData& user_;
  };
  /// Music and sound switches, 1 on and 0 off, created as 1 when first read; writing applies them.
  int isBGM();
  void isBGM(int value);
  int isSFX();
  void isSFX(int value);
  /// How the last Load() found the stored document, and what it reported.
  const SaveStore::ReadResult& LastLoad() const { return lastLoad_; }
  /// The application's version text as one decimal number ("1.2.3" reads as 1.2).
  static float ApplicationVersion();
  /// The application's version as written ("1.2.3").
  static std::string_view VersionText();

  // ---- fields
  /// Saved as statistics.TotalCoin, its decimal text.
  BigInteger TotalCoin;
  /// The hero skill (ID 1) inside skillList, found on first use; cleared when the list is rebuilt.
  mutable Skill* skill = nullptr;
  int equipCostumeID = -1;
  std::vector<CostumeBase> costumeBaseList;
  std::vector<StoreBase> storeBaseList;
  std::vector<FieldBase> fieldBaseList;
  std::vector<BuildBase> buildBaseList;
  std::vector<AlbumBase> albumBaseList;

 private:
  static std::unique_ptr<UserData> instance;
  const Skill* Hero() const;
  SaveStore::ReadResult lastLoad_;
  int batchDepth_ = 0;
  bool batchSave_ = false;  // a save was asked for inside the batch
};

}  // namespace rusket
