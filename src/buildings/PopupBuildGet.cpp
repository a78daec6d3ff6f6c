/*
 * Fills the popup for a drawn building and closes it on a click.
 */
#include "buildings/PopupBuildGet.h"

#include "buildings/ListItemBuild.h"
#include "core/Defines.h"
#include "core/Format.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "state/UserData.h"
#include "ui/EffectManager.h"

namespace rusket {

void PopupBuildGet::Awake() {
  rk::Weak<PopupBuildGet> self(this);
  btn_close->AddOnClick([self] {
    if (PopupBuildGet* p = self.Get()) {
      Defines::PlaySFX("Click");
      p->ClosePopup();
    }
  });
}

// The level is read from the player's record, so the draw has to be recorded before this call.
void PopupBuildGet::SetBuild(int ID) {
  shownID = ID;
  Defines::PlaySFX("NewBuild");
  if (EffectManager* effects = EffectManager::Instance())
    effects->Play(EffectManager::NAME::CFXM4_Wave_Explosion, GetGameObject().Position(),
                  &icon->GetGameObject());
  // Building 7 gives the picture "img_building007" and the name key "Name_Build7".
  icon->SetSpriteName(Format("img_building{0:D3}", ID));
  icon->MakePixelPerfect();
  Defines::LocalizeLabel(lb_name.Get(), Format("Name_Build{0}", ID));
  if (rk::Label* level = lb_level.Get()) {
    const int L = UserData::Instance().GetBuildLevel(ID);
    // Level 0 empties the label, so text from an earlier building does not stay.
    level->SetText(L > 0 ? ListItemBuild::LevelPrefix(L) : std::string());
  }
}

}  // namespace rusket
