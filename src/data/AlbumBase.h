#pragma once
// One entry of the album catalogue.

#include <string>
#include <utility>
#include <vector>

#include "engine/Enum.h"

namespace rusket {

class AlbumBase {
 public:
  RK_ENUM(KIND, BOSS1 = 1, BOSS2, BOSS3, BOSS4, BOSS5, BUILD1, BUILD2, BUILD3, BUILD4, BUILD5, BUILD6, BUILD7,
          BUILD8, BUILD9, BUILD10, CAT5, RICH, THIEF, CAT10, COMBO100, COMBO500, COMBO1000, SPACE1, SPACE2,
          SPACE3, SPACE4, SPACE5, SPACE6, SPACE7, SPACE8, SPACE9, SPACE10, SPACE11, SPACE12, SPACE13, SPACE14,
          SPACE15, BUILD11, BUILD12, BUILD13, BUILD14, BUILD15, BUILD16, COSTUME10);

  AlbumBase(int ID, int index, std::string bgName, std::string detailName, std::string titleKey)
      : ID(ID),
        index(index),
        bgName(std::move(bgName)),
        detailName(std::move(detailName)),
        titleKey(std::move(titleKey)),
        kind(static_cast<KIND>(ID)) {}

  /// Every entry, by ID.
  static std::vector<AlbumBase> Catalogue();

  int ID;
  int index;               // display order
  std::string bgName;      // background sprite
  std::string detailName;  // sprite, or number text, shown on the page
  std::string titleKey;
  KIND kind;
};

}  // namespace rusket
