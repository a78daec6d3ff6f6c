/*
 * Runs the visit as a chain: Play calls RandomSelect, PlayType1 flies to the chosen ally,
 * OnComplete1 starts the beam, the beam's "FinishAnim" event calls PlayType2, and the flight away
 * ends in Remove. ClickItem can break the chain at any link. Both endings set done_, which the
 * beam's start and the flight away check, so a late callback cannot carry the chain on. selectAlly
 * is shared by all the steps, and its isSpace flag tells the endings whether the ally was really
 * taken.
 */
#include "events/ItemEventSpaceShip.h"

#include <algorithm>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "data/AlbumBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "events/VisitorSupport.h"
#include "keys/AllyListControllerKeys.h"
#include "keys/CharControllerKeys.h"
#include "keys/GameManagerKeys.h"
#include "state/Ally.h"
#include "state/UserData.h"

namespace rusket {

namespace {

// Ally IDs from 1 up to this one have an album page of their own in Remove.
constexpr int kAllyCount = 15;

// Returns a borrowed pointer: the user data's list owns the ally, so the pointer is good only
// while the list keeps that entry. Null when no entry has the ID.
Ally* FindAlly(int id) {
  for (const auto& ally : UserData::Instance().allyList)
    if (ally && ally->ID == id) return ally.get();
  return nullptr;
}

}  // namespace

void ItemEventSpaceShip::Init() {
  BindClick();
  BindAnimEvents();
  StopAnim();
  found_.reserve(kAllyCount + 1);
}

void ItemEventSpaceShip::StopAnim() {
  if (rk::Animator* a = anim.Get()) {
    a->Stop();
    a->Rewind();
    a->SetTime(0.f);
  }
}

void ItemEventSpaceShip::PlayAnim() {
  if (rk::Animator* a = anim.Get()) {
    a->Rewind();
    a->Play("SpaceShipBeam");
  }
}

void ItemEventSpaceShip::Play() {
  done_ = false;
  // Must be cleared before RandomSelect, which may call Remove at once. Remove would otherwise act
  // on the ally of the previous visit.
  selectAlly = nullptr;
  StopAnim();
  visitor::Darken(true);
  SetEnableButton(true);
  ShowCarried(false);
  // Comes last because, with nobody to take, it ends the visit inside this call and Remove has to
  // undo the darkening and the enabled button's visit in full.
  RandomSelect();
}

void ItemEventSpaceShip::ShowCarried(bool shown) {
  spr_char->GetGameObject().SetActive(shown);
  spr_spotlight->SetActive(shown);
}

void ItemEventSpaceShip::RandomSelect() {
  found_.clear();
  std::vector<FieldCharacter>* list = &found_;
  // The broadcast works as a question: listeners add their characters through the pointer before
  // it returns, so found_ can be read on the next line.
  EventManager::Broadcast(ItemEventSpaceShipKeys::EVENT::FIND_CHARACTERS, list);
  // Keeps characters whose ally exists, is live, is not already in space and is visible on the
  // field. The code below relies on this when it uses the ally and the character without null
  // checks.
  std::erase_if(found_, [](const FieldCharacter& c) {
    const Ally* ally = c.allyID > 0 ? FindAlly(c.allyID) : nullptr;
    const rk::GameObject* go = c.character.Get();
    return ally == nullptr || !ally->isLive || ally->isSpace || go == nullptr || !go->ActiveInHierarchy();
  });
  if (found_.empty()) {
    Remove();
    return;
  }
  // The upper bound is exclusive: three candidates give an index from 0 to 2.
  const FieldCharacter& pick =
      found_[static_cast<std::size_t>(GetEngine().GetRandom().Range(0, static_cast<int>(found_.size())))];
  selectAlly = FindAlly(pick.allyID);
  const rk::GameObject& character = *pick.character.Get();
  const rk::Sprite* look = character.GetComponentInChildren<rk::Sprite>();
  spr_char->SetSpriteName(look ? look->SpriteName() : "character_staff_001");
  spr_char->MakePixelPerfect();
  // The ally's place in the frame the ship flies in.
  const rk::GameObject* frame = btn_item->GetGameObject().Parent();
  // Worked in world space first, then made relative to the ship's parent because the flight uses
  // local moves. A character at y 200 with pivot 0 and height 80 has its middle at 240; with the
  // parent at y 50 and the 100 added above the ally, the ship stops at 290.
  glm::vec3 end = character.Position();
  // Above the picture's middle, whatever its pivot.
  if (const rk::Sprite* shown = character.GetComponent<rk::Sprite>())
    end.y += (0.5f - shown->Pivot().y) * shown->Height();
  if (frame != nullptr) end -= frame->Position();
  end.y += kAboveAlly;
  end.z = 0.f;
  PlayType1(end);
}

void ItemEventSpaceShip::PlayType1(const glm::vec3& endPos) {
  rk::GameObject& ship = btn_item->GetGameObject();
  rk::Random& random = GetEngine().GetRandom();
  Defines::PlaySFX("SpaceFly");
  const float x1 = random.Range(-200.f, 200.f);
  const float y1 = random.Range(-300.f, -150.f);
  const float x2 = random.Range(-200.f, 200.f);
  const float y2 = random.Range(-300.f, -150.f);
  rk::Weak<ItemEventSpaceShip> self(this);
  s1 = rk::Tween::Sequence(this);
  // Append opens a new leg and Join runs beside it, so x and y move together, three legs of one
  // second each. The first two legs ease x and y differently, which bends the path; the last eases
  // both alike and goes straight to the ally.
  s1.Append(rk::Tween::LocalMoveX(ship, x1, kLegTime).SetEase(rk::Ease::InSine))
      .Join(rk::Tween::LocalMoveY(ship, y1, kLegTime).SetEase(rk::Ease::OutSine))
      .Append(rk::Tween::LocalMoveX(ship, x2, kLegTime).SetEase(rk::Ease::OutSine))
      .Join(rk::Tween::LocalMoveY(ship, y2, kLegTime).SetEase(rk::Ease::InSine))
      .Append(rk::Tween::LocalMoveX(ship, endPos.x, kLegTime).SetEase(rk::Ease::InSine))
      .Join(rk::Tween::LocalMoveY(ship, endPos.y, kLegTime).SetEase(rk::Ease::InSine))
      .OnComplete([self] {
        if (ItemEventSpaceShip* s = self.Get()) s->OnComplete1();
      });
}

void ItemEventSpaceShip::OnComplete1() {
  if (done_ || selectAlly == nullptr) return;
  PlayAnim();
  ShowCarried(true);
  // isSpace is not set in this class. The endings read it later to learn whether this message took
  // effect.
  EventManager::Broadcast(CharControllerKeys::EVENT::SPACE, selectAlly->ID, true);
}

void ItemEventSpaceShip::OnAnimEvent(const std::string& result) {
  if (result == "FinishAnim" && !done_) PlayType2();
}

void ItemEventSpaceShip::PlayType2() {
  rk::GameObject& ship = btn_item->GetGameObject();
  Defines::PlaySFX("SpaceFly");
  // Only the light goes out. The carried picture stays on, so the ally is seen leaving with the
  // ship.
  spr_spotlight->SetActive(false);
  rk::Weak<ItemEventSpaceShip> self(this);
  s2 = rk::Tween::Sequence(this);
  s2.Append(rk::Tween::LocalMoveX(ship, 0.f, kLegTime).SetEase(rk::Ease::InSine))
      .Join(rk::Tween::LocalMoveY(ship, 0.f, kLegTime).SetEase(rk::Ease::OutSine))
      .OnComplete([self] {
        if (ItemEventSpaceShip* s = self.Get()) s->OnComplete2();
      });
}

void ItemEventSpaceShip::OnComplete2() {
  // Until this point a tap still catches the ship, even on its way out.
  SetEnableButton(false);
  Remove();
}

void ItemEventSpaceShip::ClickItem() {
  if (done_) return;
  done_ = true;
  SetEnableButton(false);
  // The flights must stop before the ship is put back at the origin below, or a running tween
  // would move it away again.
  s1.Kill();
  s2.Kill();
  StopAnim();
  ShowCarried(false);
  // A tap before the beam has nothing to undo; the ally is sent back only if it was taken.
  if (selectAlly != nullptr && selectAlly->isSpace)
    EventManager::Broadcast(CharControllerKeys::EVENT::SPACE, selectAlly->ID, false);
  visitor::Darken(false);
  Report(EVENT::CATCH);
  btn_item->GetGameObject().SetLocalPosition(glm::vec3(0.f));
}

// Serves both the flight away with an ally and the visit that found nobody. In the second case
// selectAlly is null, so only the clean-up and the report are left.
void ItemEventSpaceShip::Remove() {
  done_ = true;
  s1.Kill();
  s2.Kill();
  ShowCarried(false);
  if (selectAlly != nullptr && selectAlly->isSpace) {
    const int id = selectAlly->ID;
    EventManager::Broadcast(AllyListControllerKeys::EVENT::SPACE, id, true);
    // The pages must follow one another in AlbumBase::KIND: ally 1 gives SPACE1 and ally 4 gives
    // SPACE1 + 3. An ID outside 1 to 15 still goes to space but records no page.
    if (id >= 1 && id <= kAllyCount)
      EventManager::Broadcast(
          GameManagerKeys::EVENT::ALBUM_NEW_GET,
          static_cast<AlbumBase::KIND>(static_cast<int>(AlbumBase::KIND::SPACE1) + id - 1));
  }
  btn_item->GetGameObject().SetLocalPosition(glm::vec3(0.f));
  visitor::Darken(false);
  Report(EVENT::REMOVE);
}

}  // namespace rusket
