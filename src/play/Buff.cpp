/*
 * Runs one buff kind from activation to expiry. OnBuff starts or extends the run, Update counts it
 * down and RemoveBuff ends it. The working copy is the member buff, and StoreRecord mirrors it
 * into UserData's list, from which Start resumes an unfinished run.
 */
#include "play/Buff.h"

#include <algorithm>
#include <climits>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "engine/GameObject.h"
#include "engine/Saturate.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "keys/GameManagerKeys.h"
#include "state/UserData.h"

namespace rusket {

namespace {

void RemoveRecords(int id) {
  std::erase_if(UserData::Instance().buffList, [id](const auto& r) { return r && r->ID == id; });
}

}  // namespace

void Buff::Start() {
  InitBuff();
  EventManager::AddListener(EVENT::BUFF_ON, this, &Buff::OnBuff);
  for (const auto& record : UserData::Instance().buffList)
    if (record && record->ID == static_cast<int>(kind)) {
      // OnBuff erases the matching record from the list, so it needs a copy, and the loop must
      // stop afterwards because the list has changed under it.
      Skill restored = *record;
      OnBuff(kind, &restored);
      break;
    }
}

void Buff::InitBuff() {
  lb_remainTime->SetText("");
  isBuff = false;
  line->SetActive(false);
  icon_bg->SetActive(false);
  totalTime = 0.f;
  // At Start buff is still empty, so a saved record survives this call. After a run, buff itself
  // is kept and only its record goes.
  if (buff) RemoveRecords(buff->ID);
}

const char* Buff::SoundOf(KIND buffKind) {
  switch (buffKind) {
    case KIND::AUTO:
      return "AutoTouch";
    case KIND::ZONEUP:
      return "WaterMagic_02";
    case KIND::SPEEDUP:
      return "SpeedUp";
    case KIND::BONUSUP:
      return "BonusUp";
    case KIND::POLICE:
      return "ItemPolice";
  }
  return "";
}

void Buff::OnBuff(KIND buffKind, Skill* skill) {
  Defines::PlaySFX(SoundOf(buffKind));
  if (buffKind != kind || skill == nullptr) return;
  isBuff = true;
  line->SetActive(true);
  icon_bg->SetActive(true);
  if (buff) {
    // With 10 s left of 30, another 30 s gives 40 s remaining and a totalTime of 60, so the fill
    // shows two thirds. After an expired run both start from 0.
    buff->skilltime(buff->skilltime() + skill->skilltime());
  } else {
    buff = *skill;
    totalTime = 0.f;
  }
  totalTime += skill->skilltime();
  RemoveRecords(skill->ID);
  StoreRecord();
}

void Buff::StoreRecord() {
  if (!buff) return;
  RecordList<Skill>& list = UserData::Instance().buffList;
  for (auto& record : list)
    if (record && record->ID == buff->ID) {
      *record = *buff;
      return;
    }
  Append(list, *buff);
}

std::string Buff::RemainText(float seconds) {
  // Parts from whole milliseconds, as a duration is split.
  const auto ms = rk::ClampToInt<long long>(Defines::GetRemainTime(seconds).TotalSeconds() * 1000.0 + 0.5);
  const int secondsPart = static_cast<int>(ms / 1000 % 60) + 1;
  if (seconds > 3600.f)
    return Format(Defines::TimeFormat[0], static_cast<int>(std::min<long long>(ms / 3'600'000, INT_MAX)),
                  static_cast<int>(ms / 60'000 % 60), secondsPart);
  return Format(Defines::TimeFormat[1], static_cast<int>(ms / 60'000), secondsPart);
}

void Buff::Update() {
  if (!isBuff || !buff || GameManagerKeys::MENU != GameManagerKeys::MENU_LIST::STAGE) return;
  float remain = buff->skilltime();
  if (remain > 0.f) remain = std::max(remain - Defines::timeScale(), 0.f);
  buff->skilltime(remain);
  // Saved on each counted frame, so the record holds the current remainder.
  StoreRecord();
  lb_remainTime->SetText(RemainText(remain));
  spr_icon->SetFillAmount(totalTime > 0.f ? remain / totalTime : 0.f);
  if (remain <= 0.f) RemoveBuff();
}

void Buff::RemoveBuff() {
  Defines::PlaySFX("PickItem_03");
  // Listeners are told while isBuff is still true and the record still exists; InitBuff clears
  // both afterwards.
  EventManager::Broadcast(EVENT::BUFF_OFF, kind);
  InitBuff();
}

}  // namespace rusket
