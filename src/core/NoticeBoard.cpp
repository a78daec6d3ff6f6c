#include "core/NoticeBoard.h"

#include "core/Defines.h"

namespace rusket {

NoticeBoard* NoticeBoard::Current() { return owner_ ? board_ : nullptr; }

void NoticeBoard::Register(NoticeBoard& board, rk::Object& owner) {
  board_ = &board;
  owner_ = &owner;
}

std::shared_ptr<NoticeInfo> Defines::Popup(NoticeType type, std::string msg) {
  if (NoticeBoard* board = NoticeBoard::Current()) return board->OpenNotice(type, std::move(msg));
  // Nobody to ask: the caller still gets a record to fill, which simply never shows.
  auto info = std::make_shared<NoticeInfo>();
  info->type = type;
  info->msg = std::move(msg);
  return info;
}

bool Defines::HaveManager() { return NoticeBoard::Current() != nullptr; }

}  // namespace rusket
