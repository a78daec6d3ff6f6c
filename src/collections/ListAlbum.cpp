/*
 * Fills one album row from a catalogue page and the player's copy of it, and asks for the news
 * view when it is tapped. SetData first resets the optional parts and then turns on what the page
 * needs, so a row can be filled again for another page without leftovers.
 */
#include "collections/ListAlbum.h"

#include "collections/PopupAlbumNews.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "data/AlbumBase.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "keys/GameManagerKeys.h"
#include "state/OwnedItems.h"

namespace rusket {

void ListAlbum::Awake() {
  rk::Weak<ListAlbum> self(this);
  btn_Detail->AddOnClick([self] {
    if (const ListAlbum* row = self.Get()) row->OnDetail();
  });
}

void ListAlbum::SetData(const AlbumBase& base, const Album* page) {
  baseData = &base;
  data = page;
  lb_no->SetText(Format("No. {0}", base.index));
  // A null page and one that is not complete both count as not held: the row then shows just its
  // number and the cover.
  const bool held = page != nullptr && page->isComplete;
  goMissing->SetActive(!held);
  tex_bg->GetGameObject().SetActive(held);
  spr_build->GetGameObject().SetActive(false);
  combo->SetActive(false);
  space->SetActive(false);
  if (!held) return;

  tex_bg->SetSpriteName(PopupAlbumNews::PictureOf(base));
  tex_bg->MakePixelPerfect();
  // The picture takes its own size first and is then halved: 400 wide is shown 200 wide.
  tex_bg->GetGameObject().SetLocalScale({kPictureScale, kPictureScale, 1.f});
  switch (PopupAlbumNews::ExtraOf(base.ID)) {
    case PopupAlbumNews::Extra::Building:
      spr_build->GetGameObject().SetActive(true);
      spr_build->SetSpriteName(base.detailName);
      spr_build->MakePixelPerfect();
      spr_build->GetGameObject().SetLocalScale({kPictureScale, kPictureScale, 1.f});
      break;
    case PopupAlbumNews::Extra::Visitor:
      space->SetActive(true);
      spr_ally->SetSpriteName(base.detailName);
      spr_ally->MakePixelPerfect();
      spr_ally->GetGameObject().SetLocalScale({kVisitorScale, kVisitorScale, 1.f});
      break;
    // A combo page carries its value as text in detailName, which the other two kinds use as a
    // sprite name.
    case PopupAlbumNews::Extra::Combo:
      combo->SetActive(true);
      comboValue->SetText(base.detailName);
      break;
    case PopupAlbumNews::Extra::None:
      break;
  }
}

void ListAlbum::OnDetail() const {
  if (data == nullptr || baseData == nullptr) return;
  EventManager::Broadcast(GameManagerKeys::EVENT::ALBUM_NEWS_OPEN, baseData->kind, false);
}

}  // namespace rusket
