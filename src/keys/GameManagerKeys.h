#pragma once
// The game scene controller's bus keys and class-wide flags, for the features that raise or
// read them without bringing the controller with them. GameManager derives from it.

#include <cstddef>

#include "engine/Enum.h"
#include "keys/EventControllerKeys.h"
#include "keys/FeverControllerKeys.h"
#include "keys/FieldControllerKeys.h"

namespace rusket {

struct GameManagerKeys {
  RK_ENUM(STATUS, NORMAL, BATTLE, STOP)
  RK_ENUM(MENU_LIST, NONE, STAGE, MYHOME, BATTLE)
  RK_ENUM(EVENT, POPUP_OPEN, POPUP_CLOSE, WALL, MENU, RESET, REBIRTH, MUSIC_PLAY, BUILD_GET, BOSS,
          ALBUM_NEWS_OPEN, ALBUM_NEW_GET, GAME_START, RECOMING_TIME, REVIEW)
  RK_ENUM(POPUP_LIST, VIDEO, OPTION, REBIRTH_REWARD, REBIRTH_NOTICE, LOTTO, BUILD_GET, LANGUAGE, CLOUD_SAVE,
          BOSS, ACHIEVEMENT, ALBUM_NEWS, ALBUM, INTRO, STATISTICS)
  /// Background music (MUSIC_PLAY carries one); the field numbers 1 to 6 double as their
  /// field's music.
  RK_ENUM(SOUND_KIND, NONE, MAP1, MAP2, MAP3, MAP4, MAP5, MAP6, FEVER, MYHOME, BATTLE)

  static constexpr std::size_t kPopupCount = 14;

  /// BATTLE during a boss battle, STOP while a rebirth runs. Class-wide: survives scene loads.
  static inline STATUS status = STATUS::NORMAL;
  /// The menu of the game scene that is shown.
  static inline MENU_LIST MENU = MENU_LIST::NONE;

  /// True when no battle, rebirth, fever, random event or field change is under way.
  static bool CheckReady() {
    // The menu takes no part: the home map does not stop the clocks.
    return status == STATUS::NORMAL && FeverControllerKeys::status == FeverControllerKeys::STATUS::NORMAL &&
           EventControllerKeys::status == EventControllerKeys::STATUS::NORMAL &&
           FieldControllerKeys::status == FieldControllerKeys::STATUS::NORMAL;
  }
};

}  // namespace rusket
