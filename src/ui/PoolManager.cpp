/*
 * Hands out objects instantiated from a template and takes them back for reuse. Every object made
 * here carries a PoolObject whose owner, scale and in-use flag decide what the pool may do with
 * it; activating and returning both go through Mine, so null and another pool's objects are
 * ignored. A returned object is hidden and moved under the pool's own object. The list holds weak
 * references and is not compacted here, so indices stay put when an object is destroyed.
 */
#include "ui/PoolManager.h"

#include "ui/PoolObject.h"

namespace rusket {

PoolObject* PoolManager::Mine(rk::GameObject* object) const {
  if (!object) return nullptr;
  PoolObject* po = object->GetComponent<PoolObject>();
  return po && po->owner == this ? po : nullptr;
}

rk::GameObject* PoolManager::At(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(index)].Get();
}

rk::GameObject* PoolManager::CreateObject() {
  if (!prefabs) return nullptr;
  rk::GameObject& object = prefabs.Instantiate(GetEngine(), &GetGameObject());
  PoolObject& po = object.AddComponent<PoolObject>();
  po.owner = this;
  // Read before the move under parent, so later activations restore the scale the template gave.
  po.scale = object.LocalScale();
  if (rk::GameObject* p = parent.Get()) {
    object.SetParent(p);
    object.SetLocalScale(po.scale);
  }
  list.emplace_back(&object);
  // marks_ grows only while it runs parallel to list: with 2 marks and a list of 3 after the
  // append, the third mark is added. If list was changed elsewhere the sizes disagree, and
  // GetObject looks the component up instead.
  if (marks_.size() + 1 == list.size()) marks_.emplace_back(&po);
  return &object;
}

void PoolManager::Initialize() {
  for (int i = 0; i < firstCount; ++i)
    if (rk::GameObject* object = CreateObject()) DeActive(object);
}

rk::GameObject* PoolManager::GetObject(bool /*isActive*/) {
  rk::GameObject* found = nullptr;
  for (std::size_t i = 0; i < list.size(); ++i) {
    rk::GameObject* object = list[i].Get();
    if (!object) continue;
    const PoolObject* po = i < marks_.size() ? marks_[i].Get() : nullptr;
    if (!po || &po->GetGameObject() != object) po = object->GetComponent<PoolObject>();  // list changed
    if (!po || po->isActive) continue;
    // Templates are told apart by object name alone, so an idle object that has been renamed is no
    // longer found here.
    if (!isOnePrefab && object->Name() != prefabs.name) continue;
    found = object;
    break;
  }
  if (!found) found = CreateObject();
  if (found) Active(found, true);
  return found;
}

void PoolManager::Active(rk::GameObject* object, bool active) {
  PoolObject* po = Mine(object);
  if (!po) return;
  if (!active) {
    DeActive(object);
    return;
  }
  if (rk::GameObject* p = parent.Get()) object->SetParent(p);
  object->SetLocalScale(po->scale);
  po->isActive = true;
  object->SetActive(true);
}

void PoolManager::Active(int index) { Active(At(index), true); }

void PoolManager::DeActive(rk::GameObject* object) {
  PoolObject* po = Mine(object);
  if (!po) return;
  object->SetActive(false);
  object->SetParent(&GetGameObject());
  po->isActive = false;
}

void PoolManager::DeActive(int index) { DeActive(At(index)); }

void PoolManager::DeActiveAll() {
  for (const auto& weak : list) DeActive(weak.Get());
}

int PoolManager::GetCount(bool isActive) const {
  int n = 0;
  for (const auto& weak : list) {
    const rk::GameObject* object = weak.Get();
    if (!object) continue;
    const PoolObject* po = object->GetComponent<PoolObject>();
    if (!isActive || (po && po->isActive)) ++n;
  }
  return n;
}

void PoolManager::SetPrefab(std::string_view name) {
  for (const rk::Prefab& p : prefabList)
    if (p.name == name) {
      prefabs = p;
      return;
    }
}

}  // namespace rusket
