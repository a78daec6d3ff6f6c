#pragma once
// The missions that the catching rules check: ten cats caught, ten bombs gone off. Each runs
// before the current catch is counted, so it completes from the eleventh on.

namespace rusket {

void CheckCatMission();
void CheckBombMission();

}  // namespace rusket
