#pragma once
// The cats on the stage: a caught cat target (MAKE with the coin power) seats one more cat, up to
// ten in a row running to the left; five and ten at once record their album pages.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "keys/CatControllerKeys.h"

namespace rusket {

class CharCat;
class PoolManager;

class CatController : public rk::Component, public CatControllerKeys {
 public:
  static constexpr int MaxCat = 10;

  rk::Required<PoolManager> pool{*this, "pool"};
  /// The cats on stage, in order of arrival.
  std::vector<CharCat*> catList;

  void Start() override;
  void MakeCat(int coinPower);
  /// The lowest seat no other cat on stage holds; -1 when all are taken.
  int GetBlankPos(const CharCat* arriving) const;
  void FinishAction(CharCat* cat);
};

}  // namespace rusket
