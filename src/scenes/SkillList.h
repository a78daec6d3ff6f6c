#pragma once
// The skill tab's list: its row template and the controller on the skill panel.

namespace rk {
class GameObject;
}

namespace rusket {

class BotUI;
class SkillListController;

/// Puts the skill list on the bar's skill panel; the rows' countdowns go under `timers`, which
/// must stay active while the list is hidden.
SkillListController& AddSkillList(BotUI& bar, rk::GameObject& timers);

}  // namespace rusket
