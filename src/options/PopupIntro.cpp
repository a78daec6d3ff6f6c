#include "options/PopupIntro.h"

#include "core/AnimationEventListener.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "keys/GameManagerKeys.h"
#include "keys/TargetControllerKeys.h"

namespace rusket {

void PopupIntro::Open() {
  APopup::Open();
  isLock = true;

  // A second showing starts the story over: the field goes back to where the builder put it.
  moving_.Kill();
  if (rk::GameObject* picture = field.Get()) {
    if (!fieldStartKnown_) {
      fieldStart_ = picture->LocalPosition();
      fieldStartKnown_ = true;
    }
    picture->SetLocalPosition(fieldStart_);
  }

  if (rk::Label* label = lb_intro.Get()) {
    using C = Defines::CSV;
    label->SetText(
        Format("{0}\n{1}\n{2}\n{3}\n{4}", Defines::GetLocalization(C::Game_Intro_Text1),
               Defines::GetLocalization(C::Game_Intro_Text2), Defines::GetLocalization(C::Game_Intro_Text3),
               Defines::GetLocalization(C::Game_Intro_Text4), Defines::GetLocalization(C::Game_Intro_Text5)));
  }

  if (AnimationEventListener* listener = animEvent.Get()) {
    rk::Weak<PopupIntro> self(this);
    listener->CallString = [self](const std::string& name) {
      if (PopupIntro* intro = self.Get()) intro->OnAnimationString(name);
    };
  }

  rk::Animator* animator = anim.Get();
  if (animator != nullptr && animator->HasClip(kClip)) {
    animator->Stop();
    animator->Play(kClip);
    animator->Sample();  // the first pose, before this frame draws
    return;
  }
  // No clip to wait for: a locked intro would never end. It ends on the next frame, once the list
  // that is opening it has listed it.
  StartRoutine(FinishWithoutClip());
}

rk::Routine PopupIntro::FinishWithoutClip() {
  co_await rk::NextFrame{};
  Move();
  FinishIntro();
}

void PopupIntro::OnAnimationString(const std::string& name) {
  if (name == "Move")
    Move();
  else if (name == "FinishIntro")
    FinishIntro();
}

void PopupIntro::Move() {
  EventManager::Broadcast(TargetControllerKeys::EVENT::BELT_SHOW, false);
  rk::GameObject* picture = field.Get();
  const rk::GameObject* target = pos.Get();
  if (picture == nullptr || target == nullptr) return;
  moving_.Kill();
  moving_ = rk::Tween::Move(*picture, target->Position(), kMoveSeconds).SetEase(rk::Ease::OutCubic);
}

void PopupIntro::FinishIntro() {
  EventManager::Broadcast(TargetControllerKeys::EVENT::BELT_SHOW, true);
  EventManager::Broadcast(GameManagerKeys::EVENT::GAME_START);
  isLock = false;
  ClosePopup();
}

}  // namespace rusket
