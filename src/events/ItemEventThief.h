#pragma once
// The thief: walks in among the characters and, while his animation says he is stealing, takes
// 1 % of the player's coins (at least 1, at most 100000, never more than there is) five times a
// second until he is tapped. A catch pays back his base amount plus everything he took; the police
// buff or costume 3 catches him at once. Uncaught, he leaves with the coins.

#include "events/ItemEvent.h"

namespace rusket {

class ItemEventThief : public ItemEvent {
 public:
  static constexpr float kStealInterval = 0.2f;
  static constexpr int kStealMax = 100000;
  /// The costume that catches every thief.
  static constexpr int kPoliceCostume = 3;

  float coinTime = 0.f;
  bool isSteal = false;
  int totalGold = 0;

  void Init() override;
  void Play() override;
  void Update() override;
  void ClickItem() override;
  void OnAnimEvent(const std::string& result) override;
  void AimEffect();
  static bool CheckAutoCatch();
  /// What one theft takes from `coins`.
  static int Theft(std::int64_t coins);

 private:
  bool caught_ = false;
};

}  // namespace rusket
