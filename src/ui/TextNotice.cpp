/*
 * Shows one banner at a time. The SetText variants and the CUSTOM_TEXT event all end in
 * ShowBanner, which sets height, text and time and restarts the slide; Update then counts the time
 * down and hides the box. The component sits on the root and only the box is switched off, so
 * Update and the listener outlive a hidden banner.
 */
#include "ui/TextNotice.h"

#include "core/Defines.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "ui/Layers.h"

namespace rusket {

void TextNotice::Start() {
  if (rk::GameObject* b = box.Get()) b->SetActive(false);
  EventManager::AddListener(EVENT::CUSTOM_TEXT, this, &TextNotice::SetText3);
}

void TextNotice::SetText(int buffKind) {
  // Only kinds 2 to 5 have a banner: 3 gives the key "Detail_Buff3", while 1 or 6 returns here.
  if (buffKind < 2 || buffKind > 5) return;
  SetText2("Detail_Buff" + std::to_string(buffKind));
}

void TextNotice::SetText(std::string_view key) {
  ShowBanner(static_cast<float>(defaultPosY), kKeyTextSeconds, nullptr, key);
}

void TextNotice::SetText2(std::string_view detailKey) { SetText(detailKey); }

void TextNotice::SetText3(const std::string& text) {
  ShowBanner(kCustomTextPosY, kCustomTextSeconds, &text, {});
}

// A non-null literal is shown as it is and key is ignored; otherwise key is localized.
void TextNotice::ShowBanner(float posY, float seconds, const std::string* literal, std::string_view key) {
  rk::GameObject* b = box.Get();
  if (!b) return;
  glm::vec3 p = b->LocalPosition();
  p.y = posY;
  b->SetLocalPosition(p);
  // The animation slides a child, so the box's own height stays what was set here.
  rk::Animator* anim = b->GetComponentInChildren<rk::Animator>(true);
  if (anim) {
    // Puts the slide back to its first pose before the box appears, so no frame shows where the
    // last run stopped.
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
  // Must be tested before SetActive(true), since a box already showing means a restart without
  // sound.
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
  if (showTime > 0.f) showTime -= Defines::timeScale();
  if (showTime <= 0.f) b->SetActive(false);
}

TextNotice& TextNotice::Create(rk::GameObject& parent) {
  rk::GameObject& root = parent.AddChild("TextNotice");
  root.AddComponent<rk::Panel>().SetDepth(layers::kPopup - 1);  // over the game, under popups
  rk::GameObject& boxObject = root.AddChild("box");
  rk::GameObject& slide = boxObject.AddChild("slide");
  rk::Sprite& bg = slide.AddComponent<rk::Sprite>();
  bg.SetSpriteName("text_notice_bg");
  bg.SetSize({660.f, 76.f});
  rk::Animator& anim = slide.AddComponent<rk::Animator>();
  anim.AddClip("TextNotice");
  // ShowBanner starts the clip itself, after rewinding it.
  anim.playAutomatically = false;
  rk::GameObject& textObject = slide.AddChild("lb_text");
  rk::Label& text = textObject.AddComponent<rk::Label>();
  text.SetFontSize(28.f);
  text.SetDepth(1);
  text.SetOverflow(rk::Label::Overflow::Shrink);
  text.SetSize({620.f, 60.f});
  text.SetAlignment(rk::Label::Alignment::Center);
  TextNotice& notice = root.AddComponent<TextNotice>();
  notice.box = &boxObject;
  notice.lb_text = &text;
  return notice;
}

}  // namespace rusket
