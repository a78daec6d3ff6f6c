/*
 * Books ruby and contract changes into the player record and moves the counters and notice marks
 * to match. Start ties the handlers to events and buttons. A flying ruby goes from RubyBurst to
 * MakeRuby and, on landing, to GetRuby, which calls AddRuby; until then the record does not hold
 * its value. Direct credits and spends enter at AddRuby or AddContract, where Book changes the
 * record before the counter moves and the update event goes out.
 */
#include "shell/TopUI.h"

#include <algorithm>

#include "collections/ListAchievement.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Saturate.h"
#include "engine/ui/Button.h"
#include "keys/PopupAlbumNewsKeys.h"
#include "platform/Lark_BannerAds.h"
#include "platform/Lark_Platform.h"
#include "shell/GameManager.h"
#include "state/UserData.h"
#include "ui/CoinCounter.h"
#include "ui/EffectManager.h"
#include "ui/NumberUI.h"
#include "ui/PoolManager.h"

namespace rusket {

namespace {

// A spend never takes a balance below 0; only gains count in the lifetime statistic.
int Book(int& balance, int& total, int amount) {
  // The requested amount is replaced by what rk::Book returns. Callers step their counters by that
  // value, so they must use the result and not their own argument.
  amount = rk::Book(balance, amount);
  if (amount >= 0) total = rk::AddNonNegative(total, amount);
  return amount;
}

}  // namespace

void TopUI::Start() {
  EventManager::AddListener(EVENT::REWARD_RUBY, this, &TopUI::RewardRuby);
  EventManager::AddListener(EVENT::ADD_RUBY, this, &TopUI::AddRubyAnimation);
  EventManager::AddListener(EVENT::ADD_CONTRACT, this, &TopUI::AddContract);
  EventManager::AddListener(GameRuby::EVENT::MAKE, this, &TopUI::MakeRuby);
  EventManager::AddListener(GameRuby::EVENT::ADD, this, &TopUI::AddRuby);
  EventManager::AddListener(ListAchievement::EVENT::REWARD_COMPLETE, this, &TopUI::UpdateAchievementNotice);
  EventManager::AddListener(PopupAlbumNewsKeys::EVENT::ALBUM_IN, this, &TopUI::OnAlbumNotice);
  // Buttons that are not set are skipped. Each handler passes its own button, which lets
  // ClickButton tell the five apart by pointer.
  for (const rk::Weak<rk::Button>* b :
       {&btn_option, &btn_achievement, &btn_mission, &btn_ranking, &btn_album})
    if (rk::Button* button = b->Get()) button->AddOnClick([this, button] { ClickButton(button); });
  UpdateAchievementNotice();
  Refresh();
}

void TopUI::ClickButton(const rk::Button* button) {
  UserData::Instance().Save(true);
  // The routine waits before it does anything else, so the popup or platform screen below is
  // requested first and the ad is decided half a second later.
  StartRoutine(Interstitial());
  using POPUP = GameManager::POPUP_LIST;
  if (button == btn_option.Get()) {
    EventManager::Broadcast(GameManager::EVENT::POPUP_OPEN, POPUP::OPTION);
  } else if (button == btn_achievement.Get()) {
    if (Lark_Platform* platform = Lark_Platform::Instance()) platform->ShowAchievementsUI();
  } else if (button == btn_mission.Get()) {
    ShowMisson();
  } else if (button == btn_ranking.Get()) {
    if (Lark_Platform* platform = Lark_Platform::Instance()) platform->ShowLeaderBoardsUI();
  } else if (button == btn_album.Get()) {
    if (rk::GameObject* mark = icon_albumtNotice.Get()) mark->SetActive(false);
    EventManager::Broadcast(GameManager::EVENT::POPUP_OPEN, POPUP::ALBUM);
  }
}

rk::Routine TopUI::Interstitial() {
  co_await rk::Seconds{0.5f};
  // The no-ads flags are read after the wait, so a purchase made during that half second already
  // counts.
  const UserData& user = UserData::Instance();
  if (user.isNoAds || user.isNoAds1) co_return;
  // Only a draw of exactly 0 goes on to the ad; any other number ends the routine.
  if (GetEngine().GetRandom().Range(0, 20) != 0) co_return;
  if (Lark_BannerAds* ads = Lark_BannerAds::Instance()) ads->ShowInterstisialsBanner();
}

void TopUI::ShowMisson() {
  UpdateAchievementNotice();
  EventManager::Broadcast(GameManager::EVENT::POPUP_OPEN, GameManager::POPUP_LIST::ACHIEVEMENT);
}

void TopUI::OnAlbumNotice() {
  if (rk::Button* album = btn_album.Get()) {
    // A bounce still running is rewound before the new one replaces it, so quick repeats do not
    // start from a scale caught mid-bounce.
    if (twAlbum.IsActive()) twAlbum.Rewind();
    twAlbum = rk::Tween::PunchScale(album->GetGameObject(), {0.05f, 0.05f, 0.f}, 0.2f, 1, 1.f);
  }
  if (rk::GameObject* mark = icon_albumtNotice.Get()) mark->SetActive(true);
}

void TopUI::Update() { UpdateAchievementNotice(); }

void TopUI::UpdateAchievementNotice() {
  rk::GameObject* mark = icon_achievementNotice.Get();
  if (mark == nullptr) return;
  const auto& missions = UserData::Instance().achievement;
  // One finished, uncollected mission is enough to show the mark; an empty list hides it.
  mark->SetActive(std::any_of(missions.begin(), missions.end(),
                              [](const auto& a) { return a->isComplete && !a->isReward; }));
}

void TopUI::Refresh() {
  const UserData& user = UserData::Instance();
  if (NumberUI* n = n_ruby.Get()) n->holdvalue(static_cast<float>(user.ruby));
  if (NumberUI* n = n_contract.Get()) n->holdvalue(static_cast<float>(user.contract));
}

void TopUI::AddRuby(int ruby) {
  UserData& user = UserData::Instance();
  ruby = Book(user.ruby, user.statistics.TotalGetRuby, ruby);
  // The counter moves by the booked amount from the value it has now, instead of being set from
  // the balance as Refresh does.
  if (NumberUI* n = n_ruby.Get()) n->value(n->value() + static_cast<float>(ruby));
  // Zero counts as a gain here, so flights that carry nothing still make the landing sound; only a
  // spend is silent.
  if (ruby >= 0) Defines::PlaySFX("Ruby");
  EventManager::Broadcast(EVENT::UPDATE_RUBY);
}

// Works as AddRuby does, with the contract balance, its own lifetime total, sound and update
// event.
void TopUI::AddContract(int contract) {
  UserData& user = UserData::Instance();
  contract = Book(user.contract, user.statistics.TotalContract, contract);
  if (NumberUI* n = n_contract.Get()) n->value(n->value() + static_cast<float>(contract));
  if (contract >= 0) Defines::PlaySFX("NewsPaper");
  EventManager::Broadcast(EVENT::UPDATE_CONTRACT);
}

void TopUI::MakeRuby(glm::vec3 startPos, int rubyCount, GameRuby::KIND kind) {
  PoolManager* pool = poolRuby.Get();
  rk::GameObject* object = pool ? pool->GetObject(true) : nullptr;
  GameRuby* ruby = object ? object->GetComponent<GameRuby>() : nullptr;
  if (!ruby) return;
  // Only x and y come from the caller; the bar's own z keeps the ruby at the bar's depth.
  object->SetPosition({startPos.x, startPos.y, GetGameObject().Position().z});
  ruby->value = rubyCount;
  const rk::GameObject* icon = goRuby.Get();
  ruby->Play(icon ? icon->Position() : GetGameObject().Position(), kind);
  ruby->ActionFinish = [this](GameRuby* landed) { GetRuby(landed); };
}

void TopUI::GetRuby(GameRuby* ruby) {
  // The value is booked before the object goes back to the pool, where a later MakeRuby may take
  // it and overwrite the value.
  AddRuby(ruby->value);
  if (PoolManager* pool = poolRuby.Get()) pool->DeActive(&ruby->GetGameObject());
  rk::GameObject* icon = goRuby.Get();
  if (!icon) return;
  if (tw.IsActive()) tw.Rewind();
  // A small bump of the icon (5%) per landing ruby.
  tw = rk::Tween::PunchScale(*icon, {0.05f, 0.05f, 0.f}, 0.2f, 1, 1.f);
}

glm::vec3 TopUI::StartPos() const {
  const rk::GameObject* start = pos_StartRuby.Get();
  return start ? start->Position() : GetGameObject().Position();
}

rk::Routine TopUI::RubyBurst(int count, int reward) {
  // The first flight carries the whole reward, and the `count` flights after it carry 0, so the
  // sum is right whatever the count. With count 10 and reward 50, one ruby books 50 and ten more
  // follow at 0.1 second steps.
  MakeRuby(StartPos(), reward, GameRuby::KIND::TOP_RUBY);
  for (int i = 0; i < count; ++i) {
    co_await rk::Seconds{0.1f};
    MakeRuby(StartPos(), 0, GameRuby::KIND::TOP_RUBY);
  }
}

void TopUI::ShowReward(int amount) {
  if (EffectManager* effects = EffectManager::Instance())
    effects->Play(EffectManager::NAME::M_2D_Charge_01, StartPos(), goRuby.Get());
  EventManager::Broadcast(CoinCounter::EVENT::SHOW, StartPos(), amount);
}

void TopUI::RewardRuby(int rewardCount) {
  EventManager::Broadcast(GameManager::EVENT::WALL, false);
  ShowReward(rewardCount);
  // The reward also sets the number of empty flights: 5 rubies give one flight worth 5 and five
  // worth 0.
  StartRoutine(RubyBurst(rewardCount, rewardCount));
}

void TopUI::AddRubyAnimation(int rewardCount) {
  if (rewardCount <= 0) return;
  ShowReward(rewardCount);
  StartRoutine(RubyBurst(kGiftBurst, rewardCount));
}

void TopUI::ShowRubyGift(int amount) {
  if (amount <= 0) return;
  ShowReward(amount);
  // The reward is 0 because the balance already holds these rubies; passing the amount would
  // credit them twice.
  StartRoutine(RubyBurst(kGiftBurst, 0));
}

}  // namespace rusket
