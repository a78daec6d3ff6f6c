#include "buildings/FieldController.h"

#include "core/AnimationEventListener.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"
#include "keys/GameManagerKeys.h"
#include "state/UserData.h"

namespace rusket {

namespace {
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
bool IsField(int ID) { return ID >= 1 && ID <= FieldController::kFieldCount; }
}  // namespace

std::string FieldController::TextureName(int ID) {
  return IsField(ID) ? Format("bg_{0:D3}", ID) : std::string();
}

std::string FieldController::BeltName(int ID) {
  return IsField(ID) ? Format("belt_frame_{0:D3}", ID) : std::string();
}

void FieldController::Start() {
  EventManager::AddListener(EVENT::CHANGE_FIELD, this, &FieldController::ChangeField);
  EventManager::AddListener(EVENT::CHANGE_EFFECT, this, &FieldController::ChangeEffect);
  EventManager::AddListener(EVENT::SCREEN_SHAKE, this, &FieldController::ScreenShake);
  rk::Weak<FieldController> self(this);
  aniEvent->CallString = [self](const std::string& evt) {
    if (FieldController* field = self.Get()) field->ChangeFieldFadeEvent(evt);
  };
  fader->GetGameObject().SetActive(false);
  currentID = UserData::Instance().mapNo();
  ChangeMap();
}

void FieldController::ChangeField(int ID) {
  if (ID == currentID) {
    // A change to this field already running ends with its own FADE_IN; one already shown is done.
    if (status != STATUS::CHANGE) EventManager::Broadcast(EVENT::FADE_IN);
    return;
  }
  currentID = ID;
  status = STATUS::CHANGE;
  fader->GetGameObject().SetActive(true);
  fader->Rewind();
  fader->Play();
}

void FieldController::ChangeFieldFadeEvent(const std::string& evt) {
  if (evt == "FadeOut") {
    ChangeMap();
    EventManager::Broadcast(EVENT::FADE_OUT);
    // The field numbers are their music's sound kinds.
    EventManager::Broadcast(GameManagerKeys::EVENT::MUSIC_PLAY,
                            static_cast<GameManagerKeys::SOUND_KIND>(currentID));
  } else if (evt == "FadeIn") {
    status = STATUS::NORMAL;
    fader->GetGameObject().SetActive(false);
    EventManager::Broadcast(EVENT::FADE_IN);
  }
}

void FieldController::ChangeMap() {
  Load(TextureName(currentID));
  if (rk::Sprite* belt = spr_belt.Get()) {
    std::string name = BeltName(currentID);
    if (!name.empty() && rk::UISystem::Of(GetEngine()).Sprites().Find(name))
      belt->SetSpriteName(std::move(name));
  }
}

bool FieldController::Load(const std::string& name) {
  if (name.empty()) return false;
  std::string path = "Field/" + name;
  if (!rk::UISystem::Of(GetEngine()).Sprites().Find(path)) return false;
  tex_field->SetSpriteName(std::move(path));
  return true;
}

void FieldController::ChangeEffect(EFFECT effect) {
  if (effect == EFFECT::DARK)
    ++darkstack;
  else
    --darkstack;
  if (darkstack < 0) darkstack = 0;  // an unmatched NORMAL must not swallow the next DARK
  tex_field->SetColor(darkstack > 0 ? kDarkTint : kWhite);
}

void FieldController::ScreenShake() {
  // A shake ends where it started; one begun over a running one would start off-centre and
  // leave the stage there, so the running one finishes first.
  if (shake_.IsActive()) return;
  shake_ =
      rk::Tween::ShakePosition(*gameRoot, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness);
}

}  // namespace rusket
