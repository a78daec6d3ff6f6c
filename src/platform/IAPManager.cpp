/*
 * Sells the ruby packs and turns each paid order into goods. Waking builds the pack list, picks a
 * purchase service and connects; a successful connection then fetches the products. A purchase
 * request goes to the service, which reports it back first as pending, then as confirmed. A
 * confirmed order enters waiting_ and leaves it in GrantWaiting, either at once or on a later
 * Update, as soon as a granter is present. Grant looks the pack up again by product identifier, so
 * storeBaseList must be filled before the service connects.
 */
#include "platform/IAPManager.h"

#include <algorithm>
#include <cstdio>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "core/GlobalOption.h"
#include "data/CSVData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "platform/LarkDefines.h"
#include "platform/ListItemStore.h"
#include "platform/LocalPurchaseService.h"
#include "state/UserData.h"
#include "ui/NoticePopup.h"

namespace rusket {

std::string IAPManager::LedgerKey(std::string_view transactionId) {
  // Prefixed: an identifier from outside must never name one of the game's own keys.
  return std::string(kLedgerPrefix) + std::string(transactionId);
}

bool IAPManager::IsGranted(std::string_view transactionId) const {
  // Only the presence of the key counts; the stored value is not compared.
  return GetEngine().Prefs().HasKey(LedgerKey(transactionId));
}

const StoreBase* IAPManager::PackOf(std::string_view productId) const {
  const auto it = std::find_if(storeBaseList.begin(), storeBaseList.end(), [&](const StoreBase& s) {
    // An empty identifier matches nothing, not even a pack whose own SKU is empty.
    return !productId.empty() && s.GetSKU() == productId;
  });
  // Points into storeBaseList, so the result must not be kept across a change to that list.
  return it == storeBaseList.end() ? nullptr : &*it;
}

void IAPManager::Awake() {
  if (instance) {
    // Marks this copy so that its OnDestroy leaves the registered manager alone. Returning here
    // also means it never loads packs or connects.
    duplicate_ = true;
    GetGameObject().Destroy();
    return;
  }
  instance = this;
  if (CSVData::StoreList.empty()) CSVData::LoadDataAll();
  const PlatformSettings& settings = LarkDefines::Settings();
  for (int tier = 1; tier <= 5; ++tier) {
    std::optional<StoreBase> pack =
        CSVData::GetPriceData(CSVData::KEY::Store, static_cast<CSVData::STORE_KEY>(tier));
    // A tier without a row in the store table is left out, so the list can hold fewer than five
    // packs and an index is not a tier number.
    if (!pack) continue;
    // An identifier from the settings replaces both platform identifiers of the table; an empty
    // one keeps them.
    if (const std::string& id = settings.ProductId(tier); !id.empty()) pack->Android_ID = pack->iOS_ID = id;
    storeBaseList.push_back(std::move(*pack));
  }
  // A service given through SetService before waking is kept; the local one is only the default.
  if (!service_) {
    auto local = std::make_unique<LocalPurchaseService>(GetEngine());
    local->SetDescribe([this](const std::string& productId) -> std::pair<std::string, std::string> {
      const StoreBase* pack = PackOf(productId);
      // A product without a pack is described by its bare identifier and an empty price.
      if (pack == nullptr) return {productId, {}};
      const std::string name = Defines::GetLocalization(Defines::CSV::Name_Store_Ruby);
      return {Format(name, pack->Count), ListItemStore::PriceText(*pack, ListItemStore::ShownLanguage())};
    });
    service_ = std::move(local);
  }
  // Comes last because a successful connection reads storeBaseList and needs service_.
  Connect();
}

void IAPManager::Start() {
  EventManager::AddListener(EVENT::PurchaseItem, this, &IAPManager::InitiatePurchase);
  EventManager::AddListener(EVENT::RestoreItem, this, &IAPManager::RestorePurchases);
}

void IAPManager::OnDestroy() {
  if (!duplicate_ && instance == this) instance = nullptr;
}

void IAPManager::Connect() {
  // While an attempt is running, further calls do nothing, so repeated presses cannot start
  // overlapping connections.
  if (connecting_ || !service_) return;
  connecting_ = true;
  // The callbacks hold a weak reference: one that arrives after the manager is gone finds null and
  // does nothing.
  rk::Weak<IAPManager> self(this);
  PurchaseService::Listener listener;
  listener.pending = [self](const PurchaseService::Order& order) {
    // The player paid: confirm at once, the goods follow the confirmation.
    if (IAPManager* m = self.Get()) m->service_->Confirm(order);
  };
  listener.confirmed = [self](const PurchaseService::Order& order) {
    if (IAPManager* m = self.Get()) m->OnPurchaseConfirmed(order);
  };
  listener.failed = [](const std::string& productId, const std::string& reason) {
    std::fprintf(stderr, "rusket: the purchase of %s did not happen: %s\n", productId.c_str(),
                 reason.c_str());
  };
  service_->Connect(std::move(listener), [self](bool ok) {
    IAPManager* m = self.Get();
    if (m == nullptr) return;
    // Cleared on failure as well, so the next purchase request can try to connect again.
    m->connecting_ = false;
    m->connected_ = ok;
    if (ok) m->FetchProducts();
  });
}

void IAPManager::FetchProducts() {
  std::vector<PurchaseService::Product> products;
  for (const StoreBase& pack : storeBaseList) products.push_back({pack.GetSKU(), true});
  service_->FetchProducts(std::move(products), [](bool ok) {
    if (!ok) std::fprintf(stderr, "rusket: the store does not know every ruby pack\n");
  });
}

void IAPManager::InitiatePurchase(std::string storeID) {
  if (!connected_) {
    Connect();  // the player presses again once connected
    return;
  }
  // storeID is the pack's numeric ID as text, not its product identifier: "3" selects the pack
  // whose ID is 3.
  const auto pack = std::find_if(storeBaseList.begin(), storeBaseList.end(),
                                 [&](const StoreBase& s) { return std::to_string(s.ID) == storeID; });
  if (pack == storeBaseList.end()) return;
  const std::vector<PurchaseService::Product>& products = service_->Products();
  // Only a product that the service itself lists is bought; a pack known just to the game's table
  // is ignored.
  const bool listed = std::any_of(products.begin(), products.end(),
                                  [&](const PurchaseService::Product& p) { return p.id == pack->GetSKU(); });
  if (!listed) return;
  service_->Purchase(pack->GetSKU());
}

void IAPManager::RestorePurchases() {
  if (service_) service_->Restore([](bool, const std::string&) {});
}

void IAPManager::OnPurchaseConfirmed(const PurchaseService::Order& order) {
  const bool queued = std::any_of(waiting_.begin(), waiting_.end(), [&](const PurchaseService::Order& o) {
    return o.transactionId == order.transactionId;
  });
  // An order without a transaction identifier cannot be entered in the ledger, so it is turned
  // away together with the repeats.
  if (order.transactionId.empty() || queued || IsGranted(order.transactionId)) {
    Defines::Popup(NoticeType::Confirm, Defines::CSVFormat(Defines::CSV::Base_Purchase_Already));
    // Granted before and stored with its goods: the store may forget it now.
    if (!order.transactionId.empty() && !queued) service_->Finish(order);
    return;
  }
  // An order for an unknown product is neither queued nor finished, so no ledger entry is made for
  // it.
  if (PackOf(order.productId) == nullptr) return;
  waiting_.push_back(order);
  GrantWaiting();
}

void IAPManager::Update() {
  // The service runs first, so an order it confirms during this call can be granted in the same
  // frame.
  if (service_) service_->Update();
  GrantWaiting();
}

void IAPManager::GrantWaiting() {
  // The game scene's controller grants; until it listens the orders wait, unfinished.
  while (!waiting_.empty() && granter.Get() != nullptr) {
    // Copied and removed before granting, because Grant broadcasts to listeners: a confirmation
    // arriving meanwhile may grow waiting_ and would invalidate a reference into it.
    const PurchaseService::Order order = waiting_.front();
    waiting_.erase(waiting_.begin());
    if (Grant(order)) service_->Finish(order);
  }
}

bool IAPManager::Grant(const PurchaseService::Order& order) {
  const StoreBase* pack = PackOf(order.productId);
  // Checked before the ledger is touched, so an order without a pack leaves no entry behind.
  if (pack == nullptr) return false;
  UserData& user = UserData::Instance();
  rk::Preferences& prefs = GetEngine().Prefs();
  {
    // The ledger entry and the goods reach the store in one flush, or neither does.
    UserData::SaveBatch batch(user);
    prefs.SetString(LedgerKey(order.transactionId), kLedgerValue);
    // Listeners receive the pack's ID as text, the same form that InitiatePurchase takes.
    EventManager::Broadcast(EVENT::PurchaseItemResult, std::to_string(pack->ID));
    user.Save(true);
  }
  // Finished only once durable: a failed write leaves the order to the next connection.
  return prefs.Flush();
}

}  // namespace rusket
