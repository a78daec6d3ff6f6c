/*
 * Builds one row per skill key and binds each to the player's record with the same ID. Start makes
 * the rows and lays them out; Refresh looks the records up again by ID and hands them to the
 * existing rows. The time-away listener works on the records alone, so it needs no rows.
 */
#include "allies/SkillListController.h"

#include <algorithm>
#include <string>

#include "allies/ListItemSkill.h"
#include "core/EventManager.h"
#include "data/BalanceManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "keys/GameManagerKeys.h"
#include "state/UserData.h"

namespace rusket {

void SkillListController::Awake() {
  EventManager::AddListener(GameManagerKeys::EVENT::RECOMING_TIME, this,
                            [](int seconds) { OnRecomingTime(seconds); });
}

void SkillListController::OnRecomingTime(int seconds) {
  // The result may fall below zero: 20 seconds left and 60 away give -40, which the timer treats
  // as finished.
  for (const auto& skill : UserData::Instance().skillList) skill->remainTime -= static_cast<float>(seconds);
}

void SkillListController::Start() {
  const int count = static_cast<int>(rk::EnumCount<BalanceManager::Skill_Key>());
  for (int id = 1; id <= count; ++id) MakeList(id);
  LayOut();
}

void SkillListController::MakeList(int ID) {
  if (!rowTemplate) return;
  rk::GameObject& row = rowTemplate.Instantiate(GetEngine(), parent.Get() ? parent.Get() : &GetGameObject());
  row.SetName("ListItemSkill" + std::to_string(ID));
  ListItemSkill* item = row.GetComponent<ListItemSkill>();
  if (!item) return;
  item->timerParent = timerParent;
  const auto& skills = UserData::Instance().skillList;
  const auto found = std::find_if(skills.begin(), skills.end(), [ID](const auto& s) { return s->ID == ID; });
  if (found == skills.end()) return;
  item->SetData(found->get());
  listItem.emplace_back(item);
  // Pushed together with listItem, so index i means the same row in both; a row without a record
  // enters neither.
  ids_.push_back(ID);
}

void SkillListController::Refresh() {
  const auto& skills = UserData::Instance().skillList;
  for (std::size_t i = 0; i < listItem.size(); ++i) {
    ListItemSkill* item = listItem[i].Get();
    if (!item) continue;
    const int id = ids_[i];
    const auto found =
        std::find_if(skills.begin(), skills.end(), [id](const auto& s) { return s->ID == id; });
    if (found != skills.end()) item->SetData(found->get());
  }
}

}  // namespace rusket
