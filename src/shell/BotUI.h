#pragma once
// The bottom bar: six tabs that switch the list panels above it, unlocked step by step while a
// new player's hero grows, each marked with a notice while something on it can be afforded or
// collected. The ally panel is never hidden (it is parked off screen) so that the allies' timers
// in its rows keep running. Every panel's clip ends at the top of the bar, wherever the banner
// has raised it.

#include <array>
#include <cstddef>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

namespace rk {
class GameObject;
class Toggle;
}  // namespace rk

namespace rusket {

class ListTab;
class Skill;

class BotUI : public rk::Component {
 public:
  RK_ENUM(TAB_LIST, SKILL, ALLY, COSTUME, BUILD, FIELD, STORE)
  /// TAB_SHOW (TAB_LIST, bool), TAB_SHOW_ALL (bool), NOTICE. Nothing raises them yet.
  RK_ENUM(EVENT, TAB_SHOW, TAB_SHOW_ALL, NOTICE)

  static constexpr std::size_t kTabCount = 6;
  /// Local x of the parked ally panel: off the 720-wide screen.
  static constexpr float kParkedX = 1000.f;
  /// Hero level at which a new player sees each tab (by TAB_LIST).
  static constexpr std::array<int, kTabCount> kUnlockLevel = {1, 2, 4, 5, 3, 1};
  /// Above this hero level (or after a rebirth) the tabs stay as the scene has them.
  static constexpr int kNewPlayerLevel = 4;

  rk::Weak<rk::Toggle> tg_skill, tg_ally, tg_costume, tg_build, tg_field, tg_store;
  rk::Weak<rk::GameObject> go_Skill, go_Ally, go_Costume, go_Build, go_Field, go_Store;
  rk::Weak<ListTab> skillController, allyController, costumeController, buildController, fieldController,
      storeController;
  rk::Weak<rk::GameObject> notice1;  // skills
  rk::Weak<rk::GameObject> notice2;  // allies
  rk::Weak<rk::GameObject> notice3;  // fields
  rk::Weak<rk::GameObject> notice4;  // costumes
  rk::Weak<rk::GameObject> notice5;  // buildings
  /// STORE until the first switch, so the automatic switch to SKILL goes through.
  TAB_LIST currentMenu = TAB_LIST::STORE;
  /// World y of the top edge of the list panels, and the height of the bar's top edge above the
  /// bar's origin: the panels' clips span the two.
  float listTop = 0.f;
  float barTop = 0.f;

  rk::Toggle* tab(TAB_LIST t) const;
  rk::GameObject* panel(TAB_LIST t) const;
  ListTab* controller(TAB_LIST t) const;
  /// Plugs a list controller into its tab (the scene builder does it).
  void SetController(TAB_LIST t, ListTab* c);

  void Start() override;
  void Update() override;

  /// Opens a tab's panel: refreshes its list, switches the menu (the home map for BUILD), saves.
  /// The open tab again does nothing.
  void ClickToggle(TAB_LIST t);
  void SetTab(TAB_LIST t, bool enable);
  void SetTabAll(bool enable);
  /// Whether a new player whose hero is at `heroLevel` sees tab `t`.
  static bool IsUnlocked(TAB_LIST t, int heroLevel);
  /// A skill went up a level: a new player's hero may unlock the next tab.
  void CheckTutorial(Skill* skill);

  void CheckNotice1();
  void CheckNotice2();
  void CheckNotice3();
  void CheckNotice4();
  void CheckNotice5();
  void CheckNoticeAll();

  // The conditions of the five marks, over the player record.
  static bool SkillNotice();
  static bool AllyNotice();
  static bool FieldNotice();
  static bool CostumeNotice();
  static bool BuildNotice();

 private:
  void UnlockTabs();
  void PlacePanels();
  void FitClips();
  void MaybeShowInterstitial(int chanceOneIn);
  rk::Routine FirstFrame();
  std::array<rk::Tween, kTabCount> attention_;
  float fittedFloor_ = 0.f;
  bool fitted_ = false;
};

}  // namespace rusket
