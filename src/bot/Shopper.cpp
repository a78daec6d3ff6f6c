#include "bot/Shopper.h"

#include <array>
#include <cmath>
#include <string>

#include "bot/EventPlayer.h"
#include "bot/PopupAnswerer.h"
#include "bot/Reach.h"
#include "bot/Screen.h"
#include "engine/GameObject.h"

namespace rusket::bot {

namespace {

// Each list tab's toggle and panel, in the order of `ListTab`.
struct Tab {
  const char* toggle;
  const char* panel;
};
constexpr std::array<Tab, kListTabs> kTabs = {{{"//BotUI/tg_skill", "//Lists/go_Skill"},
                                               {"//BotUI/tg_ally", "//Lists/go_Ally"},
                                               {"//BotUI/tg_field", "//Lists/go_Field"},
                                               {"//BotUI/tg_costume", "//Lists/go_Costume"},
                                               {"//BotUI/tg_build", "//Lists/go_Build"}}};

}  // namespace

void Shopper::Look(double now, const Outlook& outlook) {
  if (now < nextLook_) return;
  const auto tabIndex = static_cast<ListTab>(turn_ % static_cast<int>(kTabs.size()));
  // The panel of the tab in turn must be on screen before its rows can be read.
  const Tab& tab = kTabs[static_cast<std::size_t>(turn_) % kTabs.size()];
  const rk::GameObject* panel = screen_.Shown(tab.panel);
  const bool open = panel && std::abs(panel->Position().x) < 360.f;
  if (!open) {
    if (!screen_.Pressable(tab.toggle)) {
      ++turn_;
      return;
    }
    reach_.Click(tab.toggle, now);
    nextLook_ = now + 1.0;
    return;
  }
  // The building tab shows the home map: every ready building is collected, one a look.
  if (tabIndex == kBuildTab && events_.CollectBuilding(now)) {
    nextLook_ = now + 1.0;
    return;
  }
  // Buffs go on as soon as they are ready, while the skill tab is open.
  if (policy_.habits().usesBuffs)
    for (int i = 2; i <= 5; ++i) {
      const std::string use = "//ListItemSkill" + std::to_string(i) + "/btn_skill";
      if (screen_.Pressable(use)) {
        reach_.Click(use, now);
        nextLook_ = now + 1.0;
        return;
      }
    }
  const std::vector<Offer> offers = reader_.Offers(tabIndex, outlook);
  if (const Offer* pick = policy_.Choose(offers)) {
    reach_.Click(pick->path, now);
    // Costumes and building draws ask first.
    if (pick->kind == Offer::Kind::Costume || pick->kind == Offer::Kind::Building)
      answerer_.ExpectQuestion(now + 3.0);
    // One purchase a tab, then the next tab: every list gets its turn while coins last.
    ++turn_;
    nextLook_ = now + 1.0;
    return;
  }
  ++turn_;
  nextLook_ = now + policy_.habits().lookSeconds / static_cast<double>(kTabs.size());
}

}  // namespace rusket::bot
