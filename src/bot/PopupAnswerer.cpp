#include "bot/PopupAnswerer.h"

#include <string>
#include <vector>

#include "bot/Reach.h"
#include "bot/Screen.h"

namespace rusket::bot {

void PopupAnswerer::AnswerNotice(double now) {
  const char* answer = now < confirmUntil_ && screen_.Pressable("//NoticePopup/buttonYes")
                           ? "//NoticePopup/buttonYes"
                       : screen_.Pressable("//NoticePopup/buttonOk") ? "//NoticePopup/buttonOk"
                                                                     : "//NoticePopup/buttonNo";
  confirmUntil_ = 0.0;
  if (screen_.Pressable(answer)) reach_.Click(answer, now);
  reach_.HoldUntil(now + 1.0);
}

void PopupAnswerer::Close(double now) {
  // A player reads it first: the hand comes a little later than to a button it was looking for.
  const std::vector<std::string> popups = screen_.OpenPopups();
  const std::string close = screen_.FindButton("//" + popups.back(), "btn_close");
  if (!close.empty())
    reach_.Click(close, now, 0.5);
  else
    reach_.Back(now, 0.5);
  reach_.HoldUntil(now + 1.0);
}

}  // namespace rusket::bot
