#pragma once
// A pool of one kind of object (targets, coins, counters, cats, visitors): objects are made from
// a template when none is idle, hidden and kept under the pool when returned, and reused.

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace rusket {

class PoolObject;

class PoolManager : public rk::Component {
 public:
  /// Every object this pool has made, in creation order (destroyed ones are skipped).
  std::vector<rk::Weak<rk::GameObject>> list;
  /// The current template.
  rk::Prefab prefabs;
  /// Where objects live while in use; idle ones live under the pool's own object.
  rk::Weak<rk::GameObject> parent;
  /// The pool serves one template: any idle object will do.
  bool isOnePrefab = true;
  /// Objects made in advance by Initialize.
  int firstCount = 0;
  /// The templates a multi-template pool switches between.
  std::vector<rk::Prefab> prefabList;

  /// An idle object (of the current template unless isOnePrefab), made when there is none;
  /// activated. The flag has no effect. Null only without a template.
  rk::GameObject* GetObject(bool isActive = true);
  /// Hides an object of this pool, moves it under the pool and marks it idle.
  void DeActive(rk::GameObject* object);
  void DeActive(int index);
  void DeActiveAll();
  /// In use (moved under `parent`, its scale restored, shown) or idle.
  void Active(rk::GameObject* object, bool active);
  void Active(int index);
  /// Makes firstCount idle objects.
  void Initialize();
  /// A new object from the current template, appended to `list`; null without a template.
  rk::GameObject* CreateObject();
  /// Objects in use (true) or made (false).
  int GetCount(bool isActive) const;
  const std::vector<rk::Weak<rk::GameObject>>& GetList() const { return list; }
  /// The template of prefabList with exactly this name becomes current; other names change nothing.
  void SetPrefab(std::string_view name);

 private:
  PoolObject* Mine(rk::GameObject* object) const;
  rk::GameObject* At(int index) const;
  /// The pool mark of list[i] as made, so finding an idle object looks up no component.
  std::vector<rk::Weak<PoolObject>> marks_;
};

}  // namespace rusket
