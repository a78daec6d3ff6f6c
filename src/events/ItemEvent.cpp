/*
 * Gives the event objects their shared start and end: Place prepares an object once and plays it
 * each time, the Bind helpers route taps and animation strings to the virtual handlers, and Report
 * sends the object to the scheduler.
 */
#include "events/ItemEvent.h"

#include <array>

#include "core/AnimationEventListener.h"
#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"

namespace rusket {

namespace {

// Indexed by the value of KIND, so the order here must follow the enum.
constexpr std::array<std::string_view, 7> kTemplates = {
    "EventNewspaper", "EventBus", "EventGiftBox", "EventThief", "EventLotto", "EventRich", "EventSpaceShip"};

}  // namespace

std::string_view ItemEvent::GetTypeToString(KIND kind) {
  const auto i = static_cast<std::size_t>(kind);
  return i < kTemplates.size() ? kTemplates[i] : std::string_view{};
}

// Pooled objects are placed again and again; the flag keeps Init from binding their handlers a
// second time.
void ItemEvent::Place() {
  if (!initialised_) {
    initialised_ = true;
    Init();
  }
  Play();
}

void ItemEvent::Play() {
  rk::Animator* a = anim.Get();
  if (a == nullptr || a->DefaultClip() == nullptr) return;
  a->Rewind();
  a->Play();
}

void ItemEvent::BindClick() {
  rk::Weak<ItemEvent> self(this);
  btn_item->AddOnClick([self] {
    if (ItemEvent* e = self.Get()) e->ClickItem();
  });
}

void ItemEvent::BindAnimEvents() {
  AnimationEventListener* listener = animEvent.Get();
  if (listener == nullptr) return;
  rk::Weak<ItemEvent> self(this);
  listener->CallString = [self](const std::string& result) {
    if (ItemEvent* e = self.Get()) e->OnAnimEvent(result);
  };
}

void ItemEvent::SetItemEnabled(bool enable) { btn_item->SetColliderEnabled(enable); }

glm::vec3 ItemEvent::ItemPosition() const { return btn_item->GetGameObject().Position(); }

// Both handlers in EventController return the object to the pool, so callers report as their last
// step.
void ItemEvent::Report(EVENT event) { EventManager::Broadcast<ItemEvent*>(event, this); }

}  // namespace rusket
