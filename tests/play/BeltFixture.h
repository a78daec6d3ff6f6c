/*
 * Builds a belt in an otherwise empty scene and gives tests the means to drive and watch it. A
 * test sets up the player record, broadcasts an event or puts a target on the belt, steps the
 * engine, and then reads the belt's fields or the lists in Recorder. The record, the fever status
 * and the listeners are shared by the whole process, so ResetWorld runs before the belt is built
 * and again when the test ends. It must not run in mid-test, because it would also remove the
 * listeners of the belt and the recorder.
 */
#pragma once
// The real belt (as the game scene builds it) on the null backend, a clean player record, and a
// recorder of everything the belt raises.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "allies/CharController.h"
#include "buildings/FieldController.h"
#include "core/EventManager.h"
#include "data/BalanceManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "events/CatController.h"
#include "play/ComboController.h"
#include "play/FeverController.h"
#include "play/GameCoin.h"
#include "play/GameRuby.h"
#include "play/TargetController.h"
#include "scenes/stage/BuildTargetController.h"
#include "state/UserData.h"
#include "support/EngineTest.h"
#include "ui/CoinCounter.h"
#include "ui/PoolManager.h"

namespace playtest {

using rusket::GameTarget;
using rusket::TargetController;
using K = GameTarget::KIND;

// One MAKE_COIN event as Recorder heard it, without its coin kind.
struct Coin {
  glm::vec3 position;
  int value;
};

/// Hears the belt's outgoing events.
class Recorder : public rk::Component {
 public:
  int comboSuccess = 0;
  int comboFail = 0;
  std::vector<float> gaugeUp;
  std::vector<float> gaugeDown;
  std::vector<int> doubleShow;
  std::vector<int> counterShow;
  std::vector<Coin> coins;
  std::vector<int> rubies;
  std::vector<int> cats;
  std::vector<std::string> talks;
  int shakes = 0;
  int poisons = 0;

  // Each handler just counts or appends, so the lists keep the order in which the events were
  // raised. Positions are dropped except for coins.
  void Awake() override {
    using EM = rusket::EventManager;
    EM::AddListener(rusket::ComboController::EVENT::COMBO_SUCCESS, this, [this] { ++comboSuccess; });
    EM::AddListener(rusket::ComboController::EVENT::COMBO_FAIL, this, [this] { ++comboFail; });
    EM::AddListener(rusket::FeverController::EVENT::GAUGE_UP, this,
                    [this](float v) { gaugeUp.push_back(v); });
    EM::AddListener(rusket::FeverController::EVENT::GAUGE_DOWN, this,
                    [this](float v) { gaugeDown.push_back(v); });
    EM::AddListener(rusket::DoubleCounter::EVENT::SHOW, this,
                    [this](glm::vec3, int v) { doubleShow.push_back(v); });
    EM::AddListener(rusket::CoinCounter::EVENT::SHOW, this,
                    [this](glm::vec3, int v) { counterShow.push_back(v); });
    EM::AddListener(rusket::GameCoin::EVENT::MAKE_COIN, this,
                    [this](glm::vec3 p, int v, rusket::GameCoin::KIND) {
                      coins.push_back({p, v});
                    });
    EM::AddListener(rusket::GameRuby::EVENT::MAKE, this,
                    [this](glm::vec3, int v, rusket::GameRuby::KIND) { rubies.push_back(v); });
    EM::AddListener(rusket::CatController::EVENT::MAKE, this, [this](int power) { cats.push_back(power); });
    EM::AddListener(rusket::CharController::EVENT::TALK, this,
                    [this](rusket::CharAlly::KIND, std::string key) { talks.push_back(key); });
    EM::AddListener(rusket::FieldController::EVENT::SCREEN_SHAKE, this, [this] { ++shakes; });
    EM::AddListener(rusket::CharController::EVENT::POISON_RANDOM, this, [this] { ++poisons; });
  }
  /// Sum of the coin values paid (only the first coin of a payout carries its amount).
  long long Paid() const {
    // Wider than the int values it adds, so a long run of large payouts does not overflow the sum.
    long long sum = 0;
    for (const Coin& c : coins) sum += c.value;
    return sum;
  }
};

class BeltTest : public rktest::EngineTest {
 protected:
  rk::GameObject* root = nullptr;
  TargetController* belt = nullptr;
  Recorder* rec = nullptr;

  BeltTest() : EngineTest(11) {
    // The map data is static, so the first belt test loads it and later ones in the same process
    // reuse it.
    if (rusket::BalanceManager::MapDataList.empty()) rusket::BalanceManager::LoadDataAll();
    // Has to come before the recorder and the belt are created, since it clears the listeners they
    // add.
    ResetWorld();
    root = &engine.CreateObject("SceneGame");
    rec = &root->AddChild("Recorder").AddComponent<Recorder>();
    belt = &rusket::stage::BuildTargetController(*root);
    Step();
  }
  // Runs before the base class takes the engine down, so no listener or player data is left for
  // the next test.
  ~BeltTest() override { ResetWorld(); }

  static void ResetWorld() {
    rusket::EventManager::Clear();
    rusket::FeverController::status = rusket::FeverController::STATUS::NORMAL;
    rusket::UserData& u = rusket::UserData::Instance();
    u.allyList.clear();
    u.buildList.clear();
    u.buffList.clear();
    u.skillList.clear();
    u.costumeList.clear();
    u.fieldList.clear();
    u.achievement.clear();
    u.AddAchievement();
    u.statistics = {};
    u.equipCostumeID = -1;
    u.skill = nullptr;
    // The list was emptied above, so the record holds one field: ID 1, unlocked and marked as the
    // current one.
    rusket::Field here;
    here.ID = 1;
    here.isHere = true;
    here.isLock = false;
    rusket::Append(u.fieldList, here);
  }

  // Appends an entry and does not look for an old one with the same id, so call it once per id in
  // a test.
  static void SetBuilding(int id, int level) {
    rusket::Build b;
    b.ID = id;
    b.level = level;
    rusket::Append(rusket::UserData::Instance().buildList, b);
  }
  static void AddAlly(int id, int level, bool poisoned) {
    rusket::Ally a;
    a.ID = id;
    a.level = level;
    // Level 0 stands for an ally that is listed but not hired.
    a.isLive = level > 0;
    a.isPoison = poisoned;
    rusket::Append(rusket::UserData::Instance().allyList, a);
  }
  /// A target of `kind` at local x, listed last, standing still.
  GameTarget* Put(K kind, float x) {
    rusket::PoolManager* pool = belt->poolTarget.Get();
    // The pool hands out the kind chosen last, so this must come before GetObject.
    pool->SetPrefab(GameTarget::GetTypeToString(kind));
    GameTarget* t = pool->GetObject(true)->GetComponent<GameTarget>();
    t->GetGameObject().SetLocalPosition(glm::vec3(0.f));
    // Kinds worth more than one coin ride to the belt's own end. COIN is named apart because its
    // size is 1 and would fail the first check. Other kinds get 400.
    t->endX = TargetController::GetCoinSize(kind) > 1 || kind == K::COIN ? belt->endX : 400;
    t->Play(kind, belt->speedValue(), rusket::UserData::Instance().coinPower());
    // Set after Play, so the requested x holds whatever Play does to the position.
    t->GetGameObject().SetLocalPosition({x, 0.f, 0.f});
    // Keeps the target in place while the test steps; a test that wants it to ride sets isPlay
    // back to true.
    t->isPlay = false;
    // The belt finds its targets through this list, so a pooled object has to be added by hand.
    belt->targetList.push_back(t);
    return t;
  }
  float ZoneX() const { return belt->spr_zone->GetGameObject().LocalPosition().x; }
  // Sets the sprite directly, past GetZoneSize and its cap, and keeps the height.
  void SetZone(float width) { belt->spr_zone->SetSize({width, belt->spr_zone->Height()}); }
  int PoolInUse() const { return belt->poolTarget->GetCount(true); }
  void Tap() { rusket::EventManager::Broadcast(TargetController::EVENT::TOUCH); }
};

}  // namespace playtest
