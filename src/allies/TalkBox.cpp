/*
 * Picks, lays out and times a character's spoken lines. Play starts a line; Show measures its
 * text, sizes and places the bubble, and TryShow opens it or leaves it waiting. Update retries a
 * waiting line or runs down an open one until Stop ends it.
 */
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
  talkBox->SetActive(false);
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
  // Reset here and not in TryShow, so that repeated tries for one line add up to the limit.
  waited_ = 0;
  Show(key);
}

void TalkBox::PlayRandom() {
  // Empty means every line has been said, so a new round is shuffled; still empty after that means
  // no lines exist.
  if (talkIndexList.empty()) SetID(ID);
  if (talkIndexList.empty()) return;
  const int line = talkIndexList.front();
  talkIndexList.erase(talkIndexList.begin());
  Play(FormatTo(key_, "Talk_Ally{0}_{1}", ID, line));
}

void TalkBox::Show(std::string_view key) {
  lb_talk->SetMaxWidth(0.f);
  lb_talk->SetOverflow(rk::Label::Overflow::ResizeFreely);
  lb_talk->SetText(rk::Localization::Shared().Text(key));
  talkBox->SetActive(true);
  lb_talk->Refresh();
  // The text was first laid out without a limit: at 120 wide it stays so, at 210 it is wrapped to
  // 150 and laid out again for its height.
  if (lb_talk->Size().x > kMaxWidth) {
    lb_talk->SetOverflow(rk::Label::Overflow::ResizeHeight);
    lb_talk->SetMaxWidth(kMaxWidth);
    lb_talk->Refresh();
  }
  const glm::vec2 size = lb_talk->Size() + glm::vec2{kPadding, kPadding * 0.7f};
  if (rk::Sprite* picture = bubble.Get()) picture->SetSize(size);
  // Keep the whole bubble on screen above a character near an edge.
  const float half = std::max(0.f, rk::Camera::kDesignWidth / 2.f - size.x / 2.f - kGap);
  const float x = GetGameObject().Position().x;
  const glm::vec3 at = talkBox->LocalPosition();
  // The clamp gives the bubble's world x; taking the character's x off makes it an offset. With
  // half at 200 and x at 260, the offset is -60.
  talkBox->SetLocalPosition({std::clamp(x, -half, half) - x, at.y, at.z});
  TryShow();
}

rk::Rect TalkBox::Area() const {
  if (const rk::Sprite* picture = bubble.Get()) return picture->WorldRect();
  return lb_talk->WorldRect();
}

bool TalkBox::Showing() const { return isPlay && !waiting_ && talkBox->ActiveInHierarchy(); }

bool TalkBox::Crowded() const {
  const rk::Rect mine = Area();
  for (const rk::Weak<TalkBox>& neighbour : neighbours) {
    const TalkBox* other = neighbour.Get();
    // Waiting bubbles are skipped, so two hidden ones cannot block each other.
    if (other == nullptr || other == this || !other->Showing()) continue;
    const rk::Rect theirs = other->Area();
    // Both axes must be closer than the gap: a right edge at 100 blocks a bubble starting at 107,
    // not one at 108.
    if (mine.min.x < theirs.max.x + kGap && theirs.min.x < mine.max.x + kGap &&
        mine.min.y < theirs.max.y + kGap && theirs.min.y < mine.max.y + kGap)
      return true;
  }
  return false;
}

void TalkBox::TryShow() {
  waiting_ = Crowded();
  talkBox->SetActive(!waiting_);
  // A line's five seconds start when it can be read.
  if (!waiting_) coolTime = kShowTime;
}

void TalkBox::Stop() {
  coolTime = kShowTime;
  isPlay = false;
  waiting_ = false;
  lb_talk->SetMaxWidth(0.f);
  lb_talk->SetOverflow(rk::Label::Overflow::ResizeFreely);
  talkBox->SetActive(false);
}

void TalkBox::Update() {
  if (!isPlay) return;
  if (waiting_) {
    waited_ += rk::Time::Delta();
    if (waited_ >= kMaxWait)
      Stop();
    else
      TryShow();
    return;
  }
  coolTime -= rk::Time::Delta();
  if (coolTime <= 0) Stop();
}

}  // namespace rusket
