#pragma once
// The game's one message box, with a queue: Open shows a notice at once when none is on
// screen and queues it otherwise. YesOrNo shows Yes and No, Confirm shows OK. An answer plays
// "Click", runs the record's callback (Yes and OK: YesFunction, No: NoFunction), then closes,
// so a notice opened from a callback is shown right after. The back key answers No on YesOrNo
// and Yes on Confirm, except while the loading indicator is up.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/NoticeInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Required.h"

namespace rk {
class Button;
class GameObject;
class Label;
}  // namespace rk

namespace rusket {

class NoticePopup : public rk::Component {
 public:
  using TYPE = NoticeType;
  /// The colour of every notice's text.
  static constexpr std::string_view kTextHex = "362200";

  std::vector<std::shared_ptr<NoticeInfo>> queueList;
  std::shared_ptr<NoticeInfo> noticeInfo;
  rk::Required<rk::Button> buttonYes{*this, "buttonYes"};
  rk::Required<rk::Button> buttonNo{*this, "buttonNo"};
  rk::Required<rk::Button> buttonOk{*this, "buttonOk"};
  rk::Required<rk::Label> lb_text{*this, "lb_text"};

  TYPE type() const { return type_; }
  /// From a notice's showing until it closes with nothing queued.
  bool isActive() const { return isActive_; }

  /// Wires the parts and gives each button its click handler.
  void SetParts(rk::Button* yes, rk::Button* no, rk::Button* ok, rk::Label* text);
  std::shared_ptr<NoticeInfo> Open(TYPE type, std::string msg);
  /// A new notice with the record's type and message (its callbacks are not copied).
  std::shared_ptr<NoticeInfo> Open(const NoticeInfo& queue) { return Open(queue.type, queue.msg); }
  /// Dismisses the notice on screen without a callback; the next queued one shows.
  void Close();

  void Update() override;

 private:
  enum class Answer { Yes, No };
  void Show();
  void Choose(Answer answer);

  TYPE type_ = TYPE::YesOrNo;
  bool isActive_ = false;
};

}  // namespace rusket
