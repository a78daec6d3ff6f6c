#pragma once
// The purchase manager: registers the five ruby packs with the purchase service, starts
// purchases, confirms pending orders and hands each confirmed one to the game once.
//
// A confirmed order is granted exactly once, whenever the program dies: its transaction goes
// into a ledger in the preference store (kLedgerPrefix + transaction identifier, "inapp ok") in
// the same save as the goods (a UserData::SaveBatch around PurchaseItemResult), and the order is
// finished with the store only after that save is durable. An order confirmed again, or replayed
// after a crash that came after the save, finds its ledger entry and is only finished. Orders
// confirmed while nobody grants them (before the game scene runs, between two scenes) wait.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/StoreBase.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "keys/IAPManagerKeys.h"
#include "platform/PurchaseService.h"

namespace rusket {

class IAPManager : public rk::Component, public IAPManagerKeys {
 public:
  static constexpr std::string_view kLedgerPrefix = "inapp.";
  static constexpr std::string_view kLedgerValue = "inapp ok";

  static inline rk::Weak<IAPManager> instance;
  static IAPManager* Instance() { return instance.Get(); }

  /// The five ruby packs, in tier order, with their product identifiers from the settings.
  std::vector<StoreBase> storeBaseList;
  /// Who grants PurchaseItemResult (the game scene's controller sets itself); while it is gone,
  /// confirmed orders wait.
  rk::Weak<rk::Component> granter;

  /// Replaces the service (the default is the local store); call before the component wakes.
  void SetService(std::unique_ptr<PurchaseService> service) { service_ = std::move(service); }
  PurchaseService* Service() const { return service_.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool isInitialized() const { return connected_; }
  void InitiatePurchase(std::string storeID);
  void RestorePurchases();
  void FetchProducts();
  /// A confirmed order from the service.
  void OnPurchaseConfirmed(const PurchaseService::Order& order);

  /// Whether the ledger holds the transaction (granted before).
  bool IsGranted(std::string_view transactionId) const;
  static std::string LedgerKey(std::string_view transactionId);
  /// The pack sold under a product identifier; nullptr for none.
  const StoreBase* PackOf(std::string_view productId) const;

 private:
  void Connect();
  void GrantWaiting();
  bool Grant(const PurchaseService::Order& order);

  std::unique_ptr<PurchaseService> service_;
  bool connected_ = false;
  bool connecting_ = false;
  bool duplicate_ = false;
  std::vector<PurchaseService::Order> waiting_;  // confirmed, not yet granted
};

}  // namespace rusket
