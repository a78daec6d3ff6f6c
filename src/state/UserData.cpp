/*
 * Holds the working side of the player record: values derived from its lists, the operations that
 * reset parts of it, and its way to and from the preference store. Load() reads the stored
 * document, mends it, blanks the record and copies the document in; Save() stamps the counters and
 * writes a snapshot back. Saves asked for inside a SaveBatch are held until the outermost batch
 * ends. The cached hero pointer points into skillList, so code that empties that list must clear
 * the pointer too.
 */
#include "state/UserData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/Engine.h"
#include "engine/Saturate.h"
#include "state/SaveData.h"
#include "state/SaveDocument.h"
#include "state/SaveRepair.h"

#ifndef RUSKET_VERSION
// Stands in when the build defines no version; ApplicationVersion() then yields 0.
#define RUSKET_VERSION "0"
#endif

namespace rusket {

namespace {

rk::Preferences& Prefs() { return rk::Engine::Current().Prefs(); }

/// The calendar day of a local-time stamp as "yyyyMMd" (day without a leading zero).
std::string DayText(double localSeconds) {
  const auto t = rk::ClampToInt<std::time_t>(std::floor(localSeconds));
  std::tm day{};
  gmtime_r(&t, &day);  // the stamp already carries the local offset
  char text[24];
  std::snprintf(text, sizeof text, "%04d%02d%d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
  return text;
}

/// The price of every entry of `list` up to the level `top` gives it (entry i at table key i; an
/// entry it gives none is left out): the sum of the level costs from level 0, wrapping like the
/// 32-bit sum it is.
template <typename T, typename Cost, typename Top>
int PriceTotal(const RecordList<T>& list, Cost cost, Top top) {
  // Unsigned, because its wrap is defined by the language while signed overflow is not.
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int key = static_cast<int>(i);
    const std::optional<int> last = top(*list[i], key);
    if (!last) continue;
    // The last level is included: an entry at level 2 adds the costs of rows 0, 1 and 2. A missing
    // row adds nothing.
    for (int lv = 0; lv <= *last; ++lv)
      if (const auto d = cost(key, lv)) sum += static_cast<std::uint32_t>(d->levelCost);
  }
  return static_cast<int>(sum);
}

std::optional<SkillData> SkillCost(int key, int lv) { return BalanceManager::GetSkillData(key, lv); }
std::optional<UnitData> AllyCost(int key, int lv) { return BalanceManager::GetUnitData(key, lv); }

}  // namespace

std::unique_ptr<UserData> UserData::instance;

UserData& UserData::Instance() {
  if (!instance) instance = std::make_unique<UserData>();
  return *instance;
}

// ---- derived values

const Skill* UserData::Hero() const {
  // The search runs again on each call until a skill with ID 1 is found, so an empty list is not
  // remembered as a result. Once set, the pointer is trusted without a check and must be nulled
  // whenever skillList is rebuilt.
  if (!skill) {
    const auto it =
        std::find_if(skillList.begin(), skillList.end(), [](const auto& s) { return s->ID == 1; });
    if (it != skillList.end()) skill = it->get();
  }
  return skill;
}

int UserData::level() const {
  if (skillList.empty()) return 1;
  const Skill* hero = Hero();
  return hero ? hero->level : 1;
}

int UserData::coinPower() const {
  if (skillList.empty()) return 1;
  const Skill* hero = Hero();
  // Hero power 30 with building 9 at level 2 gives 30 + 40 = 70. Saturating arithmetic holds very
  // large values at the integer limit instead of wrapping to a negative catch.
  return rk::SaturatingAdd(hero ? hero->power() : 0, rk::SaturatingMul(20, GetBuildLevel(9)));
}

// Reads the cached ID, not the equip flags, so UpdateCostumeEquip() has to run after a flag
// changes.
int UserData::bonus() const { return CostumeBase::Bonus(equipCostumeID); }

int UserData::mapNo() const {
  const auto it = std::find_if(fieldList.begin(), fieldList.end(), [](const auto& f) { return f->isHere; });
  return it == fieldList.end() ? 0 : (*it)->ID;
}

// Goes by the equip flags, then looks the costume up in the catalogue by ID. The default sprite
// serves both when nothing is worn and when the worn ID has no catalogue entry.
std::string UserData::GetDress() const {
  const auto worn =
      std::find_if(costumeList.begin(), costumeList.end(), [](const auto& c) { return c->isEquip; });
  if (worn == costumeList.end()) return "character_hero";
  const auto base = std::find_if(costumeBaseList.begin(), costumeBaseList.end(),
                                 [&](const CostumeBase& b) { return b.ID == (*worn)->ID; });
  return base == costumeBaseList.end() ? "character_hero" : base->spriteName;
}

int UserData::GetBuildLevel(int ID) const {
  const auto it =
      std::find_if(buildList.begin(), buildList.end(), [ID](const auto& b) { return b->ID == ID; });
  return it == buildList.end() ? 0 : (*it)->level;
}

int UserData::GetBuildLevelForPower(int ID) const { return BuildBase::LevelForPower(ID, GetBuildLevel(ID)); }

int UserData::GetBuildCooltime(const BuildBase& base) const {
  return base.CooltimeWithCut(GetBuildLevelForPower(11));
}

// Costs are looked up by position in skillList, while the exclusion tests the skill's own ID.
// Skill 6 is left out here and in the current total alike, so the two stay comparable as part and
// whole.
int UserData::GetMaxSkillAllPrice() const {
  return PriceTotal(skillList, SkillCost, [](const Skill& s, int key) -> std::optional<int> {
    if (s.ID == 6) return std::nullopt;
    return BalanceManager::GetSkillLevelCount(static_cast<BalanceManager::Skill_Key>(key));
  });
}

int UserData::GetCurrentSkillAllPrice() const {
  return PriceTotal(skillList, SkillCost, [](const Skill& s, int) -> std::optional<int> {
    if (s.ID == 6 || s.level <= 0) return std::nullopt;
    return s.level;
  });
}

int UserData::GetMaxAllyAllPrice() const {
  return PriceTotal(allyList, AllyCost, [](const Ally&, int key) -> std::optional<int> {
    return BalanceManager::GetAllyLevelCount(static_cast<BalanceManager::Ally_Key>(key));
  });
}

int UserData::GetCurrentAllyAllPrice() const {
  return PriceTotal(allyList, AllyCost, [](const Ally& a, int) -> std::optional<int> {
    if (a.level <= 0) return std::nullopt;
    return a.level;
  });
}

// Sums the same costs as the current ally total but just for ill allies. RebirthParts() sets it
// against the maximum ally total, which puts the penalty on the same scale as the ally share.
int UserData::GetCurrentAllyPoisonPrice() const {
  return PriceTotal(allyList, AllyCost, [](const Ally& a, int) -> std::optional<int> {
    if (a.level <= 0 || !a.isPoison) return std::nullopt;
    return a.level;
  });
}

UserData::RebirthShares UserData::RebirthParts(int currentAlly, int maxAlly, int currentSkill, int maxSkill,
                                               int poison) {
  // A whole of 0 or less gives 0, which avoids the division; the clamp bounds the share even where
  // a wrapped total is negative or exceeds the whole.
  const auto ratio = [](int part, int whole) {
    return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.f, 1.f) : 0.f;
  };
  RebirthShares shares;
  // Each share is rounded up on its own. Allies 50 of 200 give 25, skills 100 of 400 give
  // ceil(25.75) = 26, and ill allies worth 25 of 200 give ceil(12.5) = 13, so RebirthPoints()
  // returns 25 + 26 - 13 = 38.
  shares.ally = static_cast<int>(std::ceil(100.f * ratio(currentAlly, maxAlly)));
  shares.skill = static_cast<int>(std::ceil(1.f + 99.f * ratio(currentSkill, maxSkill)));
  shares.penalty = static_cast<int>(std::ceil(100.f * ratio(poison, maxAlly)));
  return shares;
}

int UserData::RebirthPoints(int currentAlly, int maxAlly, int currentSkill, int maxSkill, int poison) {
  const RebirthShares s = RebirthParts(currentAlly, maxAlly, currentSkill, maxSkill, poison);
  // The penalty taken off is capped at the sum itself, so the result stops at 0.
  return s.ally + s.skill - std::min(s.ally + s.skill, s.penalty);
}

int UserData::GetRebirthPointNow() const {
  const int maxAlly = GetMaxAllyAllPrice();
  return RebirthPoints(GetCurrentAllyAllPrice(), maxAlly, GetCurrentSkillAllPrice(), GetMaxSkillAllPrice(),
                       GetCurrentAllyPoisonPrice());
}

// ---- operations

void UserData::Rebirth() {
  coin = 0;
  // The skill it points to is destroyed with skillList below. The price totals in between do not
  // go through Hero(), so the pointer stays empty.
  skill = nullptr;
  rk::Count(rebirth);
  rk::Count(statistics.TotalRebirth);
  Prefs().DeleteKey(rk::EnumName(PREFS::RESUME_REWARD));
  rebirthPoint = GetRebirthPointNow();  // while skills and allies are still intact
  fieldList.clear();
  buffList.clear();
  allyList.clear();
  skillList.clear();
}

void UserData::ResetData() {
  // Every saved value starts over but those of the install and the device.
  const RecordValues kept = *this;
  // Assigning through the base reference replaces just the RecordValues part; the lists, the coin
  // total and the statistics need their own resets below.
  static_cast<RecordValues&>(*this) = RecordValues{};
  clientVersion = kept.clientVersion;
  serverTime = kept.serverTime;
  isFBLike = kept.isFBLike;
  isReview = kept.isReview;
  isNotification = kept.isNotification;
  skill = nullptr;
  TotalCoin = 0;
  achievement.clear();
  fieldList.clear();
  buildList.clear();
  costumeList.clear();
  buffList.clear();
  allyList.clear();
  skillList.clear();
  albumList.clear();
  statistics = Statistics{};
  // Needs the cleared list above: entries whose Id is already present would be kept with their old
  // progress.
  AddAchievement();
}

void UserData::AddAchievement() {
  const auto kinds = static_cast<int>(rk::EnumCount<ACHIEVEMENT_KIND>());
  for (int kind = 0; kind < kinds; ++kind) {
    Achievement mission;
    // Ids are text and start at 1, so kind 0 gets Id "1".
    mission.Id = std::to_string(kind + 1);
    mission.kind = static_cast<ACHIEVEMENT_KIND>(kind);
    AddAchievement(mission);
  }
}

void UserData::AddAchievement(const Achievement& data) {
  const bool present =
      std::any_of(achievement.begin(), achievement.end(), [&](const auto& a) { return a->Id == data.Id; });
  // A known Id is left untouched, which makes adding the whole set again harmless to existing
  // entries.
  if (!present) Append(achievement, data.Clone());
}

// Brings the cached ID in line with the equip flags; -1 means nothing is worn. If several are
// flagged, the first in the list counts, as in GetDress().
void UserData::UpdateCostumeEquip() {
  const auto worn =
      std::find_if(costumeList.begin(), costumeList.end(), [](const auto& c) { return c->isEquip; });
  equipCostumeID = worn == costumeList.end() ? -1 : (*worn)->ID;
}

void UserData::SetVolumeMusic(float vol) {
  // The stored switch is a factor of 0 or 1, so music that is off stays silent whatever volume is
  // asked for.
  rk::Engine::Current().Sound().SetMusicVolume(static_cast<float>(isBGM()) * vol);
}

void UserData::SetVolumeSFX(float vol) {
  rk::Engine::Current().Sound().SetEffectVolume(static_cast<float>(isSFX()) * vol);
}

// Each catalogue is replaced or cleared before it is filled, so repeated calls do not pile up
// entries. IDs without a table row are skipped; a position in a catalogue therefore does not tell
// the ID, and lookups must compare IDs.
void UserData::SetList() {
  albumBaseList = AlbumBase::Catalogue();

  costumeBaseList.clear();
  for (int id = 1; id <= CSVData::GetCostomeCount(); ++id)
    if (auto c = CSVData::GetCostumeData(id)) costumeBaseList.push_back(std::move(*c));

  storeBaseList = StoreBase::RubyItems();
  for (int tier = 1; tier <= 5; ++tier)
    if (auto s = CSVData::GetPriceData(CSVData::KEY::Store, static_cast<CSVData::STORE_KEY>(tier)))
      storeBaseList.push_back(std::move(*s));

  fieldBaseList.clear();
  for (int id = 1; id <= 6; ++id)
    if (auto f = CSVData::GetFieldData(id)) fieldBaseList.push_back(std::move(*f));

  buildBaseList.clear();
  // Home does not come from the table and is put in front of the table's buildings.
  buildBaseList.push_back(BuildBase::Home());
  for (int id = 1; id <= 16; ++id)
    if (auto b = CSVData::GetBuildData(id)) buildBaseList.push_back(std::move(*b));
}

// ---- storage

void UserData::LoadAll() {
  SetList();
  Load();
}

void UserData::Load() {
  SaveStore store(Prefs());
  SaveStore::Loaded loaded = store.Read();
  bool mended = false;
  if (loaded.data) {
    if (const std::vector<std::string> what = SaveRepair::Mend(*loaded.data); !what.empty()) {
      std::string line = "the save held values the game cannot hold; mended";
      for (std::size_t i = 0; i < what.size(); ++i) line += (i == 0 ? ": " : ", ") + what[i];
      loaded.result.problems.push_back(std::move(line));
      mended = true;
    }
  }
  for (const std::string& problem : loaded.result.problems)
    std::fprintf(stderr, "rusket: %s\n", problem.c_str());
  // Comes before the branch because both ways need a blank record: a new game saves this state,
  // and a stored one is copied over it.
  ResetData();
  if (!loaded.data) {
    // A new game: write the starting state the merges make, then read it back like any save.
    statistics.StartTime = rk::Engine::Current().Clock().Now();
    Save(true);
    loaded.data = SaveDocument::Read(GetSaveData());
  }
  loaded.data->CopyTo(*this);
  // Replaces the version that came with the document by that of the running application.
  clientVersion = ApplicationVersion();
  lastLoad_ = std::move(loaded.result);
  // The mended record becomes the current document at once; the one it came from stays as the
  // previous generation.
  if (mended) Save(true);
}

// An inner batch just lowers the depth; the one that brings it to 0 writes, and only if a save was
// asked for. The depth is already 0 when Save() is called, so that save is not held again.
UserData::SaveBatch::~SaveBatch() {
  if (--user_.batchDepth_ > 0 || !user_.batchSave_) return;
  user_.batchSave_ = false;
  user_.Save(true);
}

void UserData::Save(bool isFileSave) {
  if (batchDepth_ > 0) {
    batchSave_ = true;
    return;
  }
  const double now = rk::Engine::Current().Clock().Now();
  // Must run before LastSave is overwritten, as it compares the previous save's day with today.
  // Saves on the 3rd, again on the 3rd and on the 4th leave LoginCount at 0, 1 and 2: the first
  // has no earlier stamp, the second makes up for it, the third finds a new day.
  if (statistics.LastSave != 0) {
    if (statistics.LoginCount == 0) statistics.LoginCount = 1;
    if (DayText(statistics.LastSave) != DayText(now)) rk::Count(statistics.LoginCount);
  }
  statistics.LastSave = now;
  const std::string document = SaveDocument::Write(RecordSnapshot(*this).Data());
  SaveStore(Prefs()).Write(document, isFileSave);
}

// The parse serves as a check and its result is dropped; the text is stored as given. The live
// record does not change until Load() runs, and an open SaveBatch does not hold this write back.
bool UserData::Save(std::string_view data, bool isFileSave) {
  if (data.empty()) return true;
  try {
    SaveDocument::Read(data);
  } catch (const SaveFormatError& e) {
    std::fprintf(stderr, "rusket: refused to store a save document that does not read: %s\n", e.what());
    return false;
  }
  SaveStore(Prefs()).Write(data, isFileSave);
  return true;
}

std::string UserData::GetSaveData() const { return SaveStore(Prefs()).Current(); }

int UserData::isBGM() {
  rk::Preferences& prefs = Prefs();
  if (!prefs.HasKey(kBgmKey)) prefs.SetInt(kBgmKey, 1);
  return prefs.GetInt(kBgmKey, 1);
}

void UserData::isBGM(int value) {
  // Stored first, because SetVolumeMusic() reads the switch back as its factor. In the other
  // order, switching on would multiply by the old 0 and stay silent. The effects switch works the
  // same way.
  Prefs().SetInt(kBgmKey, value);
  SetVolumeMusic(static_cast<float>(value));
}

int UserData::isSFX() {
  rk::Preferences& prefs = Prefs();
  if (!prefs.HasKey(kSfxKey)) prefs.SetInt(kSfxKey, 1);
  return prefs.GetInt(kSfxKey, 1);
}

void UserData::isSFX(int value) {
  Prefs().SetInt(kSfxKey, value);
  SetVolumeSFX(static_cast<float>(value));
}

std::string_view UserData::VersionText() { return RUSKET_VERSION; }

float UserData::ApplicationVersion() {
  // "1.2.3" has no single decimal reading; its first two parts are the number ("1.2").
  const std::string_view text = RUSKET_VERSION;
  // For "1.2.3" the second dot is at index 3, which leaves "1.2". With one dot or none the search
  // finds nothing and the whole text is used.
  const std::size_t second = text.find('.', text.find('.') + 1);
  const std::string_view number = text.substr(0, second);
  float value = 0;
  // On text that does not start with a number, value keeps its 0.
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

}  // namespace rusket
