/*
 * A small state machine around one deal of cards. OnEnable calls SetLucky, which draws the numbers
 * and prices and waits in TRY; ClickTry takes the price and moves to PLAY, where ClickLucky opens
 * cards. A hit goes to SUCCESS and pays; running out of tries goes to RETRY or FAIL, and a watched
 * video leads from RETRY back to PLAY. SetButtonState shows the group of objects for the current
 * state, while the cards' colliders are switched separately by SetEnableButton.
 */
#include "events/PopupLotto.h"

#include <algorithm>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "core/GamePosController.h"
#include "core/GlobalOption.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "keys/EventControllerKeys.h"
#include "keys/GameCoinKeys.h"
#include "platform/LarkCommon.h"
#include "platform/Lark_Platform.h"
#include "platform/Lark_VideoAds.h"
#include "state/UserData.h"
#include "ui/EffectManager.h"

namespace rusket {

namespace {

// Gives null for a missing component or animator. The two helpers below accept null, so a card or
// number without an animation is simply skipped.
rk::Animator* AnimOf(const rk::Component* c) {
  return c ? c->GetGameObject().GetComponent<rk::Animator>() : nullptr;
}

void StopAtStart(rk::Animator* a) {
  if (a == nullptr) return;
  a->Stop();
  a->Rewind();
  // Applies the first frame to the object, so a stopped card does not stay in the middle of its
  // movement.
  a->Sample();
}

void PlayFromStart(rk::Animator* a) {
  if (a == nullptr) return;
  a->Rewind();
  a->Play();
}

}  // namespace

void PopupLotto::Init() {
  // Both Awake and OnEnable call Init. Binding twice would run each handler twice, and one click
  // on btn_try would take the price twice.
  if (bound_) return;
  bound_ = true;
  rk::Weak<PopupLotto> self(this);
  // This helper borrows self but is used only inside Init. The click handlers it adds copy the
  // weak reference, so they may outlive this call and the popup.
  auto bind = [&self](const rk::Weak<rk::Button>& button, void (PopupLotto::*action)()) {
    if (rk::Button* b = button.Get())
      b->AddOnClick([self, action] {
        if (PopupLotto* p = self.Get()) (p->*action)();
      });
  };
  bind(btn_close, &PopupLotto::ClickClose);
  bind(btn_closeSuccess, &PopupLotto::ClickClose);
  bind(btn_closeFail, &PopupLotto::ClickClose);
  bind(btn_try, &PopupLotto::ClickTry);
  bind(btn_retry, &PopupLotto::ClickRetry);
  for (int i = 0; i < kCards; ++i)
    if (rk::Button* card = buttonList[static_cast<std::size_t>(i)].Get())
      card->AddOnClick([self, i] {
        if (PopupLotto* p = self.Get()) p->ClickLucky(i);
      });
}

void PopupLotto::Start() {
  EventManager::AddListener(GlobalOption::Event::Localize, this, &PopupLotto::OnLocalize);
}

void PopupLotto::OnEnable() {
  Init();  // shown before it woke
  EventControllerKeys::status = EventControllerKeys::STATUS::EVENT;
  SetLucky();
}

void PopupLotto::OnDisable() {
  // However it closes (its buttons, the back key, another popup), the events go on.
  EventControllerKeys::status = EventControllerKeys::STATUS::NORMAL;
}

void PopupLotto::SetLucky() {
  rk::Random& random = GetEngine().GetRandom();
  // The upper bound is exclusive, so this draws 1 to 5.
  luckyNumber = random.Range(1, kCards + 1);
  lb_luckyNum->SetText(Format("{0}", luckyNumber));
  // Draws without repeats. If the first pick is index 1, the card gets 2, the last value 5 moves
  // into the gap and the next draw is from 1, 5, 3, 4. Each number lands under exactly one card,
  // so the lucky one is always there to be found.
  std::array<int, kCards> left{1, 2, 3, 4, 5};
  int count = kCards;
  for (int i = 0; i < kCards; ++i) {
    const int pick = random.Range(0, count);
    seedList[static_cast<std::size_t>(i)] = left[static_cast<std::size_t>(pick)];
    left[static_cast<std::size_t>(pick)] = left[static_cast<std::size_t>(count - 1)];
    --count;
    if (rk::Label* l = numberList[static_cast<std::size_t>(i)].Get())
      l->SetText(Format("{0}", seedList[static_cast<std::size_t>(i)]));
  }
  const UserData& user = UserData::Instance();
  // The random factor runs from 10 to 49: coin power 7 and factor 20 give 1400. The next line
  // lowers that to the coins the player has, so someone with 900 is asked for 900, and someone
  // with none gets a price and a reward of 0.
  price = std::int64_t{user.coinPower()} * random.Range(10, 50) * 10;
  price = std::min(price, std::max<std::int64_t>(user.coin, 0));
  text_ = Format("{0:#,##0}", price);
  lb_price->SetText(text_);
  lb_tryValue->SetText(text_);
  addReward = random.Range(2, 10);
  lb_add->SetText(Format("X{0}", addReward));
  // Fixed at the deal from the lowered price: 900 at X3 promises 2700, and OnSuccess pays this
  // same value.
  reward = price * addReward;
  lb_rewardValue->SetText(Format("{0:#,##0}", reward));
  SetTryCount(kTries);
  // Opened cards were hidden during the last game and have to be shown again.
  for (const auto& card : buttonList)
    if (rk::Button* b = card.Get()) b->GetGameObject().SetActive(true);
  // The cards are visible but cannot be tapped until ClickTry has taken the price.
  SetEnableButton(false);
  SetButtonState(BUTTON_STATE::TRY);
  OnAnimationNumber(false, 0);
}

void PopupLotto::SetTryCount(int count) {
  tryCount = count;
  OnLocalize();
}

void PopupLotto::OnLocalize() {
  // A translation may lack the placeholder; it is then shown as it is, without the count.
  const std::string text = Defines::GetLocalization("Game_Lotto_Text5");
  lb_remainCount->SetText(text.find("{0}") != std::string::npos ? Format(text, tryCount) : text);
}

void PopupLotto::SetButtonState(BUTTON_STATE s) {
  state = s;
  goTry->SetActive(s == BUTTON_STATE::TRY);
  goReTry->SetActive(s == BUTTON_STATE::RETRY);
  goPlay->SetActive(s == BUTTON_STATE::PLAY);
  goFail->SetActive(s == BUTTON_STATE::FAIL);
  goSuccess->SetActive(s == BUTTON_STATE::SUCCESS);
}

// Colliders and animations switch together, so cards move only while they can be opened.
void PopupLotto::SetEnableButton(bool enable) {
  for (const auto& card : buttonList)
    if (rk::Button* b = card.Get()) b->SetColliderEnabled(enable);
  SetEnableButtonAnimation(enable);
}

void PopupLotto::SetEnableButtonAnimation(bool enable) {
  for (const auto& card : buttonList) {
    rk::Animator* a = AnimOf(card.Get());
    if (enable)
      PlayFromStart(a);
    else
      StopAtStart(a);
  }
}

// Switching off stops every number and ignores the index. Switching on plays the lucky number and,
// if the index is a valid card, the number found under it.
void PopupLotto::OnAnimationNumber(bool enable, int index) {
  if (!enable) {
    StopAtStart(AnimOf(lb_luckyNum.Get()));
    for (const auto& number : numberList) StopAtStart(AnimOf(number.Get()));
    return;
  }
  PlayFromStart(AnimOf(lb_luckyNum.Get()));
  if (index >= 0 && index < kCards) PlayFromStart(AnimOf(numberList[static_cast<std::size_t>(index)].Get()));
}

void PopupLotto::ClickTry() {
  Defines::PlaySFX("Click");
  // The price was within the player's means at the deal, but the coins may have dropped since. A
  // refusal leaves the state at TRY, so the player can try again.
  if (UserData::Instance().coin < price) {
    Defines::Popup(NoticeType::Confirm, Defines::GetLocalization(Defines::CSV::Game_WantCoin));
    return;
  }
  Defines::PlaySFX("BuyCash");
  EventManager::Broadcast(GameCoinKeys::EVENT::ADD_LONG, -price);
  SetButtonState(BUTTON_STATE::PLAY);
  SetEnableButton(true);
}

// Does not check the index, so callers must pass 0 to 4. An opened card counts as not shown
// because ClickLucky hides it.
bool PopupLotto::CardShown(int index) const {
  const rk::Button* b = buttonList[static_cast<std::size_t>(index)].Get();
  return b != nullptr && b->GetGameObject().ActiveSelf();
}

void PopupLotto::ClickLucky(int index) {
  // Ignores clicks before payment, after the end and on opened cards. CardShown has to come last
  // because it needs a valid index, and it also guarantees that the card used below is not null.
  if (state != BUTTON_STATE::PLAY || index < 0 || index >= kCards || !CardShown(index)) return;
  Defines::PlaySFX("LottoOpen");
  rk::Button* card = buttonList[static_cast<std::size_t>(index)].Get();
  const glm::vec3 at = card->GetGameObject().Position();
  card->GetGameObject().SetActive(false);
  SetTryCount(tryCount - 1);
  // Checked before the tries are counted out, so the last try can still win.
  if (seedList[static_cast<std::size_t>(index)] == luckyNumber) {
    OnAnimationNumber(true, index);
    if (EffectManager* effects = EffectManager::Instance())
      effects->Play(EffectManager::NAME::CFXM4_Wave_Explosion, at,
                    lb_luckyNum ? &lb_luckyNum->GetGameObject() : &GetGameObject());
    OnSuccess();
    return;
  }
  if (tryCount > 0) return;
  SetEnableButton(false);
  bool anyLeft = false;
  for (int i = 0; i < kCards; ++i) anyLeft = anyLeft || CardShown(i);
  // Three misses leave two cards, so two videos can follow one after the other. After four misses
  // the lucky number must be under the fifth card.
  SetButtonState(anyLeft && Lark_VideoAds::IsAvail() ? BUTTON_STATE::RETRY : BUTTON_STATE::FAIL);
}

void PopupLotto::ClickRetry() {
  Defines::PlaySFX("Click");
  LarkCommon* common = LarkCommon::Instance();
  // Without the video service the retry ends like a video that was not watched, and the game goes
  // to FAIL.
  if (common == nullptr) {
    ResultPlayVideo(false);
    return;
  }
  rk::Weak<PopupLotto> self(this);
  common->PlayVideo([self](bool watched) {
    if (PopupLotto* p = self.Get()) p->ResultPlayVideo(watched);
  });
}

void PopupLotto::ResultPlayVideo(bool isPlay) {
  if (!isActive()) return;  // closed while the video ran: that game is over
  if (isPlay) {
    // One try, whatever the count was. Cards already opened stay hidden, since only SetLucky shows
    // them again.
    SetTryCount(1);
    SetButtonState(BUTTON_STATE::PLAY);
    SetEnableButton(true);
  } else {
    SetEnableButton(false);
    SetButtonState(BUTTON_STATE::FAIL);
  }
}

void PopupLotto::OnSuccess() {
  Lark_Platform::SuccessAchievements(ACHIEVEMENT_KIND::EVENT_LOTTO_1);
  Defines::PlaySFX("LottoSuccess");
  Defines::PlaySFX("LottoPangpare");
  StartCoinEffect();
  SetEnableButton(false);
  SetButtonState(BUTTON_STATE::SUCCESS);
  // The whole reward is added here in one sum. The coins of the effect carry an amount of 0, so
  // closing the popup while they fly loses nothing.
  EventManager::Broadcast(GameCoinKeys::EVENT::ADD_LONG, reward);
}

void PopupLotto::OnFail() {
  SetEnableButton(false);
  SetButtonState(BUTTON_STATE::FAIL);
}

void PopupLotto::ClickClose() {
  Defines::PlaySFX("Click");
  EventControllerKeys::status = EventControllerKeys::STATUS::NORMAL;
  ClosePopup();
}

void PopupLotto::StartCoinEffect() { StartRoutine(IE_CoinEffect()); }

// Starts ten bursts 0.3 seconds apart. Each burst is a routine of its own and is not waited for,
// so its length does not delay the next one.
rk::Routine PopupLotto::IE_CoinEffect() {
  co_await rk::NextFrame{};
  for (int i = 0; i < 10; ++i) {
    StartRoutine(IE_MakeCoinEffect());
    co_await rk::Seconds{0.3f};
  }
}

rk::Routine PopupLotto::IE_MakeCoinEffect() {
  rk::Random& random = GetEngine().GetRandom();
  const GamePosController* marks = GamePosController::Instance();
  // Uses the scene's centre mark if there is one, otherwise a fixed point in design coordinates.
  glm::vec3 pos = marks && marks->posCenter ? marks->posCenter->Position()
                                            : glm::vec3(rk::Camera::DesignToWorld({360.f, 390.f}), 0.f);
  pos = Defines::GetOffset(pos, static_cast<float>(random.Range(-150, 150)),
                           static_cast<float>(random.Range(-200, 50)));
  rk::GameObject* front = lb_luckyNum ? &lb_luckyNum->GetGameObject() : &GetGameObject();
  if (EffectManager* effects = EffectManager::Instance())
    effects->Play(EffectManager::NAME::M_2D_Firework_01, pos, front);
  for (int i = 0; i < 10; ++i) {
    // Each coin is offset from the one before and not from the burst's centre, so the trail
    // wanders over ten frames.
    pos = Defines::GetOffset(pos, static_cast<float>(random.Range(-50, 50)),
                             static_cast<float>(random.Range(-50, 50)));
    EventManager::Broadcast(GameCoinKeys::EVENT::POPUP_COIN, pos, 0, GameCoinKeys::KIND::DROP);
    co_await rk::NextFrame{};
  }
}

}  // namespace rusket
