#pragma once
// The base of the game's full popups. isOverlap: opening it leaves the other popups shown, and
// it is not closed by another popup's opening. isLock: neither the close request nor the back
// key closes it while it is the last one open, and another popup's opening does not close it.
// The open-popup list (PopupList) applies these rules.

#include "engine/Component.h"
#include "engine/Object.h"

namespace rusket {

class PopupList;

class APopup : public rk::Component {
 public:
  bool isOverlap = false;
  bool isLock = false;
  /// Shown in the scene hierarchy.
  bool isActive() const;

  virtual void Open() { SetActive(true); }
  virtual void Close() { SetActive(false); }
  /// Asks the list that opened this popup to close it, even when a newer popup sits above it.
  virtual void ClosePopup();
  void SetActive(bool b);

 private:
  friend class PopupList;
  rk::Weak<PopupList> list_;
};

}  // namespace rusket
