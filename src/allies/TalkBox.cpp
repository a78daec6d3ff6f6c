#include "allies/TalkBox.h"

#include <algorithm>

#include "core/Defines.h"
#include "core/Format.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace rusket {

void TalkBox::Awake() {
  talkIndexList.reserve(kLines);
  lines_.reserve(kLines);
  if (rk::GameObject* box = talkBox.Get()) box->SetActive(false);
  isPlay = false;
  coolTime = kShowTime;
}

void TalkBox::SetID(int id) {
  ID = id;
  talkIndexList.clear();
  lines_.clear();
  for (int n = 0; n < kLines; ++n)
    if (Defines::HasLocalization(FormatTo(key_, "Talk_Ally{0}_{1}", ID, n))) lines_.push_back(n);
  rk::Random& random = GetEngine().GetRandom();
  while (!lines_.empty()) {
    const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(lines_.size())));
    talkIndexList.push_back(lines_[pick]);
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

void TalkBox::Play(std::string_view key) {
  isPlay = true;
  coolTime = kShowTime;
  Show(key);
}

void TalkBox::PlayRandom() {
  if (talkIndexList.empty()) SetID(ID);
  if (talkIndexList.empty()) return;
  const int line = talkIndexList.front();
  talkIndexList.erase(talkIndexList.begin());
  Play(FormatTo(key_, "Talk_Ally{0}_{1}", ID, line));
}

void TalkBox::Show(std::string_view key) {
  rk::GameObject* box = talkBox.Get();
  rk::Label* label = lb_talk.Get();
  if (box == nullptr || label == nullptr) return;
  label->SetMaxWidth(0.f);
  label->SetOverflow(rk::Label::Overflow::ResizeFreely);
  label->SetText(rk::Localization::Shared().Text(key));
  box->SetActive(true);
  label->Refresh();
  if (label->Size().x > kMaxWidth) {
    label->SetOverflow(rk::Label::Overflow::ResizeHeight);
    label->SetMaxWidth(kMaxWidth);
    label->Refresh();
  }
  const glm::vec2 size = label->Size() + glm::vec2{kPadding, kPadding * 0.7f};
  if (rk::Sprite* picture = bubble.Get()) picture->SetSize(size);
  // Keep the whole bubble on screen above a character near an edge.
  const float half = rk::Camera::kDesignWidth / 2.f - size.x / 2.f;
  const float x = GetGameObject().Position().x;
  const glm::vec3 at = box->LocalPosition();
  box->SetLocalPosition({std::clamp(x, -half, half) - x, at.y, at.z});
}

void TalkBox::Stop() {
  coolTime = kShowTime;
  isPlay = false;
  if (rk::Label* label = lb_talk.Get()) {
    label->SetMaxWidth(0.f);
    label->SetOverflow(rk::Label::Overflow::ResizeFreely);
  }
  if (rk::GameObject* box = talkBox.Get()) box->SetActive(false);
}

void TalkBox::Update() {
  if (!isPlay) return;
  coolTime -= rk::Time::Delta();
  if (coolTime <= 0) Stop();
}

}  // namespace rusket
