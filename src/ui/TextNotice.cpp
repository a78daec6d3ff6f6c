/*
 * Shows a one-line banner and hides it when its time runs out. The text setters differ in height,
 * duration and whether they pass a key or literal text, and they all end in ShowBanner. showTime
 * is the countdown: ShowBanner overwrites it, and Update drains it while the box is active.
 */
#include "ui/TextNotice.h"

#include "core/Defines.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"

namespace rusket {

void TextNotice::Start() {
  if (rk::GameObject* b = box.Get()) b->SetActive(false);
  EventManager::AddListener(EVENT::CUSTOM_TEXT, this, &TextNotice::SetText3);
}

void TextNotice::SetText(int buffKind) {
  if (buffKind < 2 || buffKind > 5) return;
  // Kind 3 gives the key "Detail_Buff3". The string is a temporary that lives until this call
  // returns, so nothing further down may keep the view.
  SetText2("Detail_Buff" + std::to_string(buffKind));
}

void TextNotice::SetText(std::string_view key) {
  ShowBanner(static_cast<float>(defaultPosY), kKeyTextSeconds, nullptr, key);
}

void TextNotice::SetText2(std::string_view detailKey) { SetText(detailKey); }

void TextNotice::SetText3(const std::string& text) {
  ShowBanner(kCustomTextPosY, kCustomTextSeconds, &text, {});
}

void TextNotice::ShowBanner(float posY, float seconds, const std::string* literal, std::string_view key) {
  rk::GameObject* b = box.Get();
  if (!b) return;
  glm::vec3 p = b->LocalPosition();
  p.y = posY;
  b->SetLocalPosition(p);
  // The animation slides a child, so the box's own height stays what was set here.
  rk::Animator* anim = b->GetComponentInChildren<rk::Animator>(true);
  if (anim) {
    anim->Stop();
    anim->Rewind();
    anim->Sample();
  }
  if (rk::Label* label = lb_text.Get()) {
    if (literal)
      label->SetText(*literal);
    else
      Defines::LocalizeLabel(label, key);
  }
  // Must come before SetActive, after which a banner already showing could not be told from a new
  // one.
  if (!b->ActiveSelf()) Defines::PlaySFX("Notice");
  b->SetActive(true);
  if (anim) {
    anim->Stop();
    anim->Play();
  }
  showTime = seconds;
}

void TextNotice::Update() {
  rk::GameObject* b = box.Get();
  if (!b || !b->ActiveSelf()) return;
  // Counts in scaled time, so a time scale of 0 holds the banner on screen.
  if (showTime > 0.f) showTime -= Defines::timeScale();
  if (showTime <= 0.f) b->SetActive(false);
}

}  // namespace rusket
