#pragma once
// The options and the popups it opens, built hidden under the scene's popup root; open them
// through the game's popup list. Paths: //PopupOption/btn_music, //PopupOption/btn_sfx,
// //PopupOption/btn_language, //PopupOption/btn_statistics, //PopupOption/btn_cloud,
// //PopupOption/btn_reset, //PopupOption/btn_close; //PopupLanguage/btn_japanese (each language's
// button as PopupLanguage::kChoices names it); //PopupStatistics/btn_close;
// //PopupCloudSave/btn_save, //PopupCloudSave/btn_load.

namespace rk {
class GameObject;
}

namespace rusket {

class PopupCloudSave;
class PopupLanguage;
class PopupOption;
class PopupStatistics;

PopupOption& BuildPopupOption(rk::GameObject& parent, int depth);
PopupLanguage& BuildPopupLanguage(rk::GameObject& parent, int depth);
/// `depth` and `depth + 1` (its list) are its panels.
PopupStatistics& BuildPopupStatistics(rk::GameObject& parent, int depth);
PopupCloudSave& BuildPopupCloudSave(rk::GameObject& parent, int depth);

}  // namespace rusket
