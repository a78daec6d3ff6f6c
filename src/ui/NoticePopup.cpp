/*
 * Moves each notice from the waiting queue into noticeInfo while it is on screen. Open and Close
 * both lead to Show; clicks and the back key both lead to Choose, which ends in Close unless the
 * callback has already moved on.
 */
#include "ui/NoticePopup.h"

#include "core/Defines.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "ui/LoadingUI.h"

namespace rusket {

void NoticePopup::SetParts(rk::Button* yes, rk::Button* no, rk::Button* ok, rk::Label* text) {
  buttonYes = yes;
  buttonNo = no;
  buttonOk = ok;
  lb_text = text;
  if (yes) yes->AddOnClick([this] { Choose(Answer::Yes); });
  if (ok) ok->AddOnClick([this] { Choose(Answer::Yes); });
  if (no) no->AddOnClick([this] { Choose(Answer::No); });
}

std::shared_ptr<NoticeInfo> NoticePopup::Open(TYPE type, std::string msg) {
  auto info = std::make_shared<NoticeInfo>();
  info->type = type;
  info->msg = std::move(msg);
  queueList.push_back(info);
  if (!isActive_) Show();
  // The caller can still set callbacks on a notice already showing: Choose reads them only when
  // the answer comes.
  return info;
}

// The queue must not be empty: Open pushes first and Close checks.
void NoticePopup::Show() {
  isActive_ = true;
  noticeInfo = queueList.front();
  queueList.erase(queueList.begin());
  GetGameObject().SetActive(true);
  type_ = noticeInfo->type;
  if (rk::Label* label = lb_text.Get()) {
    glm::vec4 dark;
    rk::ParseHexColor(kTextHex, dark);
    if (Defines::HasLocalization(noticeInfo->msg)) {
      // Bound to the key, so it follows a language change; the base colour gives it the
      // notice colour that literal texts get from their markup.
      Defines::LocalizeLabel(label, noticeInfo->msg);
      label->SetColor(dark);
    } else {
      // Clears the dark base colour an earlier localised notice may have left on the label.
      label->SetColor(glm::vec4(1.f));
      label->SetText(Defines::HexToString(noticeInfo->msg, kTextHex));
    }
  }
  const bool yesNo = type_ == TYPE::YesOrNo;
  if (rk::Button* b = buttonYes.Get()) b->GetGameObject().SetActive(yesNo);
  if (rk::Button* b = buttonNo.Get()) b->GetGameObject().SetActive(yesNo);
  if (rk::Button* b = buttonOk.Get()) b->GetGameObject().SetActive(!yesNo);
}

void NoticePopup::Close() {
  isActive_ = false;
  if (!queueList.empty()) {
    Show();
    return;
  }
  noticeInfo.reset();
  GetGameObject().SetActive(false);
}

void NoticePopup::Choose(Answer answer) {
  if (!isActive_ || !noticeInfo) return;
  Defines::PlaySFX("Click");
  // Identifies the answered notice: with A shown and B queued, a callback that calls Close puts B
  // in noticeInfo, so B is not closed too.
  const std::shared_ptr<NoticeInfo> answered = noticeInfo;
  const auto callback = answer == Answer::Yes ? answered->YesFunction : answered->NoFunction;
  // Taken before the callback, which may destroy this popup; members are read afterwards only
  // while it lives.
  const rk::LifeRef life = Life();
  if (callback) callback();
  // The callback may have closed this notice itself: then the next one is already up.
  if (life->alive && isActive_ && noticeInfo == answered) Close();
}

void NoticePopup::Update() {
  if (!isActive_ || LoadingUI::isActive) return;
  if (!rk::UISystem::Of(GetEngine()).TakeBack()) return;
  Choose(type_ == TYPE::YesOrNo ? Answer::No : Answer::Yes);
}

}  // namespace rusket
