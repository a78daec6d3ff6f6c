/*
 * Shows one purchase sheet at a time and turns a button or the back key into a single yes or no.
 * Every way out goes through Answered, which closes the sheet and then calls the stored answer.
 */
#include "platform/StoreSheet.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "platform/LocalScreens.h"
#include "platform/OverlayBackKey.h"
#include "ui/Layers.h"

namespace rusket {

StoreSheet& StoreSheet::Open(rk::Engine& engine, const std::string& title, const std::string& price,
                             Answer answer) {
  // The old sheet's caller hears false before the new sheet exists.
  if (rk::GameObject* old = engine.Find(kName))
    if (StoreSheet* s = old->GetComponent<StoreSheet>()) s->Cancel();
  rk::GameObject& root = engine.CreateObject(kName);
  engine.DontDestroyOnLoad(root);  // the store answers even across a scene change
  root.AddComponent<rk::Panel>().SetDepth(layers::kStoreSheet);
  const Parts parts = LocalScreens::Of(engine).BuildStoreSheet(root);
  if (parts.title) parts.title->SetText(title);
  if (parts.price) parts.price->SetText(price);
  StoreSheet& sheet = root.AddComponent<StoreSheet>();
  sheet.answer_ = std::move(answer);
  // The handlers hold a weak reference, so one that fires after the sheet is gone does nothing.
  rk::Weak<StoreSheet> self(&sheet);
  parts.confirm->AddOnClick([self] {
    if (StoreSheet* s = self.Get()) s->Confirm();
  });
  parts.cancel->AddOnClick([self] {
    if (StoreSheet* s = self.Get()) s->Cancel();
  });
  OverlayBackKey::Of(engine).Add(root, [self] {
    if (StoreSheet* s = self.Get()) s->Cancel();
  });
  return sheet;
}

bool StoreSheet::IsOpen(rk::Engine& engine) {
  const rk::GameObject* o = engine.Find(kName);
  return o != nullptr && !o->IsDestroying();
}

void StoreSheet::Answered(bool confirmed) {
  // A second click or back key while the object is being destroyed stops here, which keeps the
  // answer single.
  if (GetGameObject().IsDestroying()) return;
  GetGameObject().Destroy();
  if (auto answer = std::exchange(answer_, nullptr)) answer(confirmed);
}

}  // namespace rusket
