#pragma once
// The statistics: 21 lifetime figures of the player, one row each, computed afresh each time the
// popup is shown. Rows are made once per line ID ("statistic01" ...) and updated after that.

#include <vector>

#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Required.h"
#include "ui/APopup.h"

namespace rk {
class Button;
class Grid;
class Label;
class ScrollView;
}  // namespace rk

namespace rusket {

struct StatisticsData;

/// One row: the localised name of the figure and its value text.
class ListStatistics : public rk::Component {
 public:
  rk::Required<rk::Label> lb_name{*this, "lb_name"};
  rk::Required<rk::Label> lb_value{*this, "lb_value"};
  int ID = 0;

  void SetData(int id, const std::string& namekey, const std::string& value);
};

class PopupStatistics : public APopup {
 public:
  rk::Required<rk::Button> btn_close{*this, "btn_close"};
  /// Makes one row; the copy must carry a ListStatistics.
  rk::Prefab rowTemplate;
  rk::Required<rk::Grid> grid{*this, "grid"};
  rk::Required<rk::ScrollView> scrollView{*this, "scrollView"};
  std::vector<rk::Weak<ListStatistics>> itemList;

  void Awake() override;
  void OnEnable() override;
  void Refresh();
};

}  // namespace rusket
