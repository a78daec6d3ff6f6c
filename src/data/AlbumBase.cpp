/*
 * Builds the fixed album list in ascending ID order, 1 to 44, without reading a table. The ID
 * becomes the KIND by a plain cast and also ends the title key, so the numbering here must match
 * that enumeration. The index is a separate display order: ID 6 has index 300, but ID 16 has 101.
 */
#include "data/AlbumBase.h"

#include <cstdio>

namespace rusket {

namespace {

// Pads n with leading zeros to width digits: prefix "img_building" with 7 gives "img_building007",
// and width 2 turns "album_boss" with 1 into "album_boss01".
std::string Numbered(const char* prefix, int n, int width = 3) {
  char text[48];
  std::snprintf(text, sizeof text, "%s%0*d", prefix, width, n);
  return text;
}

}  // namespace

std::vector<AlbumBase> AlbumBase::Catalogue() {
  std::vector<AlbumBase> list;
  const auto album = [&list](int id, int index, std::string bg, std::string detail) {
    list.emplace_back(id, index, std::move(bg), std::move(detail), "AlbumNews_Title" + std::to_string(id));
  };
  for (int i = 0; i < 5; ++i) album(1 + i, i, Numbered("album_boss", i + 1, 2), "");
  for (int i = 0; i < 10; ++i) album(6 + i, 300 + i, "album_building", Numbered("img_building", i + 1));
  album(16, 101, "album_cat5", "");
  album(17, 102, "album_rich", "");
  album(18, 103, "album_thief", "");
  album(19, 104, "album_cat10", "");
  album(20, 105, "album_combo", "100");
  album(21, 106, "album_combo", "500");
  album(22, 107, "album_combo", "1000");
  for (int i = 0; i < 10; ++i) album(23 + i, 201 + i, "album_spaceship", Numbered("character_staff_", i + 1));
  for (int i = 0; i < 5; ++i) album(33 + i, 211 + i, "album_spaceship", Numbered("character_boss_", i + 1));
  album(38, 310, "album_buildingsky", "img_building011");
  for (int i = 0; i < 5; ++i) album(39 + i, 311 + i, "album_building", Numbered("img_building", 12 + i));
  album(44, 410, "album_king", "");
  return list;
}

}  // namespace rusket
