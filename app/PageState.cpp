/*
 * Reports what the running game shows as JSON, reading live scene objects and the bot's view of
 * the screen afresh on each call. Objects may be absent before their scene is loaded, so every
 * lookup is tested for null and falls back to false or 0. Catchable answers the hardest question:
 * how long a tap would still succeed.
 */
#include "PageState.h"

#include <string>

#include "core/Defines.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/UISystem.h"
#include "play/ComboController.h"
#include "play/TargetController.h"
#include "scenes/Scenes.h"
#include "shell/GameManager.h"
#include "ui/Lark_Scene.h"
#include "ui/NoticePopup.h"

namespace rusket {

namespace {

bool NoticeShown() {
  const Lark_Scene* scene = Lark_Scene::Instance();
  const NoticePopup* notice = scene ? scene->noticePopup.Get() : nullptr;
  return notice && notice->isActive();
}

template <typename T>
T* Find(const rk::Engine& engine, std::string_view path) {
  rk::GameObject* object = engine.Find(path);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

double PageState::Catchable() const {
  const auto* belt = Find<TargetController>(engine_, "//TargetController");
  if (!belt || !rk::UISystem::Of(engine_).TouchEnabled() || !screen_.OpenPopups().empty() || NoticeShown())
    return 0.0;
  const bot::BeltView view = screen_.Belt();
  if (!view.shown) return 0.0;
  const float left = view.zoneCentre - view.zoneHalf;
  const float right = view.zoneCentre + view.zoneHalf;
  // A touch catches every target in the zone, and a bomb or poison there goes off with them.
  const bot::BeltTarget* first = nullptr;  // the rightmost in the zone: the first to leave it
  // Taking the first hit as the rightmost relies on the targets being listed from right to left.
  // The loop goes on after it, since a harmful target further left still makes the answer 0.
  for (const bot::BeltTarget& t : view.targets) {
    if (t.x < left || t.x > right) continue;
    if (t.harmful) return 0.0;
    if (!first) first = &t;
  }
  if (!first) return 0.0;
  const float perSecond = belt->speedValue() * Defines::gameTime;
  // With the zone's right edge at 300, a target at 250 and 100 units per second, 0.5 s remain. A
  // belt that stands still gives 0, which also avoids dividing by zero.
  return perSecond > 0.f ? static_cast<double>((right - first->x) / perSecond) : 0.0;
}

nlohmann::json PageState::Read(std::uint64_t steps) const {
  const auto* manager = Find<GameManager>(engine_, std::string(kGameScene) + "/GameManager");
  const auto* combo = Find<ComboController>(engine_, "//ComboController");
  return {{"scene", std::string(engine_.ActiveScene())},
          {"started", manager && manager->isGameStart},
          {"steps", steps},
          {"popups", screen_.OpenPopups()},
          {"notice", NoticeShown()},
          {"combo", combo ? combo->combo : 0},
          {"catchable", Catchable()}};
}

}  // namespace rusket
