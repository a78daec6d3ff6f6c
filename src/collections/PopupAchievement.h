#pragma once
// The mission list: one row per mission of the player record, those whose reward is still to
// collect first, the collected ones last. The order is taken each time the popup is shown.

#include <vector>

#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Required.h"
#include "ui/APopup.h"

namespace rk {
class Button;
class GameObject;
class Grid;
class ScrollView;
}  // namespace rk

namespace rusket {

class ListAchievement;

class PopupAchievement : public APopup {
 public:
  rk::Required<rk::Button> btn_close{*this, "btn_close"};
  /// Makes one row; the copy must carry a ListAchievement.
  rk::Prefab rowTemplate;
  rk::Required<rk::Grid> grid{*this, "grid"};
  rk::Required<rk::ScrollView> scrollView{*this, "scrollView"};
  std::vector<rk::Weak<ListAchievement>> itemList;

  /// Binds the close button, which its builder wires before it wakes.
  void Awake() override;
  void OnEnable() override;
  /// Builds or refreshes the rows and lays them out.
  void Refresh();
};

}  // namespace rusket
