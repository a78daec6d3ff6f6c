#pragma once
// The game scene's controller. For now: the game-wide status flags and the readiness test that
// gates the background timers (allies, random events).

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class GameManager : public rk::Component {
 public:
  RK_ENUM(STATUS, NORMAL, BATTLE, STOP)
  RK_ENUM(MENU_LIST, NONE, STAGE, MYHOME, BATTLE)
  RK_ENUM(EVENT, POPUP_OPEN, POPUP_CLOSE, WALL, MENU, RESET, REBIRTH, MUSIC_PLAY, BUILD_GET, BOSS,
          ALBUM_NEWS_OPEN, ALBUM_NEW_GET, GAME_START, RECOMING_TIME, REVIEW)

  /// BATTLE during a boss battle, STOP while a rebirth runs. Class-wide: survives scene loads.
  static inline STATUS status = STATUS::NORMAL;
  /// The menu of the game scene that is shown.
  static inline MENU_LIST MENU = MENU_LIST::NONE;

  /// True when no battle, rebirth, fever, random event or field change is under way.
  static bool CheckReady();
};

}  // namespace rusket
