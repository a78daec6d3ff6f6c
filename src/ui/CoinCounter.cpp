/*
 * Shows earned amounts as pooled pop-ups. A SHOW event reaches a counter, ShowCounter() takes an
 * item from the pool, restarts its clip and sets its amount and place, and the clip's closing
 * event sends the item back through Finish.
 */
#include "ui/CoinCounter.h"

#include "core/AnimationEventListener.h"
#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "keys/GameCoinKeys.h"
#include "ui/NumberUI.h"
#include "ui/PoolManager.h"

namespace rusket {

float CounterItem::value() const {
  const NumberUI* n = n_Count.Get();
  return n ? n->value() : 0.f;
}

void CounterItem::value(float v) {
  if (NumberUI* n = n_Count.Get()) n->value(v);
}

void CounterItem::Start() {
  if (AnimationEventListener* listener = animEvent.Get())
    listener->CallString = [this](const std::string& name) {
      // Other event names in the clip are ignored, and an item without a handler stays out of the
      // pool.
      if (name == "FinishAnim" && Finish) Finish(this);
    };
}

void ShowCounter(PoolManager* pool, const glm::vec3& position, int amount) {
  if (!pool) return;
  rk::GameObject* object = pool->GetObject(true);
  if (!object) return;
  auto* item = object->GetComponent<CounterItem>();
  if (!item) return;
  if (rk::Animator* anim = item->anim.Get()) {
    // A reused item may still stand at the end of its last run, so the clip is wound back before
    // playing.
    anim->Stop();
    anim->Rewind();
    anim->Play();
  }
  item->value(static_cast<float>(amount));
  // The handler captures nothing: assigning it on every show stores it in place.
  item->pool = pool;
  item->Finish = [](CounterItem* done) {
    if (PoolManager* p = done->pool.Get()) p->DeActive(&done->GetGameObject());
  };
  object->SetPosition(position);
}

void CoinCounter::Start() { EventManager::AddListener(EVENT::SHOW, this, &CoinCounter::Show); }

void CoinCounter::Show(glm::vec3 position, int amount) { ShowCounter(counterPool.Get(), position, amount); }

void DoubleCounter::Start() { EventManager::AddListener(EVENT::SHOW, this, &DoubleCounter::Show); }

void DoubleCounter::Show(glm::vec3 position, int amount) {
  // Sent first, so the coin is asked for even when no pop-up can be shown.
  EventManager::Broadcast(GameCoinKeys::EVENT::MAKE_COIN, position, amount, GameCoinKeys::KIND::BELT_JUMP);
  ShowCounter(counterPool.Get(), position, amount);
}

}  // namespace rusket
