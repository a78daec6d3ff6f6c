/*
 * Runs the message box over a queue of shared records. Open appends a record, and Show takes the
 * front one, fills the single label and picks the buttons. A click or the back key ends in Choose,
 * which runs the callback and then Close; Close either shows the next record or hides the object.
 * While a callback runs isActive_ stays true unless the callback calls Close, so a notice opened
 * there waits its turn instead of replacing the one on screen.
 */
#include "ui/NoticePopup.h"

#include "core/Defines.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"
#include "ui/Layers.h"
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
  // Show never reads the callbacks and Choose reads them only at the answer, so the caller can
  // still set them on a notice that is already up.
  return info;
}

// Needs a non-empty queue, since front() on an empty vector is undefined: Open pushes first and
// Close checks before calling.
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
      // The label is reused between notices, so white also clears the dark tint a keyed notice may
      // have left and lets the markup colour show unchanged.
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
  // Close can reset or replace noticeInfo during the callback, so this copy keeps the answered
  // record alive and identifies it afterwards. With A answered and B queued, a callback that calls
  // Close brings up B; noticeInfo then differs from A, and B stays open.
  const std::shared_ptr<NoticeInfo> answered = noticeInfo;
  const auto callback = answer == Answer::Yes ? answered->YesFunction : answered->NoFunction;
  // Taken before the callback, which may destroy this popup; the alive test has to come first in
  // the condition below because the rest reads members.
  const rk::LifeRef life = Life();
  if (callback) callback();
  // The callback may have closed this notice itself: then the next one is already up.
  if (life->alive && isActive_ && noticeInfo == answered) Close();
}

void NoticePopup::Update() {
  if (!isActive_ || LoadingUI::isActive) return;
  // Asked last, so a closed box or a running loading indicator returns without taking the back
  // key.
  if (!rk::UISystem::Of(GetEngine()).TakeBack()) return;
  Choose(type_ == TYPE::YesOrNo ? Answer::No : Answer::Yes);
}

namespace {

rk::Button& MakeButton(rk::GameObject& parent, const char* name, glm::vec2 at, const char* sprite,
                       Defines::CSV key) {
  rk::GameObject& o = parent.AddChild(name);
  o.SetLocalPosition({at.x, at.y, 0.f});
  rk::Sprite& bg = o.AddComponent<rk::Sprite>();
  bg.SetSpriteName(sprite);
  bg.SetSize({220.f, 86.f});
  bg.SetDepth(2);
  rk::Label& text = o.AddChild("lb_text").AddComponent<rk::Label>();
  text.SetFontSize(30.f);
  text.SetDepth(3);
  text.SetAlignment(rk::Label::Alignment::Center);
  Defines::LocalizeLabel(&text, Defines::CSVFormat(key));
  return o.AddComponent<rk::Button>();
}

}  // namespace

NoticePopup& NoticePopup::Create(rk::GameObject& parent) {
  rk::GameObject& root = parent.AddChild("NoticePopup");
  root.AddComponent<rk::Panel>().SetDepth(layers::kNotice);
  rk::GameObject& wall = root.AddChild("wall");
  rk::Sprite& dim = wall.AddComponent<rk::Sprite>();
  dim.SetSize({rk::Camera::kDesignWidth, rk::Camera::kDesignHeight});
  dim.SetColor({0.f, 0.f, 0.f, 0.6f});
  wall.AddComponent<rk::Collider>();  // swallows every touch under the box
  rk::Sprite& box = root.AddChild("spr_box").AddComponent<rk::Sprite>();
  box.SetSpriteName("popup_notice_bg");
  box.SetSize({580.f, 400.f});
  box.SetDepth(1);
  rk::GameObject& textObject = root.AddChild("lb_text");
  textObject.SetLocalPosition({0.f, 50.f, 0.f});
  rk::Label& text = textObject.AddComponent<rk::Label>();
  text.SetFontSize(30.f);
  text.SetDepth(2);
  text.SetOverflow(rk::Label::Overflow::Shrink);
  text.SetSize({500.f, 220.f});
  text.SetAlignment(rk::Label::Alignment::Center);
  NoticePopup& popup = root.AddComponent<NoticePopup>();
  // Yes and No stand 260 apart and are 220 wide, which leaves a gap of 40. OK sits in the middle
  // and overlaps both, which works because Show never enables it together with them.
  popup.SetParts(&MakeButton(root, "buttonYes", {-130.f, -120.f}, "btn_yes", Defines::CSV::Base_YES),
                 &MakeButton(root, "buttonNo", {130.f, -120.f}, "btn_no", Defines::CSV::Base_NO),
                 &MakeButton(root, "buttonOk", {0.f, -120.f}, "btn_ok", Defines::CSV::Base_OK), &text);
  root.SetActive(false);
  return popup;
}

}  // namespace rusket
