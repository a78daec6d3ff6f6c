/*
 * Lists the catalogue's pages by index and shows how many albums the player has completed. Each
 * time the popup is enabled, Refresh rebuilds pages_, and the row callback later reads it by index
 * to pair a page with the player's album.
 */
#include "collections/PopupAlbum.h"

#include <algorithm>

#include "collections/ListAlbum.h"
#include "core/Format.h"
#include "data/AlbumBase.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "state/UserData.h"
#include "ui/UIDraggablePanel2.h"

namespace rusket {

void PopupAlbum::Awake() {
  rk::Weak<PopupAlbum> self(this);
  btn_close->AddOnClick([self] {
    if (PopupAlbum* p = self.Get()) p->ClosePopup();
  });
}

void PopupAlbum::OnEnable() { Refresh(); }

void PopupAlbum::Refresh() {
  UserData& user = UserData::Instance();
  pages_.clear();
  for (const AlbumBase& page : user.albumBaseList) pages_.push_back(&page);
  std::stable_sort(pages_.begin(), pages_.end(),
                   [](const AlbumBase* a, const AlbumBase* b) { return a->index < b->index; });

  int held = 0;
  // Only complete albums count here, while a row below gets its album whether complete or not.
  for (const auto& album : user.albumList) held += album->isComplete ? 1 : 0;
  goBlank->SetActive(held == 0);
  lb_collect_count->SetText(
      Format("{0} / {1}", held, static_cast<int>(rk::EnumMembers<AlbumBase::KIND>().size())));

  scrollView->Init(static_cast<int>(pages_.size()), [this](UIListItem& item, int index) {
    rk::GameObject* target = item.Target.Get();
    ListAlbum* row = target ? target->GetComponent<ListAlbum>() : nullptr;
    if (row == nullptr || index < 0 || index >= static_cast<int>(pages_.size())) return;
    const AlbumBase& page = *pages_[static_cast<std::size_t>(index)];
    const Album* album = nullptr;
    // Matched by ID; album stays null when the player has no entry, and SetData receives that
    // null.
    for (const auto& a : UserData::Instance().albumList)
      if (a->ID == page.ID) album = a.get();
    row->SetData(page, album);
  });
}

}  // namespace rusket
