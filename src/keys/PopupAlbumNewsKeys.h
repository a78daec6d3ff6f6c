#pragma once
// The album news popup's bus keys. PopupAlbumNews derives from it.
//   ALBUM_IN (): a new page went into the album.

#include "engine/Enum.h"

namespace rusket {

struct PopupAlbumNewsKeys {
  RK_ENUM(EVENT, ALBUM_IN)
};

}  // namespace rusket
