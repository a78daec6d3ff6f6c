/*
 * Holds the running game's state in one shared object and derives levels, prices and points from
 * it. Loading builds the base lists, reads a save through the store, resets the live fields and
 * copies the save over them. Saving goes the other way: it updates the login statistics, copies
 * the fields into a SaveData and stores that as JSON. The hero's skill is cached as a bare pointer
 * into skillList, so code that empties the list must clear the pointer too.
 */
#include "state/UserData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/Engine.h"
#include "state/SaveData.h"
#include "state/SaveDocument.h"

#ifndef RUSKET_VERSION
#define RUSKET_VERSION "0"
#endif

namespace rusket {

namespace {

rk::Preferences& Prefs() { return rk::Engine::Current().Prefs(); }

/// The calendar day of a local-time stamp as "yyyyMMd" (day without a leading zero).
std::string DayText(double localSeconds) {
  // Flooring keeps a fractional stamp in its own second even below zero, where a plain cast would
  // round towards zero.
  const auto t = static_cast<std::time_t>(std::floor(localSeconds));
  std::tm day{};
  gmtime_r(&t, &day);  // the stamp already carries the local offset
  char text[24];
  // Year and month have fixed widths, so the unpadded day stays unambiguous: 5 March 2024 gives
  // "2024035".
  std::snprintf(text, sizeof text, "%04d%02d%d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
  return text;
}

/// Sum of the LevelCost of levels 0 to `top`, wrapping like the 32-bit sum it is.
template <typename Lookup>
std::uint32_t CostUpTo(Lookup lookup, int top) {
  // Unsigned, because its wrapping is defined while signed overflow is not. Level `top` is
  // included and a level without a row adds nothing: costs 0, 10 and 20 with top 2 give 30.
  std::uint32_t sum = 0;
  for (int lv = 0; lv <= top; ++lv)
    if (const auto d = lookup(lv)) sum += static_cast<std::uint32_t>(d->levelCost);
  return sum;
}

// Numbered("img_building", 1) gives "img_building001"; a result longer than 47 characters is cut.
std::string Numbered(const char* prefix, int n, int width = 3) {
  char text[48];
  std::snprintf(text, sizeof text, "%s%0*d", prefix, width, n);
  return text;
}

}  // namespace

std::unique_ptr<UserData> UserData::instance;

UserData& UserData::Instance() {
  if (!instance) instance = std::make_unique<UserData>();
  return *instance;
}

// ---- derived values

const Skill* UserData::Hero() const {
  // Looked up once, then kept. The pointer does not own the skill and dangles once its list entry
  // is destroyed. Without an ID 1 it stays null and the next call searches again.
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
  // Power 5 with building 9 at level 2 gives 5 + 20 * 2 = 45.
  return (hero ? hero->power() : 0) + 20 * GetBuildLevel(9);
}

int UserData::bonus() const {
  // Uses the ID cached by UpdateCostumeEquip, so a change in costumeList shows here only after
  // that has run; -1 (nothing worn) gives 2.
  switch (equipCostumeID) {
    case 4:
      return 3;
    case 6:
      return 5;
    case 8:
      return 4;
    case 9:
      return 7;
    case 10:
      return 20;
    default:
      return 2;
  }
}

int UserData::mapNo() const {
  const auto it = std::find_if(fieldList.begin(), fieldList.end(), [](const auto& f) { return f->isHere; });
  return it == fieldList.end() ? 0 : (*it)->ID;
}

std::string UserData::GetDress() const {
  const auto worn =
      std::find_if(costumeList.begin(), costumeList.end(), [](const auto& c) { return c->isEquip; });
  // Reads the isEquip flags, not equipCostumeID, and falls back to the same sprite when nothing is
  // worn or the worn ID has no base entry.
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

int UserData::GetBuildLevelForPower(int ID) const {
  const int L = GetBuildLevel(ID);
  switch (ID) {
    case 1:
    case 4:
    case 11:
      return L;
    case 2:
      return 3 * L;
    case 3:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      return 20 * L;
    case 5:
      return 10000 * L;
    default:
      // An unlisted ID gives 1 whatever its level, while a listed one that is not built gives 0.
      return 1;
  }
}

int UserData::GetMaxSkillAllPrice() const {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < skillList.size(); ++i) {
    // ID 6 is left out here and in GetCurrentSkillAllPrice, so the ratio in RebirthPoints compares
    // the same skills.
    if (skillList[i]->ID == 6) continue;
    // The table is picked by list position, while Skill::SetData uses ID - 1; the two agree while
    // the list runs in ID order from 1.
    const int key = static_cast<int>(i);
    sum += CostUpTo([key](int lv) { return BalanceManager::GetSkillData(key, lv); },
                    BalanceManager::GetSkillLevelCount(static_cast<BalanceManager::Skill_Key>(key)));
  }
  return static_cast<int>(sum);
}

int UserData::GetCurrentSkillAllPrice() const {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < skillList.size(); ++i) {
    const Skill& s = *skillList[i];
    // Level 0 is not learnt; without this check CostUpTo would still add the cost of level 0.
    if (s.ID == 6 || s.level <= 0) continue;
    const int key = static_cast<int>(i);
    sum += CostUpTo([key](int lv) { return BalanceManager::GetSkillData(key, lv); }, s.level);
  }
  return static_cast<int>(sum);
}

int UserData::GetMaxAllyAllPrice() const {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < allyList.size(); ++i) {
    const int key = static_cast<int>(i);
    sum += CostUpTo([key](int lv) { return BalanceManager::GetUnitData(key, lv); },
                    BalanceManager::GetAllyLevelCount(static_cast<BalanceManager::Ally_Key>(key)));
  }
  return static_cast<int>(sum);
}

int UserData::GetCurrentAllyAllPrice() const {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < allyList.size(); ++i) {
    const Ally& a = *allyList[i];
    if (a.level <= 0) continue;
    const int key = static_cast<int>(i);
    sum += CostUpTo([key](int lv) { return BalanceManager::GetUnitData(key, lv); }, a.level);
  }
  return static_cast<int>(sum);
}

int UserData::GetCurrentAllyPoisonPrice() const {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < allyList.size(); ++i) {
    const Ally& a = *allyList[i];
    // These allies are also counted in GetCurrentAllyAllPrice, at the same full cost;
    // RebirthPoints takes their share off again.
    if (a.level <= 0 || !a.isPoison) continue;
    const int key = static_cast<int>(i);
    sum += CostUpTo([key](int lv) { return BalanceManager::GetUnitData(key, lv); }, a.level);
  }
  return static_cast<int>(sum);
}

int UserData::RebirthPoints(int currentAlly, int maxAlly, int currentSkill, int maxSkill, int poison) {
  const auto ratio = [](int part, int whole) {
    // A total of 0 or less gives 0 instead of a division by zero, and the clamp holds a part above
    // its whole at 1.
    return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.f, 1.f) : 0.f;
  };
  const float a = ratio(currentAlly, maxAlly);
  const float s = ratio(currentSkill, maxSkill);
  const float p = ratio(poison, maxAlly);
  const int A = static_cast<int>(std::ceil(100.f * a));
  // The skill share starts at 1, not 0. Allies 250 of 1000, skills 500 of 1000 and poison 125 give
  // A = 25, S = ceil(50.5) = 51 and P = ceil(12.5) = 13, so 63 points.
  const int S = static_cast<int>(std::ceil(1.f + 99.f * s));
  const int P = static_cast<int>(std::ceil(100.f * p));
  // Poison takes off at most what was earned, so the result stays between 0 and 200.
  return A + S - std::min(A + S, P);
}

int UserData::GetRebirthPointNow() const {
  const int maxAlly = GetMaxAllyAllPrice();
  return RebirthPoints(GetCurrentAllyAllPrice(), maxAlly, GetCurrentSkillAllPrice(), GetMaxSkillAllPrice(),
                       GetCurrentAllyPoisonPrice());
}

// ---- operations

void UserData::Rebirth() {
  coin = 0;
  // skillList is emptied below, which would leave this pointer dangling; the point calculation
  // reads the list itself and does not need it.
  skill = nullptr;
  rebirth += 1;
  statistics.TotalRebirth += 1;
  Prefs().DeleteKey(rk::EnumName(PREFS::RESUME_REWARD));
  rebirthPoint = GetRebirthPointNow();  // while skills and allies are still intact
  fieldList.clear();
  buffList.clear();
  allyList.clear();
  skillList.clear();
}

void UserData::ResetData() {
  ruby = 0;
  coin = 0;
  contract = 0;
  rebirthPoint = 0;
  rebirth = 0;
  skill = nullptr;
  isNoAds = false;
  isNoAds1 = false;
  isIntro = false;
  lastUpdate.clear();
  homeName.clear();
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
  // Must follow achievement.clear(), so that each kind gets a fresh mission.
  AddAchievement();
}

void UserData::AddAchievement() {
  const auto kinds = static_cast<int>(rk::EnumCount<ACHIEVEMENT_KIND>());
  for (int kind = 0; kind < kinds; ++kind) {
    Achievement mission;
    mission.Id = std::to_string(kind + 1);
    mission.kind = static_cast<ACHIEVEMENT_KIND>(kind);
    AddAchievement(mission);
  }
}

void UserData::AddAchievement(const Achievement& data) {
  const bool present =
      std::any_of(achievement.begin(), achievement.end(), [&](const auto& a) { return a->Id == data.Id; });
  // An Id already in the list keeps its entry, so calling this again only fills gaps.
  if (!present) Append(achievement, data.Clone());
}

void UserData::UpdateCostumeEquip() {
  const auto worn =
      std::find_if(costumeList.begin(), costumeList.end(), [](const auto& c) { return c->isEquip; });
  equipCostumeID = worn == costumeList.end() ? -1 : (*worn)->ID;
}

void UserData::SetVolumeMusic(float vol) {
  // The setting is a factor, so 0 silences the music whatever `vol` is.
  rk::Engine::Current().Sound().SetMusicVolume(static_cast<float>(isBGM()) * vol);
}

void UserData::SetVolumeSFX(float vol) {
  rk::Engine::Current().Sound().SetEffectVolume(static_cast<float>(isSFX()) * vol);
}

void UserData::SetList() {
  albumBaseList.clear();
  const auto album = [this](int id, int index, std::string bg, std::string detail) {
    albumBaseList.emplace_back(id, index, std::move(bg), std::move(detail),
                               "AlbumNews_Title" + std::to_string(id));
  };
  // Album ids run from 1 to 44 without a gap, and each also forms the title key: 16 gives
  // "AlbumNews_Title16".
  for (int i = 0; i < 5; ++i) album(1 + i, i, Numbered("album_boss", i + 1, 2), "");
  for (int i = 0; i < 10; ++i) album(6 + i, 300 + i, "album_building", Numbered("img_building", i + 1));
  album(16, 101, "album_cat5", "");
  album(17, 102, "album_rich", "");
  album(18, 103, "album_thief", "");
  album(19, 104, "album_cat10", "");
  album(20, 105, "album_combo", "100");
  album(21, 106, "album_combo", "500");
  album(22, 107, "album_combo", "1000");
  for (int i = 0; i < 10; ++i) album(23 + i, 201 + i, "album_spaceship", Numbered("character_staff_", i + 1));
  for (int i = 0; i < 5; ++i) album(33 + i, 211 + i, "album_spaceship", Numbered("character_boss_", i + 1));
  album(38, 310, "album_buildingsky", "img_building011");
  for (int i = 0; i < 5; ++i) album(39 + i, 311 + i, "album_building", Numbered("img_building", 12 + i));
  album(44, 410, "album_king", "");

  costumeBaseList.clear();
  // A missing row is skipped, so a position in this list need not match an ID; GetDress searches
  // by ID.
  for (int id = 1; id <= CSVData::GetCostomeCount(); ++id)
    if (auto c = CSVData::GetCostumeData(id)) costumeBaseList.push_back(std::move(*c));

  storeBaseList.clear();
  using Kind = StoreBase::KIND;
  using Price = StoreBase::PRICE_KIND;
  storeBaseList.emplace_back(10, Kind::Coin, 0, Price::RUBY, 100, "pic_shop_coin");
  storeBaseList.emplace_back(11, Kind::Skill1, 300, Price::RUBY, 30, "pic_skill_auto");
  storeBaseList.emplace_back(12, Kind::Skill2, 0, Price::RUBY, 30, "pic_shop_reset");
  storeBaseList.emplace_back(13, Kind::Skill3, 10800, Price::RUBY, 30, "pic_skill_thiefstop");
  for (int tier = 1; tier <= 5; ++tier)
    if (auto s = CSVData::GetPriceData(CSVData::KEY::Store, static_cast<CSVData::STORE_KEY>(tier)))
      storeBaseList.push_back(std::move(*s));

  fieldBaseList.clear();
  for (int id = 1; id <= 6; ++id)
    if (auto f = CSVData::GetFieldData(id)) fieldBaseList.push_back(std::move(*f));

  buildBaseList.clear();
  // Entry 0 is made here and the loop adds 1 to 16, so position equals ID as long as no row is
  // missing.
  buildBaseList.emplace_back(0, true, 0, 0, BuildBase::PRICE_KIND::CONTRACT, 1, "", "", "Name_Build0_Detail",
                             "Name_Build0_Detail");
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
  for (const std::string& problem : loaded.result.problems)
    std::fprintf(stderr, "rusket: %s\n", problem.c_str());
  // Comes before StartTime is set, because it replaces the whole statistics record.
  ResetData();
  if (!loaded.data) {
    // A new game: write the starting state the merges make, then read it back like any save.
    statistics.StartTime = rk::Engine::Current().Clock().Now();
    Save(true);
    loaded.data = SaveDocument::Read(GetSaveData());
  }
  loaded.data->CopyTo(*this);
  // Set after CopyTo, so the running build's version stands whatever the document brought.
  clientVersion = ApplicationVersion();
  lastLoad_ = std::move(loaded.result);
}

void UserData::Save(bool isFileSave) {
  const double now = rk::Engine::Current().Clock().Now();
  // The first save leaves LoginCount at 0; a second on the same day makes it 1, and one on the
  // next day 2.
  if (statistics.LastSave != 0) {
    if (statistics.LoginCount == 0) statistics.LoginCount = 1;
    if (DayText(statistics.LastSave) != DayText(now)) statistics.LoginCount += 1;
  }
  // The day comparison above needs the old stamp, and CopyFrom below must see the new one.
  statistics.LastSave = now;
  SaveData data;
  data.CopyFrom(*this);
  SaveStore(Prefs()).Write(SaveDocument::Write(data), isFileSave);
}

bool UserData::Save(std::string_view data, bool isFileSave) {
  if (data.empty()) return true;
  try {
    // Only a check: the parsed result is dropped and the text is stored as given. The live fields
    // stay as they are, so a Save(bool) before the next Load replaces this document with the live
    // state.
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
  // The getter writes the default on first use, so the key exists from then on.
  if (!prefs.HasKey(kBgmKey)) prefs.SetInt(kBgmKey, 1);
  return prefs.GetInt(kBgmKey, 1);
}

void UserData::isBGM(int value) {
  Prefs().SetInt(kBgmKey, value);
  // The value must be stored first, because SetVolumeMusic reads it back as its factor: 1 gives 1
  // * 1, 0 gives 0.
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

float UserData::ApplicationVersion() {
  // "1.2.3" has no single decimal reading; its first two parts are the number ("1.2").
  const std::string_view text = RUSKET_VERSION;
  // Without a dot, npos + 1 wraps to 0 and the second search fails too, so "0" is kept whole;
  // "1.2" has no second dot and is also kept.
  const std::size_t second = text.find('.', text.find('.') + 1);
  const std::string_view number = text.substr(0, second);
  float value = 0;
  // If the text is not a number, from_chars leaves `value` at 0; it ignores the locale's decimal
  // sign.
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

}  // namespace rusket
