#pragma once
// The hero and the fifteen allies standing by the belt. Places them from the player record,
// lets a random one speak every 20 to 60 seconds and puts a random ally to sleep every half hour
// to hour (both only while the game is ready), makes a random ally ill when a poison bottle is
// caught, and plays the looks and effects of hiring, levelling, illness, sleep and payouts.
//   Listens to CharControllerKeys::EVENT: HIRE (KIND, bool), TALK (KIND, std::string key),
//   POISON_RANDOM (), POISON, SPACE, SLEEP (int ally ID, bool), DRESS, UNDRESS (), GET_COIN (int
//   ally ID). SPACE with true is how a visitor carries an ally off; the list hears of it through
//   AllyListControllerKeys::EVENT::SPACE. Answers ItemEventSpaceShipKeys::EVENT::FIND_CHARACTERS.

#include <array>
#include <string>
#include <vector>

#include "allies/CharAlly.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "keys/CharControllerKeys.h"
#include "keys/ItemEventKeys.h"
#include "state/Ally.h"

namespace rk {
class Widget;
}  // namespace rk

namespace rusket {

class Skill;

class CharController : public rk::Component, public CharControllerKeys {
 public:
  static constexpr std::size_t kCount = 16;

  /// By ally ID: 0 is the hero.
  std::array<rk::Weak<CharAlly>, kCount> allyList;
  rk::Weak<CharAlly> Hero;
  bool isPlay = false;
  float coolTimeTalk = 0;
  float coolTimeSleep = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  CharAlly* Char(int ID) const;
  /// A random healthy ally falls ill for a minute per level; none when no ally qualifies.
  void RandomPoison();
  /// A random healthy ally at work falls asleep; none when no ally qualifies.
  void RandomSleep();
  void RandomTalk();

 private:
  void OnHire(CharAllyKeys::KIND kind, bool on);
  void OnTalk(CharAllyKeys::KIND kind, std::string key);
  void OnPoison(int ID, bool on);
  void OnSpace(int ID, bool on);
  void OnSleep(int ID, bool on);
  /// The spaceship looks for its victim: every character shown, with its picture.
  void OnFindCharacters(std::vector<FieldCharacter>* list);
  void OnDress();
  void OnGetCoin(int ID);
  void OnSkillLevelUp(Skill* skill);
  void OnAllyLevelUp(int ID);
  CharAlly* Pick(std::vector<CharAlly*>& candidates);

  Ally hero_;
  std::vector<CharAlly*> candidates_;  // kept, so a random pick does not allocate
  std::vector<rk::Widget*> widgets_;
};

}  // namespace rusket
