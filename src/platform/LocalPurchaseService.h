#pragma once
// The desktop's store. A purchase opens the StoreSheet; a confirmed sheet becomes a pending order
// with a transaction identifier of its own, a confirmed order stays deliverable until finished.
// The orders are the store's side of the bargain, so they are stored (flushed) at once in the
// preference store under kOrdersKey, apart from the game's record: a program killed at any
// moment finds them at its next connection. Every answer arrives at the next Update().

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Enum.h"
#include "platform/PurchaseService.h"

namespace rk {
class Engine;
class Preferences;
}  // namespace rk

namespace rusket {

class LocalPurchaseService final : public PurchaseService {
 public:
  RK_ENUM(STATE, pending, confirmed, finished);
  static constexpr std::string_view kOrdersKey = "LocalStore.orders";
  static constexpr std::string_view kSerialKey = "LocalStore.serial";

  struct StoredOrder {
    Order order;
    STATE state = STATE::pending;
  };
  /// What the sheet shows for a product: its title and price.
  using Describe = std::function<std::pair<std::string, std::string>(const std::string& productId)>;

  explicit LocalPurchaseService(rk::Engine& engine) : engine_(engine) {}

  /// Names and prices for the sheet; without it the sheet shows the product identifier.
  void SetDescribe(Describe describe) { describe_ = std::move(describe); }

  void Connect(Listener listener, std::function<void(bool ok)> done) override;
  bool IsConnected() const override { return connected_; }
  void FetchProducts(std::vector<Product> products, std::function<void(bool ok)> done) override;
  const std::vector<Product>& Products() const override { return products_; }
  void Purchase(std::string_view productId) override;
  void Confirm(const Order& order) override;
  void Finish(const Order& order) override;
  void Restore(std::function<void(bool ok, const std::string& error)> done) override;
  void Update() override;

  /// Every order the store has taken, as stored.
  static std::vector<StoredOrder> ReadOrders(const rk::Preferences& prefs);

 private:
  rk::Preferences& Prefs() const;
  void Store(const std::vector<StoredOrder>& orders);
  std::string NewTransactionId();
  void Later(std::function<void()> call) { due_.push_back(std::move(call)); }

  rk::Engine& engine_;
  Listener listener_;
  bool connected_ = false;
  std::vector<Product> products_;
  std::vector<std::function<void()>> due_;
  Describe describe_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);  // an open sheet answers only a live store
};

}  // namespace rusket
