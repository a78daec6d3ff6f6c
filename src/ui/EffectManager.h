#pragma once
// Plays particle effects by name: an idle copy is reused, otherwise the effect is made from its
// preset; each is drawn in front of the widget it belongs to and hides itself when finished.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/RenderQueueModifier.h"

namespace rusket {

class EffectObject;

class EffectManager : public rk::Component {
 public:
  RK_ENUM(NAME, M_2D_Firework_01, M_2D_Charge_01, M_2D_Guard_01, M_2D_Guard_02, M_2D_Hit_01, M_2D_Hit_03,
          M_2D_LightHit_01, M_2D_PickItem_01, M_2D_PickItem_02, M_2D_PickItem_03, M_2D_PickItem_04,
          M_2D_PickItem_05, M_2D_Recovery_01, M_2D_Savepoint_01, M_2D_Status_Curse_01, M_2D_Status_Curse_02,
          M_2D_WaterHit_01, M_2D_WaterMagic_01, M_2D_WaterMagic_02, M_2D_AirExplode_02, M_2D_Buff_03,
          CFXM4_SmokePuff, CFXM4_Magical_Ring, CFXM4_Magical_Ring_Loop, CFXM4_Hit_Paint_C, M_2D_Aim_01,
          CFXM4_Wave_Explosion, M_2D_Star_01, M_2D_DarkMagic_01, M_2D_Sing_01, M_2D_ItemDrop_01,
          FX_Fireworks_3, M_2D_BoostSpeed_01, M_2D_Status_Sleep_01)

  /// The first manager created; null once it is gone.
  static inline EffectManager* instance = nullptr;
  static EffectManager* Instance() { return instance; }

  /// Layers where effects live while the stage or the home map is shown.
  rk::Weak<rk::GameObject> parentGame;
  rk::Weak<rk::GameObject> parentHome;
  /// Every effect object made, in order.
  std::vector<rk::Weak<rk::GameObject>> pool;

  /// Plays `name` at world position `pos`, drawn in front of the first shown widget under
  /// `renderGO` (every effect is ordered in front). Null when the effect does not exist.
  EffectObject* Play(NAME name, const glm::vec3& pos, rk::GameObject* renderGO = nullptr,
                     RenderQueueModifier::renderType renderType = RenderQueueModifier::renderType::front,
                     bool isPreload = false);
  void Stop(rk::GameObject* go);
  void Stop(EffectObject* eff);
  void StopAll();
  /// Plays every effect once out of sight, sounds muted for a second, so first uses do not stall.
  void preLoad();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  rk::GameObject* FindIdle(NAME name) const;
  bool muting_ = false;
};

}  // namespace rusket
