#pragma once
// The cloud-save panel: uploads the stored save document to the cloud service, or downloads the
// cloud copy after a yes. A downloaded document must pass the save's own validation and come
// from this version of the game or an older one; anything else is refused with a message and
// changes nothing. An accepted one is stored as the save and the game scene starts over on it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Required.h"
#include "platform/CloudSave.h"
#include "ui/APopup.h"

namespace rk {
class Button;
class Label;
}  // namespace rk

namespace rusket {

class PopupCloudSave : public APopup {
 public:
  /// Why a downloaded document is refused.
  enum class Refusal { None, Unreadable, Newer };

  rk::Required<rk::Button> btn_wall{*this, "btn_wall"};
  rk::Required<rk::Button> btn_close{*this, "btn_close"};
  rk::Required<rk::Button> btn_list{*this, "btn_list"};
  rk::Required<rk::Button> btn_save{*this, "btn_save"};
  rk::Required<rk::Button> btn_load{*this, "btn_load"};
  rk::Required<rk::Label> lb_lastUpdate{*this, "lb_lastUpdate"};

  /// The service (the local one over the data directory unless a test sets another).
  void SetService(std::unique_ptr<CloudService> service);
  CloudService& Service();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void AskSave();
  void AskLoad();
  /// The actions behind the yes of each question.
  void SaveGame();
  void LoadGame();
  /// What the cloud copy's outcome does (success: remember the moment, save, tell the player).
  static void SaveGameResult(bool isSuccess, const std::string& description);
  /// Stores an accepted document and starts the game scene over; false when refused.
  bool LoadGameResult(bool isSuccess, const std::string& data);
  /// Whether a downloaded document may replace the save.
  static Refusal Check(std::string_view document);
  /// "Last saved" with the cloud copy's moment and size.
  void ShowLastUpdate();

 private:
  std::unique_ptr<CloudService> service_;
};

}  // namespace rusket
