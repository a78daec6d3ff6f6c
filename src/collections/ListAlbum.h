#pragma once
// One page of the album list: the page's picture and number when collected (a tap opens it again
// as news), a covered slot with its number when not yet collected.

#include "engine/Object.h"
#include "engine/Required.h"
#include "ui/UIDraggablePanel2.h"

namespace rk {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace rk

namespace rusket {

class AlbumBase;
struct Album;

class ListAlbum : public cUIScrollListBase {
 public:
  /// The row shows pictures at half the news page's size.
  static constexpr float kPictureScale = 0.5f;
  static constexpr float kVisitorScale = 1.f;

  rk::Required<rk::Button> btn_Detail{*this, "btn_Detail"};
  rk::Required<rk::Sprite> tex_bg{*this, "tex_bg"};
  rk::Required<rk::Sprite> spr_build{*this, "spr_build"};
  rk::Required<rk::Label> lb_no{*this, "lb_no"};
  rk::Required<rk::GameObject> combo{*this, "combo"};
  rk::Required<rk::Label> comboValue{*this, "comboValue"};
  rk::Required<rk::GameObject> space{*this, "space"};
  rk::Required<rk::Sprite> spr_ally{*this, "spr_ally"};
  /// Covers the slot of a page not collected yet.
  rk::Required<rk::GameObject> goMissing{*this, "goMissing"};

  /// The player's page, or null when it is not collected.
  const Album* data = nullptr;
  const AlbumBase* baseData = nullptr;

  void Awake() override;
  void SetData(const AlbumBase& base, const Album* page);
  /// Opens the page again as news (collected pages only).
  void OnDetail() const;
};

}  // namespace rusket
