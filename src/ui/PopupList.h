#pragma once
// The list of open popups of a scene, oldest first (the game scene controller owns one).
//
// Open(p): plays "Click", runs p's Open, sets Defines::backspacePopup and halves the music. Unless
//   p is overlap, every listed popup that is neither overlap nor locked is closed (its Close
//   runs) but stays listed. Then p is appended (a popup may be listed twice).
// Close() (a close request or the back key): acts on the last popup: unless it is locked, its
//   Close runs and it leaves the list. Once the list is empty, backspacePopup is cleared and the
//   music is back at full volume. A popup hidden by a later one's opening is not shown again; it
//   leaves the list when a close request reaches it.

#include <functional>
#include <vector>

#include "engine/Object.h"

namespace rusket {

class APopup;

class PopupList : public rk::Object {
 public:
  static constexpr float kMusicVolumeWithPopups = 0.5f;

  PopupList();

  void Open(APopup& popup);
  /// Returns whether a popup was closed (false: empty list or a locked popup on top).
  bool Close();
  /// Closes `popup` wherever it sits in the list (a popup closing itself under a newer one must
  /// not close that one instead); false when it is not listed or is locked.
  bool Close(APopup& popup);
  /// Forgets every popup without closing any (a scene starting over).
  void Clear();

  bool Empty() const;
  std::size_t Count() const;
  APopup* Top() const;
  const std::vector<rk::Weak<APopup>>& Popups() const { return list_; }

  /// Where the music volume goes (the player record's setter unless told otherwise).
  void SetMusicVolumeHandler(std::function<void(float)> handler) { musicVolume_ = std::move(handler); }

 private:
  void DropDead();
  std::vector<rk::Weak<APopup>> list_;
  std::function<void(float)> musicVolume_;
};

}  // namespace rusket
