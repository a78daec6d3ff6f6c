#pragma once
// Builders of the income side of the game screen: each creates its component's widgets with their
// layout and names under `parent` (the stage, or the scene root for the top bar) and returns the
// component, wired.

#include <vector>

namespace rk {
class GameObject;
}

namespace rusket {
class Buff;
class CoinController;
class CoinCounter;
class CoinReward;
class ComboController;
class FeverController;
class TopUI;
}  // namespace rusket

namespace rusket::stage {

/// "CoinController": the coin counter under the top bar with its coins-per-second label, and the
/// two flying-coin pools.
CoinController& BuildCoinHud(rk::GameObject& stage);
/// "ComboController": the combo number with its pulse, right of the stage under the gauge.
ComboController& BuildComboHud(rk::GameObject& stage);
/// "FeverController": the fever gauge with its shine and the fever banner.
FeverController& BuildFeverHud(rk::GameObject& stage);
/// "BuffIcons": one Buff per kind, in a column on the left of the stage.
std::vector<Buff*> BuildBuffHud(rk::GameObject& stage);
/// "CoinReward": the welcome-back button, hidden until time away has been reported.
CoinReward& BuildCoinReward(rk::GameObject& stage);
/// "CoinCounter" and "DoubleCounter": the pop-up counters with their pools.
CoinCounter& BuildCounters(rk::GameObject& stage);
/// "TopUI": the top bar with the ruby and contract counters and the flying-ruby pool.
TopUI& BuildTopUI(rk::GameObject& root);
/// All of the above: the stage's income widgets and the top bar. The coin counter, the flying
/// coins and the pop-up counters go on `field` (the play field, shown with the stage and the
/// home map alike), the rest on the stage.
void BuildIncomeHud(rk::GameObject& stage, rk::GameObject& field, rk::GameObject& root);

}  // namespace rusket::stage
