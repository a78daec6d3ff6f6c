#pragma once
// The breaking-news newspaper of one album page. A page just collected (isEvent) stops the game:
// game time 0, the belt and the random events held, the popup locked against the back key; its
// close button flies the paper into the album ("NewsInAlbum", whose "FinishAnim" raises ALBUM_IN
// and sends the close request). A page reopened from the album opens and closes plainly.
//
// Sharing hands the paper's screen rectangle (between the markers p1 and p2) to the device
// layer; the first share that really went out pays the page's 10 rubies, booked and saved at once.

#include <string>

#include "engine/Object.h"
#include "engine/Required.h"
#include "keys/PopupAlbumNewsKeys.h"
#include "ui/APopup.h"

namespace rk {
class Animator;
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace rk

namespace rusket {

class AlbumBase;
class AnimationEventListener;
struct Album;

class PopupAlbumNews : public APopup, public PopupAlbumNewsKeys {
 public:
  static constexpr int kShareReward = 10;
  static constexpr const char* kClipNew = "AlbumNews";
  static constexpr const char* kClipOpen = "PopupOpenType1";
  static constexpr const char* kClipFlyIn = "NewsInAlbum";

  rk::Required<rk::Button> btn_close{*this, "btn_close"};
  rk::Required<rk::Button> btn_share{*this, "btn_share"};
  rk::Required<rk::Button> btn_share2{*this, "btn_share2"};
  rk::Required<rk::GameObject> goShare{*this, "goShare"};
  rk::Required<rk::GameObject> wall{*this, "wall"};
  /// The newspaper; its animator plays the clips.
  rk::Required<rk::Animator> anim{*this, "anim"};
  rk::Required<AnimationEventListener> animEvent{*this, "animEvent"};
  rk::Required<rk::Label> lb_no{*this, "lb_no"};
  rk::Required<rk::Label> lb_news_detail{*this, "lb_news_detail"};
  rk::Required<rk::Label> lb_share{*this, "lb_share"};
  rk::Required<rk::Sprite> tex_image{*this, "tex_image"};
  rk::Required<rk::Sprite> spr_build{*this, "spr_build"};
  rk::Required<rk::GameObject> combo{*this, "combo"};
  rk::Required<rk::Label> comboValue{*this, "comboValue"};
  rk::Required<rk::GameObject> space{*this, "space"};
  rk::Required<rk::Sprite> spr_ally{*this, "spr_ally"};
  /// The paper's top-left and bottom-right corners.
  rk::Required<rk::GameObject> p1{*this, "p1"};
  rk::Required<rk::GameObject> p2{*this, "p2"};

  const AlbumBase* baseData = nullptr;
  /// The player's page; looked up by ID each time, the list may grow meanwhile.
  Album* data() const;
  bool isEvent = false;

  void Awake() override;
  void OnDisable() override;

  /// Shows `page`; `isEvent`: it was just collected.
  void SetData(const AlbumBase& page, bool isEvent);
  void SetEnableButton(bool enable);
  void OnCloseButton();
  void OnShareButton();
  /// The share's outcome from the device layer.
  void OnShareResult(bool shared);
  /// Run by the popup list when the popup leaves it.
  void Close() override;

  /// The picture extras a page shows, by page ID.
  enum class Extra { None, Building, Visitor, Combo };
  static Extra ExtraOf(int pageID);
  /// The sprite of a page's picture: its bgName in the "Album/" folder.
  static std::string PictureOf(const AlbumBase& page);

 private:
  void OnAnimationString(const std::string& name);
  void FinishFlyIn();
  void Freeze(bool on);
  int pageID_ = 0;
  bool frozen_ = false;
  bool heldEvents_ = false;  // the freeze set the events' status, so lifting it sets it back
  bool closing_ = false;
};

}  // namespace rusket
