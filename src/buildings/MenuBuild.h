#pragma once
// The home menu: the player's home name on the home map, edited in place. The name is shown and
// stored as plain text (markup characters in it stay characters), cut to kMaxName characters;
// an empty name shows the localised default. Two names are developer commands: "run purge"
// asks before resetting the game, "run front" goes back to the title.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Required.h"

namespace rk {
class Label;
class TextInput;
}  // namespace rk

namespace rusket {

class MenuBuild : public rk::Component {
 public:
  static constexpr std::size_t kMaxName = 20;

  rk::Required<rk::Label> lb_homeName{*this, "lb_homeName"};
  rk::Required<rk::TextInput> input{*this, "input"};

  /// The name as it is kept: control characters dropped, spaces trimmed, at most kMaxName
  /// characters (whole UTF-8 sequences).
  static std::string CleanName(std::string_view typed);

  /// Binds the input, which its builder wires before it wakes.
  void Awake() override;
  void OnEnable() override;

  void OnSubmit(const std::string& typed);
  void CheckHomeName();
  void CheckCommand(const std::string& command);
  void Refresh() {}
};

}  // namespace rusket
