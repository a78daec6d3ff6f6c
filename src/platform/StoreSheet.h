#pragma once
// The desktop store's purchase sheet: what is bought, its price, and the player's answer
// (paths //StoreSheet/btn_confirm and //StoreSheet/btn_cancel). The back key cancels. Its tree
// comes from LocalScreens; LocalPurchaseService opens it and hears the answer once.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace rk {
class Button;
class Engine;
class Label;
}  // namespace rk

namespace rusket {

class StoreSheet : public rk::Component {
 public:
  static constexpr const char* kName = "StoreSheet";
  /// Called once: true when the player confirmed the purchase.
  using Answer = std::function<void(bool confirmed)>;

  struct Parts {
    rk::Label* title = nullptr;
    rk::Label* price = nullptr;
    rk::Button* confirm = nullptr;
    rk::Button* cancel = nullptr;
  };

  /// Opens a sheet for one product; one already open is cancelled first.
  static StoreSheet& Open(rk::Engine& engine, const std::string& title, const std::string& price,
                          Answer answer);
  static bool IsOpen(rk::Engine& engine);

  void Confirm() { Answered(true); }
  void Cancel() { Answered(false); }

 private:
  void Answered(bool confirmed);

  Answer answer_;
};

}  // namespace rusket
