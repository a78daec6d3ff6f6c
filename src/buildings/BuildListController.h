#pragma once
// The building tab's list. Its purchase row draws a building for contracts, weighted by the
// building-pick table among the buildings below the top level: a new one comes at level 1, one
// drawn again goes up a level. Each owned building has a row that sells it back for as many
// contracts as its level. Every owned building's cooldown clock is made when the scene is
// (under timerParent), so cooldowns run before the tab is first shown; the time spent away is
// booked against them from the start as well.

#include <optional>
#include <vector>

#include "data/BalanceRecords.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "keys/BuildListControllerKeys.h"
#include "state/RecordList.h"
#include "ui/ListTab.h"

namespace rk {
class GameObject;
class Random;
}  // namespace rk

namespace rusket {

class BuildBase;
class ListItemBuild;
class PopupBuildGet;
struct Build;

class BuildListController : public ListTab, public BuildListControllerKeys {
 public:
  /// Makes one row; the copy must carry a ListItemBuild.
  rk::Prefab rowTemplate;
  /// Where the cooldown clocks go (stays active while the list is hidden).
  rk::Weak<rk::GameObject> timerParent;
  /// Shows what a draw brought; optional.
  rk::Weak<PopupBuildGet> popupBuildGet;
  std::vector<rk::Weak<ListItemBuild>> itemList;
  std::optional<BuildPickData> buildPickData;
  int maxLevel = 10;
  rk::Weak<ListItemBuild> selectItem;

  /// The building a draw with `r` in [0, remaining total) picks among those below `maxLevel`,
  /// or -1. The remaining total is the sum of the weights of buildings 1 to 16 not at the top.
  static int PickFor(const BuildPickData& pick, const RecordList<Build>& owned, int maxLevel, int r);
  static int RemainingTotal(const BuildPickData& pick, const RecordList<Build>& owned, int maxLevel);

  /// Makes the cooldown clocks of the owned buildings, prices the purchase and books time away
  /// against the cooldowns; the builder wires timerParent before.
  void Awake() override;
  /// The panel's first showing: the rows.
  void Start() override;
  void OnDisable() override;
  void Refresh() override;

  ListItemBuild* AddBase(BuildBase& data);
  ListItemBuild* AddBase(int ID, bool isShow);
  void SetData(Build& data);
  void UpdateList() { LayOut(); }
  void UpdatePrice();
  ListItemBuild* Find(int ID) const;
  /// A building ID drawn with the engine's random source, or -1 when none is left.
  int GetPickNum();

  void OnBuyConfirm(ListItemBuild* item);
  void OnBuy();
  void OnSellConfirm(ListItemBuild* item);
  void OnSell();
  void RemoveList(ListItemBuild* item);
  /// Time away: every cooldown is that much shorter (the clocks stop them at 0).
  static void OnRecomingTime(int seconds);

 private:
  rk::Routine IE_BuildGet(int ID);
  void ShowDraw(int ID);
  void MakeTimers();
  void FinishAnnouncement();
  int announcing_ = 0;  // the new building whose announcement is under way, else 0
};

}  // namespace rusket
