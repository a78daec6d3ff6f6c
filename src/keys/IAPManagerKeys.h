#pragma once
// The purchase manager's bus keys. IAPManager derives from it.
//   PurchaseItem (std::string store ID in decimal): buy that ruby pack; RestoreItem ();
//   PurchaseItemResult (std::string store ID): a confirmed purchase to grant, raised once per
//   transaction while its ledger entry waits in the same save as the goods.

#include "engine/Enum.h"

namespace rusket {

struct IAPManagerKeys {
  RK_ENUM(EVENT, PurchaseItem, RestoreItem, PurchaseItemResult)
};

}  // namespace rusket
