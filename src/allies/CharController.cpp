/*
 * Runs all the characters on the field as a group: it binds them to their records, turns events
 * into calls on the right one, and picks random ones to talk, fall ill or sleep. A character's ID
 * is also its index in allyList, with the hero at 0. Start binds the records before it adds the
 * listeners and sets isPlay last, so neither events nor the timers in Update meet a half-prepared
 * field. Random illness and sleep change the record, then the look, then save, and finally tell
 * the ally list so that its row follows.
 */
#include "allies/CharController.h"

#include <cmath>
#include <string>

#include "allies/ListItemAlly.h"
#include "allies/ListItemSkill.h"
#include "allies/TalkBox.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "keys/AllyListControllerKeys.h"
#include "keys/GameManagerKeys.h"
#include "state/Skill.h"
#include "state/UserData.h"

namespace rusket {

namespace {

float RandomSeconds(rk::Engine& engine, int from, int to) {
  return static_cast<float>(engine.GetRandom().Range(from, to));
}

}  // namespace

void CharController::Awake() {
  isPlay = false;
  coolTimeTalk = RandomSeconds(GetEngine(), 20, 60);
  coolTimeSleep = RandomSeconds(GetEngine(), 1800, 3600);
  candidates_.reserve(kCount);
}

CharAlly* CharController::Char(int ID) const {
  // IDs arrive from events and saved records, so one outside the array gives null, which the
  // callers here take as nothing to do.
  if (ID < 0 || ID >= static_cast<int>(kCount)) return nullptr;
  return allyList[static_cast<std::size_t>(ID)].Get();
}

void CharController::Start() {
  // Characters lower on the field draw in front of those above them.
  for (std::size_t i = 0; i < kCount; ++i) {
    CharAlly* c = allyList[i].Get();
    if (c == nullptr) continue;
    // Allies start hidden, and SetData below shows those whose record is live and not away. The
    // hero at index 0 is left as it is.
    if (i != 0) c->GetGameObject().SetActive(false);
    // A character at y = -120 gets 120 added to each of its widgets. Adding the same amount to all
    // of them keeps their order within the character.
    const int lift = static_cast<int>(std::abs(c->GetGameObject().LocalPosition().y));
    widgets_.clear();
    c->GetGameObject().GetComponentsInChildren<rk::Widget>(widgets_, true);
    for (rk::Widget* w : widgets_) w->SetDepth(w->Depth() + lift);
  }
  // Bubbles stand close together: each waits for room among the others.
  for (const auto& c : allyList) {
    if (!c || !c->talkBox) continue;
    std::vector<rk::Weak<TalkBox>>& neighbours = c->talkBox->neighbours;
    // Emptied first, so the list holds exactly the other characters' bubbles and not its own.
    neighbours.clear();
    for (const auto& other : allyList)
      if (other && other.Get() != c.Get() && other->talkBox) neighbours.emplace_back(other->talkBox.Get());
  }

  // The hero's record is a member of this controller, since CharAlly keeps a bare pointer to it
  // that must stay valid while the character is in use.
  hero_.ID = 0;
  hero_.level = 1;
  hero_.isLive = true;
  if (CharAlly* hero = Char(0)) hero->SetData(&hero_);
  for (const auto& ally : UserData::Instance().allyList)
    if (CharAlly* c = Char(ally->ID)) c->SetData(ally.get());

  EventManager::AddListener(EVENT::HIRE, this, &CharController::OnHire);
  EventManager::AddListener(EVENT::TALK, this, &CharController::OnTalk);
  EventManager::AddListener(EVENT::POISON_RANDOM, this, &CharController::RandomPoison);
  EventManager::AddListener(EVENT::POISON, this, &CharController::OnPoison);
  EventManager::AddListener(EVENT::DRESS, this, &CharController::OnDress);
  // Dressing and undressing share one handler, because it reads the resulting outfit from the
  // player's data.
  EventManager::AddListener(EVENT::UNDRESS, this, &CharController::OnDress);
  EventManager::AddListener(EVENT::SPACE, this, &CharController::OnSpace);
  EventManager::AddListener(EVENT::SLEEP, this, &CharController::OnSleep);
  EventManager::AddListener(EVENT::GET_COIN, this, &CharController::OnGetCoin);
  EventManager::AddListener(ItemEventSpaceShipKeys::EVENT::FIND_CHARACTERS, this,
                            &CharController::OnFindCharacters);
  EventManager::AddListener(ListItemSkill::EVENT::LEVEL_UP, this, &CharController::OnSkillLevelUp);
  EventManager::AddListener(ListItemAlly::EVENT::LEVEL_UP, this, &CharController::OnAllyLevelUp);

  isPlay = true;
  if (!Hero) Hero = Char(0);
  // Puts on the stored outfit without the sound and smoke that go with a change during play.
  if (CharAlly* hero = Hero.Get()) hero->Dress(UserData::Instance().GetDress(), false);
}

void CharController::Update() {
  // Both countdowns stand still until the game reports ready.
  if (!isPlay || !GameManagerKeys::CheckReady()) return;
  const float dt = Defines::timeScale();
  coolTimeTalk -= dt;
  if (coolTimeTalk <= 0) {
    coolTimeTalk = RandomSeconds(GetEngine(), 20, 60);
    RandomTalk();
  }
  coolTimeSleep -= dt;
  if (coolTimeSleep <= 0) {
    coolTimeSleep = RandomSeconds(GetEngine(), 1800, 3600);
    RandomSleep();
  }
}

CharAlly* CharController::Pick(std::vector<CharAlly*>& candidates) {
  if (candidates.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: three candidates must give index 0, 1 or 2.
  return candidates[static_cast<std::size_t>(
      GetEngine().GetRandom().Range(0, static_cast<int>(candidates.size())))];
}

// The hero can be picked too. A sleeping character also counts as shown, but TalkRandom keeps it
// silent, so a turn may pass without a line.
void CharController::RandomTalk() {
  candidates_.clear();
  for (const auto& c : allyList)
    if (c && c->Shown()) candidates_.push_back(c.Get());
  if (CharAlly* c = Pick(candidates_)) c->TalkRandom();
}

void CharController::RandomPoison() {
  candidates_.clear();
  // Starts at 1 because the hero does not fall ill at random.
  for (std::size_t i = 1; i < kCount; ++i) {
    CharAlly* c = allyList[i].Get();
    // Away or asleep, an ally can still fall ill.
    if (c != nullptr && c->data != nullptr && c->data->GetLive() && !c->data->isPoison)
      candidates_.push_back(c);
  }
  CharAlly* c = Pick(candidates_);
  if (c == nullptr) return;
  // One minute of illness per level, in seconds: level 5 gives 300.
  c->data->poisonTime = static_cast<float>(c->data->level * 60);
  c->SetPoison(true);
  Defines::PlaySFX("DarkMagic_02");
  UserData::Instance().Save(true);
  // Sent last, so the list's row is told once the record already holds the illness and its
  // duration.
  EventManager::Broadcast(AllyListControllerKeys::EVENT::POISON, c->ID(), true);
}

void CharController::RandomSleep() {
  candidates_.clear();
  for (std::size_t i = 1; i < kCount; ++i) {
    CharAlly* c = allyList[i].Get();
    // Unlike illness, sleep passes over allies that are ill or away.
    if (c != nullptr && c->data != nullptr && c->data->GetLive() && !c->data->isPoison && !c->data->isSpace)
      candidates_.push_back(c);
  }
  CharAlly* c = Pick(candidates_);
  if (c == nullptr) return;
  // SetSleep does not touch the record, so the flag is set here, ahead of the save.
  c->data->isSleep = true;
  c->SetSleep(true);
  Defines::PlaySFX("Sleep");
  UserData::Instance().Save(true);
  EventManager::Broadcast(AllyListControllerKeys::EVENT::SLEEP, c->ID(), true);
}

void CharController::OnHire(CharAllyKeys::KIND kind, bool /*on*/) {
  if (CharAlly* c = Char(static_cast<int>(kind))) c->HireEntrance();
}

void CharController::OnTalk(CharAllyKeys::KIND kind, std::string key) {
  for (const auto& c : allyList)
    if (c && c->kind == kind) {
      c->Talk(key);
      return;
    }
}

void CharController::OnPoison(int ID, bool on) {
  if (CharAlly* c = Char(ID)) c->SetPoison(on);
}

void CharController::OnSpace(int ID, bool on) {
  // The hero cannot be carried off, so ID 0 is ignored even though Char would find it.
  if (CharAlly* c = Char(ID); c != nullptr && ID != 0) c->SetSpace(on);
}

// Answers by appending to the sender's own list. Hidden characters are left out, and each entry
// points at the body sprite's object where there is one, otherwise at the character's.
void CharController::OnFindCharacters(std::vector<FieldCharacter>* list) {
  if (list == nullptr) return;
  for (std::size_t id = 0; id < kCount; ++id) {
    const CharAlly* c = allyList[id].Get();
    if (c == nullptr || !c->GetGameObject().ActiveInHierarchy()) continue;
    const rk::Sprite* body = c->spr_char.Get();
    list->push_back({static_cast<int>(id), body ? &body->GetGameObject() : &c->GetGameObject()});
  }
}

void CharController::OnSleep(int ID, bool on) {
  if (CharAlly* c = Char(ID)) c->SetSleep(on);
}

void CharController::OnDress() {
  // Reads the outfit at the moment of the event, so the player's data must be changed before DRESS
  // or UNDRESS is sent.
  if (CharAlly* hero = Hero.Get()) hero->Dress(UserData::Instance().GetDress(), true);
}

void CharController::OnGetCoin(int ID) {
  if (CharAlly* c = Char(ID)) c->CoinAnimation();
}

void CharController::OnSkillLevelUp(Skill* skill) {
  // Only skill 1 makes the hero show the level-up effect.
  if (skill != nullptr && skill->ID == 1)
    if (CharAlly* hero = Char(0)) hero->LevelUpEffect();
}

void CharController::OnAllyLevelUp(int ID) {
  if (CharAlly* c = Char(ID)) c->LevelUpEffect();
}

}  // namespace rusket
