#pragma once
// A widget's tooltip: the localised text of `key` when the table has it, else `tooltip` as it
// stands, shown in the shared tooltip while the pointer rests on the widget.

#include <string>

#include "engine/Component.h"
#include "engine/ui/TooltipSource.h"

namespace rusket {

class GameTooltip : public rk::Component, public rk::TooltipSource {
 public:
  std::string key;
  std::string tooltip;

  void OnTooltip(bool show) override;
  /// The text the tooltip would show now.
  std::string Text() const;
};

}  // namespace rusket
