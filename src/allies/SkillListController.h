#pragma once
// The skill tab's list: one row per skill of the player record (IDs 1 to 6), made from the row
// template when the tab is first shown and bound again each time it opens. It also books the
// time spent away against every cooldown, from the moment the scene is made: the game reports
// that time before the list is first shown.

#include <vector>

#include "engine/Object.h"
#include "engine/Prefab.h"
#include "ui/ListTab.h"

namespace rk {
class GameObject;
}

namespace rusket {

class ListItemSkill;

class SkillListController : public ListTab {
 public:
  /// Makes one row; the copy must carry a ListItemSkill.
  rk::Prefab rowTemplate;
  /// Where the rows' countdown objects go (stays active while the list is hidden).
  rk::Weak<rk::GameObject> timerParent;
  std::vector<rk::Weak<ListItemSkill>> listItem;

  void Awake() override;
  void Start() override;
  void Refresh() override;
  /// Makes the row of skill `ID` and binds it when the record has that skill.
  void MakeList(int ID);
  /// Time away: every cooldown is that much shorter.
  static void OnRecomingTime(int seconds);

 private:
  std::vector<int> ids_;  // the skill ID of each listed row: records may be made anew
};

}  // namespace rusket
