/*
 * Shows one store entry as a row and carries out its purchase. SetData copies the entry, sets the
 * icons and calls OnLocalize for the texts and CheckButton for the button; a language change runs
 * OnLocalize again. ClickBuy hands ruby packs to the purchase event and sells the rest for rubies,
 * sending goods and price as events. coinCount has to be set before SetData, because both the text
 * and the credit read it.
 */
#include "platform/ListItemStore.h"

#include <algorithm>
#include <limits>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "core/GamePosController.h"
#include "core/RandomPos.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "keys/BuffKeys.h"
#include "keys/GameCoinKeys.h"
#include "keys/GameRubyKeys.h"
#include "keys/IAPManagerKeys.h"
#include "keys/ListItemSkillKeys.h"
#include "state/Skill.h"
#include "state/UserData.h"
#include "ui/CoinCounter.h"
#include "ui/EffectManager.h"
#include "ui/NoticePopup.h"

namespace rusket {

namespace {

using KIND = StoreBase::KIND;
constexpr glm::vec4 kYellowGreen{154.f / 255.f, 205.f / 255.f, 50.f / 255.f, 1.f};

void Show(rk::GameObject& o, bool on) { o.SetActive(on); }

}  // namespace

// Returns a reference into store, so the text lives no longer than the entry passed in.
const std::string& ListItemStore::PriceText(const StoreBase& store, GlobalOption::Language language) {
  using L = GlobalOption::Language;
  switch (language) {
    case L::Korean:
      return store.KRW;
    case L::Japanese:
      return store.JPY;
    case L::ChineseSimplified:
    case L::ChineseTraditional:
      return store.CNY;
    case L::Thai:
      return store.THB;
    default:
      return store.USD;
  }
}

GlobalOption::Language ListItemStore::ShownLanguage() {
  const GlobalOption* option = GlobalOption::Instance();
  return option ? option->currentLanguage : GlobalOption::Language::English;
}

void ListItemStore::Awake() {
  rk::Weak<ListItemStore> self(this);
  btn_buy->AddOnClick([self] {
    if (ListItemStore* row = self.Get()) row->ClickBuy();
  });
}

void ListItemStore::Start() {
  EventManager::AddListener(GlobalOption::Event::Localize, this, &ListItemStore::OnLocalize);
  SetEnableButton(true);
  // Once more after the first frame: the labels take the table's texts as they wake.
  StartRoutine(LocalizeNextFrame());
}

rk::Routine ListItemStore::LocalizeNextFrame() {
  // Waits a frame so that these texts are written after the labels have set their own.
  co_await rk::NextFrame{};
  OnLocalize();
  CheckButton();
}

void ListItemStore::SetData(const StoreBase& store) {
  baseData = store;
  const bool ruby = store.Kind == KIND::Ruby;
  // Ruby packs cost money and their price text stands alone; the other kinds show the ruby icon
  // beside a number.
  spr_cost->GetGameObject().SetActive(!ruby);
  if (!ruby) spr_cost->SetSpriteName("icon_ruby");
  icon->SetSpriteName(store.iconName);
  icon->MakePixelPerfect();
  lb_noAds->SetColor(kYellowGreen);
  // The label marks ruby packs with IDs 2 to 5. Its active state is set before OnLocalize, which
  // fills the label just when it is active.
  Show(lb_noAds->GetGameObject(), store.ID >= 2 && store.ID <= 5 && ruby);
  OnLocalize();
  CheckButton();
}

// Rebuilds the texts from baseData, so it can run at any time after SetData. The cost starts as
// the plain number and a ruby pack replaces it with the price for the shown language. Kinds
// without a detail text write an empty one, which clears what a reused row showed before.
void ListItemStore::OnLocalize() {
  const StoreBase& s = baseData;
  std::string name;
  std::string detail;
  std::string cost = Format(Defines::NumberFormat, s.priceValue);
  switch (s.Kind) {
    case KIND::Ruby:
      name = Format(Defines::GetLocalization(Defines::CSV::Name_Store_Ruby),
                    Defines::ColorToString(Format(Defines::NumberFormat, s.Count)));
      cost = PriceText(s, ShownLanguage());
      break;
    case KIND::Coin:
      name = Defines::GetLocalization(Defines::CSV::Name_Store_Coin);
      detail = Format(Defines::GetLocalization(Defines::CSV::Game_Coin_Bonus),
                      Defines::ColorToString(Format(Defines::NumberFormat, coinCount)));
      break;
    case KIND::Skill1:
      name = Defines::GetLocalization(Defines::CSV::Name_Store_Skill1);
      detail = Defines::GetLocalization(Defines::CSV::Name_Store_Skill1_Detail);
      break;
    case KIND::Skill2:
      name = Defines::GetLocalization(Defines::CSV::Name_Store_Skill2);
      detail = Defines::GetLocalization(Defines::CSV::Name_Store_Skill2_Detail);
      break;
    case KIND::Skill3:
      name = Defines::GetLocalization(Defines::CSV::Name_Store_Skill3);
      detail = Defines::GetLocalization(Defines::CSV::Name_Store_Skill3_Detail);
      break;
  }
  lb_name->SetText(name);
  lb_detail->SetText(detail);
  lb_cost->SetText(cost);
  if (lb_noAds->GetGameObject().ActiveSelf())
    lb_noAds->SetText(
        Defines::GetLocalization(s.ID == 2 ? Defines::CSV::Game_NoAD1 : Defines::CSV::Game_NoAD2));
}

// Leaves rows of other kinds as they are. For Skill2, remaining times of 0, 0 and 4.5 enable the
// button; all at 0 disable it, as there would be nothing to reset.
void ListItemStore::CheckButton() {
  if (baseData.Kind != KIND::Skill2) return;
  const auto& skills = UserData::Instance().skillList;
  SetEnableButton(
      std::any_of(skills.begin(), skills.end(), [](const auto& s) { return s && s->remainTime > 0.f; }));
}

void ListItemStore::SetEnableButton(bool enable) {
  enabled_ = enable;
  // The collider is what keeps taps out; btn_buy_on just shows the state.
  btn_buy->SetColliderEnabled(enable);
  btn_buy_on->SetActive(enable);
}

void ListItemStore::ClickBuy() {
  const StoreBase& s = baseData;
  if (s.Kind == KIND::Ruby) {
    // Nothing is credited here: the event carries the entry's ID as text and the purchase goes on
    // from there.
    EventManager::Broadcast(IAPManagerKeys::EVENT::PurchaseItem, std::to_string(s.ID));
    return;
  }
  UserData& user = UserData::Instance();
  // An exact balance is enough: with a price of 50, 50 rubies buy and 49 open the popup.
  if (user.ruby < s.priceValue) {
    Defines::Popup(NoticeType::Confirm, Defines::CSVFormat(Defines::CSV::Game_WantRuby));
    return;
  }
  // The price and the goods are stored together.
  UserData::SaveBatch batch(user);
  switch (s.Kind) {
    case KIND::Coin: {
      // The effects start at the centre marker, or at the row itself when there is none.
      const GamePosController* markers = GamePosController::Instance();
      const glm::vec3 centre =
          markers && markers->posCenter ? markers->posCenter->Position() : GetGameObject().Position();
      if (EffectManager* effects = EffectManager::Instance())
        effects->Play(EffectManager::NAME::M_2D_PickItem_01, centre, &icon->GetGameObject());
      // Credited at once; the coins that fly carry nothing.
      EventManager::Broadcast(GameCoinKeys::EVENT::ADD_LONG, coinCount);
      EventManager::Broadcast(GameCoinKeys::EVENT::MAKE_COINS,
                              RandomPos(centre, {-10.f, 10.f}, {-10.f, 10.f}), 0, 10,
                              GameCoinKeys::KIND::CENTER_COIN);
      EventManager::Broadcast(GameRubyKeys::EVENT::ADD, -s.priceValue);
      // The counter takes an int, so a larger amount is capped for display: 3,000,000,000 shows as
      // 2,147,483,647, while the credit above keeps the full 64-bit value.
      const auto shown = static_cast<int>(std::min<std::int64_t>(coinCount, std::numeric_limits<int>::max()));
      EventManager::Broadcast(CoinCounter::EVENT::SHOW, centre, shown);
      break;
    }
    case KIND::Skill1:
    case KIND::Skill3: {
      Defines::PlaySFX("Ruby");
      // Skill1 and Skill3 differ just in the buff they switch on; the length comes from the
      // entry's Count.
      const auto kind = s.Kind == KIND::Skill1 ? BuffKeys::KIND::AUTO : BuffKeys::KIND::POLICE;
      Skill buff;
      buff.ID = static_cast<int>(kind);
      buff.skilltime(static_cast<float>(s.Count));
      // Passes a pointer to a local, so a listener must copy what it needs and not keep the
      // pointer.
      EventManager::Broadcast(BuffKeys::EVENT::BUFF_ON, kind, &buff);
      EventManager::Broadcast(GameRubyKeys::EVENT::ADD, -s.priceValue);
      break;
    }
    case KIND::Skill2:
      Defines::PlaySFX("Ruby");
      EventManager::Broadcast(ListItemSkillKeys::EVENT::SKILL_RESET);
      EventManager::Broadcast(GameRubyKeys::EVENT::ADD, -s.priceValue);
      // Runs after the reset, so the button goes dark once no skill has time remaining.
      CheckButton();
      break;
    // Ruby has already returned above; the case completes the switch.
    case KIND::Ruby:
      break;
  }
  user.Save(true);
}

}  // namespace rusket
