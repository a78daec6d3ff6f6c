/*
 * Shows one album page as a newspaper and runs its opening, sharing and closing. SetData fills the
 * popup and, for a page just collected, freezes the game. Closing such a page lifts the freeze,
 * plays the fly-in clip and waits for its string event, which leads to FinishFlyIn and the close
 * request. A share leaves through LarkCommon and comes back in OnShareResult, which pays a page's
 * reward once. Close and OnDisable both restore the game state.
 */
#include "collections/PopupAlbumNews.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/AnimationEventListener.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "data/AlbumBase.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "keys/EventControllerKeys.h"
#include "keys/GameManagerKeys.h"
#include "keys/GameRubyKeys.h"
#include "keys/TargetControllerKeys.h"
#include "platform/LarkCommon.h"
#include "state/UserData.h"
#include "ui/Lark_Scene.h"

namespace rusket {

namespace {

constexpr float kVisitorScale = 2.f;
constexpr std::size_t kPagesForReview = 2;  // more than this asks for the review

// Does nothing when there is no Lark_Scene.
void Touch(bool on) {
  if (Lark_Scene* scene = Lark_Scene::Instance()) scene->isTouch(on);
}

}  // namespace

// The ranges are inclusive and do not overlap: 15 gives Building, 16 None, 22 Combo and 23
// Visitor.
PopupAlbumNews::Extra PopupAlbumNews::ExtraOf(int pageID) {
  if ((pageID >= 6 && pageID <= 15) || (pageID >= 38 && pageID <= 43)) return Extra::Building;
  if (pageID >= 23 && pageID <= 37) return Extra::Visitor;
  if (pageID >= 20 && pageID <= 22) return Extra::Combo;
  return Extra::None;
}

std::string PopupAlbumNews::PictureOf(const AlbumBase& page) {
  static constexpr std::string_view kFolder = "Album/";
  return std::string(kFolder) + page.bgName;
}

// An ID of 0 means SetData has not chosen a page yet, so it matches no album. The result is null
// too when the player does not hold the page; callers must check.
Album* PopupAlbumNews::data() const {
  for (const auto& album : UserData::Instance().albumList)
    if (album->ID == pageID_ && pageID_ != 0) return album.get();
  return nullptr;
}

void PopupAlbumNews::Awake() {
  // The callbacks hold a weak reference, so one that fires after the popup is destroyed does
  // nothing.
  rk::Weak<PopupAlbumNews> self(this);
  btn_close->AddOnClick([self] {
    if (PopupAlbumNews* p = self.Get()) p->OnCloseButton();
  });
  for (rk::Button* share : {btn_share.Get(), btn_share2.Get()})
    share->AddOnClick([self] {
      if (PopupAlbumNews* p = self.Get()) p->OnShareButton();
    });
  animEvent->CallString = [self](const std::string& name) {
    if (PopupAlbumNews* p = self.Get()) p->OnAnimationString(name);
  };
}

void PopupAlbumNews::SetData(const AlbumBase& page, bool event) {
  isEvent = event;
  isLock = event;
  closing_ = false;
  rk::GameObject& paper = anim->GetGameObject();
  // The popup is reused, so the paper returns to a neutral pose whatever an earlier clip left
  // behind.
  paper.SetLocalPosition({0.f, 0.f, 0.f});
  paper.SetLocalScale({1.f, 1.f, 1.f});
  paper.SetLocalEulerAngles({0.f, 0.f, 0.f});

  // Must be set before SetEnableButton, which finds the album through this ID.
  pageID_ = page.ID;
  baseData = &page;
  Defines::PlaySFX("AlbumNewsPaper");
  SetEnableButton(true);

  anim->Stop();
  if (event) {
    anim->Play(kClipNew);
    Defines::PlaySFX("AlbumNew");
    Freeze(true);
  } else {
    anim->Play(kClipOpen);
  }
  anim->Sample();

  lb_no->SetText(Format("No. {0}", page.index));
  tex_image->SetSpriteName(PictureOf(page));
  tex_image->MakePixelPerfect();

  // All three extras are hidden first, so that nothing from the page shown before remains; the
  // switch turns on at most one.
  spr_build->GetGameObject().SetActive(false);
  space->SetActive(false);
  combo->SetActive(false);
  switch (ExtraOf(page.ID)) {
    case Extra::Building:
      spr_build->GetGameObject().SetActive(true);
      spr_build->SetSpriteName(page.detailName);
      spr_build->MakePixelPerfect();
      break;
    case Extra::Visitor:
      space->SetActive(true);
      spr_ally->SetSpriteName(page.detailName);
      spr_ally->MakePixelPerfect();
      spr_ally->GetGameObject().SetLocalScale({kVisitorScale, kVisitorScale, 1.f});
      break;
    case Extra::Combo:
      combo->SetActive(true);
      comboValue->SetText(page.detailName);
      break;
    case Extra::None:
      break;
  }

  Defines::LocalizeLabel(lb_news_detail.Get(), page.titleKey);
  wall->SetActive(true);
  Defines::LocalizeLabel(lb_share.Get(), rk::EnumName(Defines::CSV::Game_Album_News_Android));
}

void PopupAlbumNews::Freeze(bool on) {
  // A repeated call must change nothing: a second freeze would read the EVENT status set by the
  // first and forget that it has to be undone.
  if (on == frozen_) return;
  frozen_ = on;
  EventManager::Broadcast(TargetControllerKeys::EVENT::BELT_MOVE, !on);
  using STATUS = EventControllerKeys::STATUS;
  if (on) {
    // An event already on the stage keeps its status: it ends it itself when it goes, and the
    // scheduler must not place another beside it once the paper is away.
    heldEvents_ = EventControllerKeys::status == STATUS::NORMAL;
    EventControllerKeys::status = STATUS::EVENT;
    // Lifting the freeze does not touch game time; Close and OnDisable set it back to 1.
    Defines::gameTime = 0.f;
  } else if (std::exchange(heldEvents_, false)) {
    EventControllerKeys::status = STATUS::NORMAL;
  }
}

// An unrewarded page offers btn_share, a rewarded one btn_share2, and goShare takes their place
// while the buttons are off. Without a held page the buttons stay as they were.
void PopupAlbumNews::SetEnableButton(bool enable) {
  const Album* page = data();
  if (page == nullptr) return;
  btn_share->GetGameObject().SetActive(enable && !page->isReward);
  btn_share2->GetGameObject().SetActive(enable && page->isReward);
  btn_close->GetGameObject().SetActive(enable);
  goShare->SetActive(!enable);
}

void PopupAlbumNews::OnCloseButton() {
  // A second tap during the fly-in would otherwise start the closing again.
  if (closing_) return;
  closing_ = true;
  SetEnableButton(false);
  isLock = false;
  wall->SetActive(false);
  Touch(false);
  Defines::PlaySFX("AlbumNewsPaper");
  if (!isEvent) {
    Touch(true);
    ClosePopup();
    return;
  }
  // The game moves again as the paper flies; game time comes back when the popup has closed.
  Freeze(false);
  if (anim->HasClip(kClipFlyIn)) {
    anim->Stop();
    anim->Play(kClipFlyIn);
  } else {
    // Without the clip no animation event would arrive, so the closing is finished directly.
    FinishFlyIn();
  }
}

void PopupAlbumNews::OnAnimationString(const std::string& name) {
  // The name alone is not enough: the event counts only while a just collected page is closing.
  if (name == "FinishAnim" && closing_ && isEvent) FinishFlyIn();
}

void PopupAlbumNews::FinishFlyIn() {
  Touch(true);
  EventManager::Broadcast(EVENT::ALBUM_IN);
  // The third page is the first to ask: 3 > 2 holds, 2 > 2 does not.
  if (UserData::Instance().albumList.size() > kPagesForReview)
    EventManager::Broadcast(GameManagerKeys::EVENT::REVIEW);
  ClosePopup();
}

void PopupAlbumNews::OnShareButton() {
  if (data() == nullptr) return;
  // The buttons stay off until OnShareResult brings them back or closes the popup.
  SetEnableButton(false);
  LarkCommon* common = LarkCommon::Instance();
  if (common == nullptr) {
    OnShareResult(false);
    return;
  }
  Defines::PlaySFX("Click");
  // The paper's rectangle on screen, in pixels from the bottom-left.
  const rk::Camera& camera = GetEngine().MainCamera();
  const glm::vec3 a = camera.WorldToScreen(p1->Position());
  const glm::vec3 b = camera.WorldToScreen(p2->Position());
  // Taking the minimum and the absolute difference makes the order of the markers irrelevant. With
  // p1 at (100, 900) and p2 at (500, 300), the rectangle starts at (100, 300) and is 400 wide and
  // 600 high.
  const float x = std::min(a.x, b.x);
  const float y = std::min(a.y, b.y);
  const float width = std::abs(b.x - a.x);
  const float height = std::abs(a.y - b.y);
  rk::Weak<PopupAlbumNews> self(this);
  auto result = [self](bool shared) {
    if (PopupAlbumNews* p = self.Get()) p->OnShareResult(shared);
  };
  common->CheckFaceBook([&](bool installed) {
    if (installed) {
      common->PostFacebook(x, y, width, height, result);
      return;
    }
    // Without the app the picture goes to the device's own share sheet.
    const std::string text = baseData ? Defines::GetLocalization(baseData->titleKey) : std::string{};
    common->ShareScreen(
        {static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)}, text,
        result);
  });
}

// A failure gives the buttons back and shows a notice, so the player can try again. A success pays
// only while isReward is still false, so sharing the same page again brings no rubies.
void PopupAlbumNews::OnShareResult(bool shared) {
  if (!shared) {
    SetEnableButton(true);
    Defines::Popup(NoticeType::Confirm, Defines::GetLocalization(Defines::CSV::Game_Facebook_PostFail));
    return;
  }
  if (Album* page = data(); page != nullptr && !page->isReward) {
    // Marked before the rubies are booked, so the save that books them carries the mark too.
    page->isReward = true;
    EventManager::Broadcast(GameRubyKeys::EVENT::ADD, kShareReward);
    UserData::Instance().Save(true);
  }
  // A just collected page flies into the album after a successful share. A reopened one stays, and
  // its buttons now show btn_share2, because isReward is set.
  if (isEvent)
    OnCloseButton();
  else
    SetEnableButton(true);
}

void PopupAlbumNews::Close() {
  anim->Stop();
  anim->Rewind();
  // Has no effect if the close button has already lifted the freeze; game time still needs the
  // next line.
  Freeze(false);
  Defines::gameTime = 1.f;
  closing_ = false;
  APopup::Close();
}

void PopupAlbumNews::OnDisable() {
  // However the popup leaves the screen, the game does not stay frozen.
  if (frozen_ || Defines::gameTime == 0.f) {
    Freeze(false);
    Defines::gameTime = 1.f;
  }
  // Undoes the Touch(false) of OnCloseButton if the popup goes before FinishFlyIn has run.
  Touch(true);
}

}  // namespace rusket
