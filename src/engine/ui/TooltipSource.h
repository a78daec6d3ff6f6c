#pragma once
// A component that has a tooltip: the UI system calls OnTooltip(true) when the pointer has
// rested on the object's collider for a moment, and OnTooltip(false) when it leaves.

namespace rk {

class TooltipSource {
 public:
  virtual ~TooltipSource() = default;
  virtual void OnTooltip(bool show) = 0;
};

}  // namespace rk
