#pragma once
// The album: every page of the catalogue in its printed order, collected ones with their
// picture (a tap opens the page again as news), the others covered; the count of pages held.
// The rows are a recycling list, refilled each time the popup is shown.

#include <vector>

#include "engine/Object.h"
#include "engine/Required.h"
#include "ui/APopup.h"

namespace rk {
class Button;
class GameObject;
class Label;
}  // namespace rk

namespace rusket {

class AlbumBase;
class UIDraggablePanel2;

class PopupAlbum : public APopup {
 public:
  /// Shown while the player holds no page.
  rk::Required<rk::GameObject> goBlank{*this, "goBlank"};
  rk::Required<rk::Button> btn_close{*this, "btn_close"};
  /// The rows; its row template must carry a ListAlbum.
  rk::Required<UIDraggablePanel2> scrollView{*this, "scrollView"};
  rk::Required<rk::Label> lb_collect_count{*this, "lb_collect_count"};

  void Awake() override;
  void OnEnable() override;
  /// Fills the list again from the record.
  void Refresh();
  /// The catalogue in printed order (the pages' index).
  const std::vector<const AlbumBase*>& Pages() const { return pages_; }

 private:
  std::vector<const AlbumBase*> pages_;
};

}  // namespace rusket
