/*
 * Keeps the open popups in order and ties the back-key flag and the music volume to whether any
 * remain. A popup's own Open and Close may destroy popups or call back into the list, so entries
 * are weak and dead ones are dropped before acting. Both Close forms remove the entry before
 * running the popup's Close.
 */
#include "ui/PopupList.h"

#include <algorithm>

#include "core/Defines.h"
#include "engine/Engine.h"
#include "state/UserData.h"
#include "ui/APopup.h"

namespace rusket {

PopupList::PopupList() {
  musicVolume_ = [](float volume) {
    if (rk::Engine::HasCurrent()) UserData::Instance().SetVolumeMusic(volume);
  };
}

void PopupList::DropDead() {
  // A destroyed popup cannot be closed any more: it just leaves the list.
  std::erase_if(list_, [](const rk::Weak<APopup>& p) { return !p; });
}

void PopupList::Open(APopup& popup) {
  DropDead();
  Defines::PlaySFX("Click");
  // Taken before Open runs, because Open may destroy the popup; the handle can still be asked
  // afterwards, and a dead popup is neither listed nor closes the others.
  const rk::LifeRef life = popup.Life();
  popup.list_ = this;
  popup.Open();
  Defines::backspacePopup = true;
  if (musicVolume_) musicVolume_(kMusicVolumeWithPopups);
  if (!life->alive) return;
  if (!popup.isOverlap) {
    // A copy: a Close may open or close popups.
    const std::vector<rk::Weak<APopup>> open = list_;
    for (const rk::Weak<APopup>& p : open)
      if (APopup* other = p.Get(); other && !other->isOverlap && !other->isLock) other->Close();
  }
  list_.emplace_back(&popup);
}

bool PopupList::Close() {
  DropDead();
  if (list_.empty()) return false;
  APopup* top = list_.back().Get();
  if (top->isLock) return false;
  list_.pop_back();
  top->Close();
  DropDead();
  // Tested after the popup's Close, which may itself have opened another one; that one is then
  // listed and keeps the flag and the lowered volume.
  if (list_.empty()) {
    Defines::backspacePopup = false;
    if (musicVolume_) musicVolume_(1.f);
  }
  return true;
}

bool PopupList::Close(APopup& popup) {
  DropDead();
  const auto it = std::find_if(list_.begin(), list_.end(),
                               [&popup](const rk::Weak<APopup>& p) { return p.Get() == &popup; });
  if (it == list_.end() || popup.isLock) return false;
  // The last entry goes through Close(), where the flag and the volume are reset.
  if (std::next(it) == list_.end()) return Close();
  list_.erase(it);
  popup.Close();
  return true;
}

void PopupList::Clear() { list_.clear(); }

bool PopupList::Empty() const {
  return std::none_of(list_.begin(), list_.end(), [](const rk::Weak<APopup>& p) { return bool(p); });
}

std::size_t PopupList::Count() const {
  return static_cast<std::size_t>(
      std::count_if(list_.begin(), list_.end(), [](const rk::Weak<APopup>& p) { return bool(p); }));
}

APopup* PopupList::Top() const {
  for (auto it = list_.rbegin(); it != list_.rend(); ++it)
    if (APopup* p = it->Get()) return p;
  return nullptr;
}

}  // namespace rusket
