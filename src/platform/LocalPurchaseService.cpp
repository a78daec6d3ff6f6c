/*
 * Plays a store whose orders go from pending to confirmed to finished, with each change rewriting
 * one JSON array in the preference store. Connect and FetchProducts come first, since Purchase
 * refuses a product until both have been delivered; Confirm and Finish then move the order on.
 * Listener calls and completion callbacks are queued in due_ and run from Update, so nothing is
 * answered unless Update keeps being called. Orders are reread from the preferences for each
 * operation, with no copy held in a member.
 */
#include "platform/LocalPurchaseService.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/prefs/Preferences.h"
#include "platform/StoreSheet.h"

namespace rusket {

namespace {

// Gives end() for an unknown identifier. The iterator points into the caller's vector, which must
// stay alive and keep its size while it is used.
std::vector<LocalPurchaseService::StoredOrder>::iterator FindOrder(
    std::vector<LocalPurchaseService::StoredOrder>& orders, const std::string& transactionId) {
  return std::find_if(orders.begin(), orders.end(),
                      [&](const auto& o) { return o.order.transactionId == transactionId; });
}

}  // namespace

rk::Preferences& LocalPurchaseService::Prefs() const { return engine_.Prefs(); }

std::vector<LocalPurchaseService::StoredOrder> LocalPurchaseService::ReadOrders(
    const rk::Preferences& prefs) {
  std::vector<StoredOrder> orders;
  // Parsing without exceptions turns broken text into a discarded value, which is not an array, so
  // damaged data reads as no orders.
  const nlohmann::json doc = nlohmann::json::parse(prefs.GetString(kOrdersKey, "[]"), nullptr, false);
  if (!doc.is_array()) return orders;
  for (const nlohmann::json& item : doc) {
    if (!item.is_object()) continue;
    StoredOrder o;
    o.order.productId = item.value("product", "");
    o.order.transactionId = item.value("transaction", "");
    const auto state = rk::EnumParse<STATE>(item.value("state", ""));
    // Confirm and Finish look orders up by transaction identifier, and the state decides what is
    // delivered, so an entry lacking either is skipped. Because Store writes the whole list, a
    // skipped entry disappears at the next change.
    if (o.order.transactionId.empty() || !state) continue;
    o.state = *state;
    orders.push_back(std::move(o));
  }
  return orders;
}

// Replaces the stored array, so callers must pass the full list from ReadOrders with their change
// applied, not just the changed order.
void LocalPurchaseService::Store(const std::vector<StoredOrder>& orders) {
  nlohmann::json doc = nlohmann::json::array();
  for (const StoredOrder& o : orders)
    doc.push_back({{"product", o.order.productId},
                   {"transaction", o.order.transactionId},
                   {"state", std::string(rk::EnumName(o.state))}});
  Prefs().SetString(kOrdersKey, doc.dump());
  if (!Prefs().Flush()) std::fprintf(stderr, "rusket: the local store could not store its orders\n");
}

std::string LocalPurchaseService::NewTransactionId() {
  // A stored serial keeps identifiers apart across runs; the clock and a random tail keep them
  // apart after the store's data is deleted.
  const int serial = Prefs().GetInt(kSerialKey, 0) + 1;
  Prefs().SetInt(kSerialKey, serial);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  std::random_device device;
  // The longest result needs 48 bytes with its terminator. The first serial gives "LOCAL.000001."
  // followed by the milliseconds, a dot and eight hex digits.
  char text[80];
  std::snprintf(text, sizeof text, "LOCAL.%06d.%lld.%08x", serial, static_cast<long long>(ms),
                static_cast<unsigned>(device()));
  return text;
}

void LocalPurchaseService::Connect(Listener listener, std::function<void(bool ok)> done) {
  listener_ = std::move(listener);
  Later([this, done = std::move(done)] {
    connected_ = true;
    if (done) done(true);
    // Whatever the player paid for and the game has not finished comes back.
    for (const StoredOrder& o : ReadOrders(Prefs())) {
      // The loop walks a snapshot: a listener that calls Confirm here changes the stored state,
      // yet this order is still seen as pending and is not also delivered as confirmed in the same
      // pass.
      if (o.state == STATE::pending && listener_.pending) listener_.pending(o.order);
      if (o.state == STATE::confirmed && listener_.confirmed) listener_.confirmed(o.order);
    }
  });
}

void LocalPurchaseService::FetchProducts(std::vector<Product> products, std::function<void(bool ok)> done) {
  Later([this, products = std::move(products), done = std::move(done)]() mutable {
    // The new list replaces the old one at delivery; until then Purchase still checks against the
    // previous products.
    products_ = std::move(products);
    if (done) done(true);
  });
}

void LocalPurchaseService::Purchase(std::string_view productId) {
  // The view may be gone by the time the sheet or a queued call answers, so the callbacks capture
  // this copy.
  const std::string id(productId);
  const bool known =
      std::any_of(products_.begin(), products_.end(), [&](const Product& p) { return p.id == id; });
  if (!connected_ || !known) {
    Later([this, id] {
      if (listener_.failed) listener_.failed(id, connected_ ? "unknown product" : "not connected");
    });
    return;
  }
  std::pair<std::string, std::string> shown{id, std::string()};
  if (describe_) shown = describe_(id);
  StoreSheet::Open(engine_, shown.first, shown.second,
                   [this, id, life = std::weak_ptr<int>(life_)](bool confirmed) {
                     // The sheet can outlive the service. life_ is destroyed with it, so an
                     // expired pointer means `this` must not be touched.
                     if (life.expired()) return;
                     if (!confirmed) {
                       Later([this, id] {
                         if (listener_.failed) listener_.failed(id, "cancelled");
                       });
                       return;
                     }
                     StoredOrder o{{id, NewTransactionId()}, STATE::pending};
                     std::vector<StoredOrder> orders = ReadOrders(Prefs());
                     orders.push_back(o);
                     // Stored before the listener is told: if the program ends between the two,
                     // the next Connect finds the order and delivers it as pending.
                     Store(orders);
                     Later([this, order = o.order] {
                       if (listener_.pending) listener_.pending(order);
                     });
                   });
}

void LocalPurchaseService::Confirm(const Order& order) {
  std::vector<StoredOrder> orders = ReadOrders(Prefs());
  const auto it = FindOrder(orders, order.transactionId);
  // Unknown and finished orders get no answer. An order already confirmed skips the write below
  // but is announced again, so repeating Confirm is harmless to its state.
  if (it == orders.end() || it->state == STATE::finished) return;
  if (it->state == STATE::pending) {
    it->state = STATE::confirmed;
    Store(orders);
  }
  // Captures a copy of the order, because the vector behind `it` is gone when the queued call
  // runs.
  Later([this, confirmed = it->order] {
    if (listener_.confirmed) listener_.confirmed(confirmed);
  });
}

void LocalPurchaseService::Finish(const Order& order) {
  std::vector<StoredOrder> orders = ReadOrders(Prefs());
  const auto it = FindOrder(orders, order.transactionId);
  if (it == orders.end() || it->state == STATE::finished) return;
  // Accepts a pending order as well as a confirmed one. The entry stays in the array as finished,
  // a state Connect does not deliver.
  it->state = STATE::finished;
  Store(orders);
}

void LocalPurchaseService::Restore(std::function<void(bool ok, const std::string& error)> done) {
  // Consumables only: there is nothing to restore but what the next connection delivers.
  Later([done = std::move(done)] {
    if (done) done(true, {});
  });
}

void LocalPurchaseService::Update() {
  // Answers made while delivering wait for the next call, as a store's callbacks would.
  std::vector<std::function<void()>> due = std::exchange(due_, {});
  // Walks a local list, so a callback that queues another answer pushes into the emptied due_ and
  // cannot disturb this loop.
  for (auto& call : due) call();
}

}  // namespace rusket
