#pragma once
// The album's two popups, built hidden under the scene's popup root; open them through the
// game's popup list. Paths: //PopupAlbumNews/paper/btn_close, //PopupAlbumNews/paper/btn_share,
// //PopupAlbum/btn_close, album rows //PopupAlbum/scroll/content/item_index_N/btn_Detail.

namespace rk {
class GameObject;
}

namespace rusket {

class PopupAlbum;
class PopupAlbumNews;

/// The newspaper of one page; `depth` and `depth + 1` are its panels.
PopupAlbumNews& BuildPopupAlbumNews(rk::GameObject& parent, int depth);
/// The album list; `depth` and `depth + 1` are its panels.
PopupAlbum& BuildPopupAlbum(rk::GameObject& parent, int depth);

}  // namespace rusket
