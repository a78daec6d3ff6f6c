#pragma once
// Where Defines::Popup sends a message: the scene manager registers itself as the board while it
// lives, so the shared code below the presentation framework can ask for a notice without it.

#include <memory>
#include <string>

#include "core/NoticeInfo.h"
#include "engine/Object.h"

namespace rusket {

class NoticeBoard {
 public:
  virtual ~NoticeBoard() = default;
  /// Shows `msg` in the layout of `type` and returns its record, on which the caller sets the
  /// callbacks.
  virtual std::shared_ptr<NoticeInfo> OpenNotice(NoticeType type, std::string msg) = 0;

  /// The board while its owner lives; otherwise null.
  static NoticeBoard* Current();
  /// Makes `board` the current one for as long as `owner` lives.
  static void Register(NoticeBoard& board, rk::Object& owner);

 private:
  static inline NoticeBoard* board_ = nullptr;
  static inline rk::Weak<rk::Object> owner_;
};

}  // namespace rusket
