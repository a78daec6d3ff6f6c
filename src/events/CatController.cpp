#include "events/CatController.h"

#include <algorithm>
#include <array>

#include "core/EventManager.h"
#include "data/AlbumBase.h"
#include "engine/GameObject.h"
#include "events/CharCat.h"
#include "keys/GameManagerKeys.h"
#include "ui/PoolManager.h"

namespace rusket {

void CatController::Start() {
  catList.clear();
  catList.reserve(MaxCat);
  EventManager::AddListener(EVENT::MAKE, this, &CatController::MakeCat);
}

void CatController::MakeCat(int coinPower) {
  if (static_cast<int>(catList.size()) >= MaxCat) return;
  rk::GameObject* object = pool->GetObject(true);
  CharCat* cat = object ? object->GetComponent<CharCat>() : nullptr;
  if (cat == nullptr) return;
  object->SetLocalPosition(glm::vec3(0.f));
  catList.push_back(cat);
  // A reused cat still holds the seat of its last visit; that seat is free unless another cat has it.
  cat->SetPos(GetBlankPos(cat));
  // Cats live under this controller's pool, so they never outlive it.
  if (!cat->Finish) cat->Finish = [this](CharCat* done) { FinishAction(done); };
  cat->Play(coinPower);
  if (catList.size() > 4)
    EventManager::Broadcast(GameManagerKeys::EVENT::ALBUM_NEW_GET, AlbumBase::KIND::CAT5);
  if (catList.size() > 9)
    EventManager::Broadcast(GameManagerKeys::EVENT::ALBUM_NEW_GET, AlbumBase::KIND::CAT10);
}

int CatController::GetBlankPos(const CharCat* arriving) const {
  std::array<bool, MaxCat> taken{};
  for (const CharCat* cat : catList)
    if (cat != arriving && cat->posIndex >= 0 && cat->posIndex < MaxCat)
      taken[static_cast<std::size_t>(cat->posIndex)] = true;
  for (int i = 0; i < MaxCat; ++i)
    if (!taken[static_cast<std::size_t>(i)]) return i;
  return -1;
}

void CatController::FinishAction(CharCat* cat) {
  pool->DeActive(&cat->GetGameObject());
  std::erase(catList, cat);
}

}  // namespace rusket
