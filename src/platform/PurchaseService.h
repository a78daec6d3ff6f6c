#pragma once
// What the game asks of a mobile store's in-app purchase service. Products are registered
// (fetched) after an asynchronous connection; a purchase is started and answered later as a
// pending order, which the caller confirms; a confirmed order is delivered again at every
// connection until the caller finishes it, so a grant interrupted by a crash is never lost.
// IAPManager is the caller; LocalPurchaseService is the desktop's store.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rusket {

class PurchaseService {
 public:
  struct Product {
    std::string id;
    bool consumable = true;
  };
  struct Order {
    std::string productId;
    std::string transactionId;
  };
  struct Listener {
    /// The player paid; confirm the order to have it delivered as confirmed.
    std::function<void(const Order&)> pending;
    /// A confirmed order to grant; delivered again at each connection until finished.
    std::function<void(const Order&)> confirmed;
    /// The purchase did not happen (cancelled, unknown product, store error).
    std::function<void(const std::string& productId, const std::string& reason)> failed;
  };

  virtual ~PurchaseService() = default;
  /// Starts connecting; `done` is told the outcome later. Unfinished orders are delivered to the
  /// listener after each successful connection.
  virtual void Connect(Listener listener, std::function<void(bool ok)> done) = 0;
  virtual bool IsConnected() const = 0;
  /// Registers the products; `done` is told later whether the store knows them.
  virtual void FetchProducts(std::vector<Product> products, std::function<void(bool ok)> done) = 0;
  virtual const std::vector<Product>& Products() const = 0;
  virtual void Purchase(std::string_view productId) = 0;
  virtual void Confirm(const Order& order) = 0;
  /// The goods are granted and stored: the order is never delivered again.
  virtual void Finish(const Order& order) = 0;
  virtual void Restore(std::function<void(bool ok, const std::string& error)> done) = 0;
  /// Delivers what became due since the last call (the asynchronous answers); called each frame.
  virtual void Update() = 0;
};

}  // namespace rusket
