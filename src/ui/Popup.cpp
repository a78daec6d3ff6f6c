// Defines' shortcuts to the scene manager's message popup.

#include "core/Defines.h"
#include "ui/Lark_Scene.h"
#include "ui/NoticeInfo.h"
#include "ui/NoticePopup.h"

namespace rusket {

std::shared_ptr<NoticeInfo> Defines::Popup(NoticeType type, std::string msg) {
  Lark_Scene* manager = Lark_Scene::Instance();
  NoticePopup* popup = manager ? manager->noticePopup.Get() : nullptr;
  if (!popup) {
    // Nobody to ask: the caller still gets a record to fill, which simply never shows.
    auto info = std::make_shared<NoticeInfo>();
    info->type = type;
    info->msg = std::move(msg);
    return info;
  }
  return popup->Open(type, std::move(msg));
}

bool Defines::HaveManager() { return Lark_Scene::Instance() != nullptr; }

}  // namespace rusket
