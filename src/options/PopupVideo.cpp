/*
 * Offers a rewarded video and pays rubies for it by a weighted draw. Showing the popup sets
 * EventControllerKeys::status to EVENT, and leaving it sets NORMAL again. OnShow closes the popup
 * before it starts the video, so the payout runs in static functions that need no popup, and the
 * amount goes out as a REWARD_RUBY broadcast.
 */
#include "options/PopupVideo.h"

#include <algorithm>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "keys/EventControllerKeys.h"
#include "keys/TopUIKeys.h"
#include "platform/LarkCommon.h"

namespace rusket {

// The bounds are cumulative, so a row covers the values from the previous bound up to its own: 0
// pays 7, 1 to 4 pay 6, and 50 to 99 pay 2. An r of 100 or more falls through to the last row's 2.
int PopupVideo::RubiesFor(int r) {
  for (const RubyOdds& row : RubyTable)
    if (r < row.below) return row.rubies;
  return RubyTable.back().rubies;
}

// The last bound, 100, is the exclusive end of the draw, so a table with other bounds needs no
// change here.
int PopupVideo::DrawRubies(rk::Random& random) { return RubiesFor(random.Range(0, RubyTable.back().below)); }

// Compares the counts themselves, so the rows need not be sorted by rubies. The present table
// gives 2 here and 7 in MaxRubies, shown as "(2~7)".
int PopupVideo::MinRubies() {
  return std::min_element(RubyTable.begin(), RubyTable.end(),
                          [](const RubyOdds& a, const RubyOdds& b) { return a.rubies < b.rubies; })
      ->rubies;
}

int PopupVideo::MaxRubies() {
  return std::max_element(RubyTable.begin(), RubyTable.end(),
                          [](const RubyOdds& a, const RubyOdds& b) { return a.rubies < b.rubies; })
      ->rubies;
}

void PopupVideo::Awake() {
  rk::Button* close = btn_close.Get();
  rk::Button* show = btn_show.Get();
  if (close == nullptr || show == nullptr) return;  // a wiring fault, already reported
  rk::Weak<PopupVideo> self(this);
  close->AddOnClick([self] {
    if (PopupVideo* p = self.Get()) p->OnClose();
  });
  show->AddOnClick([self] {
    if (PopupVideo* p = self.Get()) p->OnShow();
  });
}

void PopupVideo::OnEnable() {
  EventControllerKeys::status = EventControllerKeys::STATUS::EVENT;
  if (rk::Label* label = lb_no.Get()) label->SetText(Format("No.{0}", 1));
  // The range the table really pays, so the offer never promises more.
  if (rk::Label* label = lb_ruby_count.Get()) label->SetText(Format("({0}~{1})", MinRubies(), MaxRubies()));
}

void PopupVideo::OnDisable() {
  // However it leaves the screen (its buttons, the back key, another popup), events resume.
  EventControllerKeys::status = EventControllerKeys::STATUS::NORMAL;
}

void PopupVideo::OnClose() {
  Defines::PlaySFX("Click");
  EventControllerKeys::status = EventControllerKeys::STATUS::NORMAL;
  ClosePopup();
}

void PopupVideo::OnShow() {
  Defines::PlaySFX("Click");
  EventControllerKeys::status = EventControllerKeys::STATUS::NORMAL;
  ClosePopup();
  // The callback holds the engine's generator instead of this popup, which is already closing and
  // may be gone when the video ends.
  rk::Random& random = GetEngine().GetRandom();
  if (LarkCommon* common = LarkCommon::Instance())
    common->PlayVideo([&random](bool watched) { OnVideoFinished(watched, random); });
}

void PopupVideo::OnVideoFinished(bool watched, rk::Random& random) {
  if (!watched) return;
  EventManager::Broadcast(TopUIKeys::EVENT::REWARD_RUBY, DrawRubies(random));
}

}  // namespace rusket
