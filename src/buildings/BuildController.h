#pragma once
// The home map: sixteen building places, the n-th place holding building n. Places are set up
// when the map is made and bound to the catalogue and the owned buildings when it is first
// shown; from then on it follows the building list's purchases and sales.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace rusket {

class BuildObject;
struct Build;

class BuildController : public rk::Component {
 public:
  /// The places in building order: the first is building 1.
  std::vector<rk::Weak<BuildObject>> buildList;

  /// Numbers the places and shows every lot empty; the builder wires the places before.
  void Awake() override;
  /// The map's first showing: binds the catalogue and the owned buildings, then listens.
  void Start() override;

  BuildObject* Place(int ID) const;
  void SetData(Build* data, bool isNew);
  void OnBuy(Build* data);
  void OnSell(int ID);
  void Refresh() {}
};

}  // namespace rusket
