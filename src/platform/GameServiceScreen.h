#pragma once
// The local game service's screens: a popup with a title, one row per entry (an icon, its name
// and a value; reached entries stand out) and a close button, over everything but the message
// popup. Closing destroys it; opening another replaces it; the back key closes it too.
// Script path: //GameServiceScreen/btn_close.

#include <string>
#include <vector>

namespace rk {
class Engine;
class GameObject;
}  // namespace rk

namespace rusket {

class GameServiceScreen {
 public:
  static constexpr const char* kName = "GameServiceScreen";
  struct Row {
    std::string titleKey;
    std::string value;     // a text key, or literal text
    bool reached = false;  // unlocked, or a score is kept
    std::string icon;      // a sprite name; empty: none
  };
  static rk::GameObject& Open(rk::Engine& engine, const std::string& titleKey, const std::vector<Row>& rows);
};

}  // namespace rusket
