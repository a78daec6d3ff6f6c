#pragma once
// Shortcuts that change one coordinate of an object's position, rotation or scale and keep the
// other two. World values go through the parents; rotations are local Euler angles in degrees.

#include <glm/vec3.hpp>

#include "engine/Enum.h"

namespace rk {
class GameObject;
}

namespace rusket {

class VectorUtil {
 public:
  RK_ENUM(TYPE, x, y, z)

  VectorUtil() = delete;

  // World position.
  static void x(rk::GameObject& obj, float v);
  static void y(rk::GameObject& obj, float v);
  static void z(rk::GameObject& obj, float v);
  static void addx(rk::GameObject& obj, float v);
  static void addy(rk::GameObject& obj, float v);
  static void addz(rk::GameObject& obj, float v);
  static void zero(rk::GameObject& obj);
  static void zeroX(rk::GameObject& obj);
  static void zeroY(rk::GameObject& obj);
  static void zeroZ(rk::GameObject& obj);

  // Local position.
  static void localx(rk::GameObject& obj, float v);
  static void localy(rk::GameObject& obj, float v);
  static void localz(rk::GameObject& obj, float v);
  static void addlocalx(rk::GameObject& obj, float v);
  static void addlocaly(rk::GameObject& obj, float v);
  static void addlocalz(rk::GameObject& obj, float v);
  static void localZero(rk::GameObject& obj);
  static void localZeroX(rk::GameObject& obj);
  static void localZeroY(rk::GameObject& obj);
  static void localZeroZ(rk::GameObject& obj);

  // Local scale.
  static void scaleX(rk::GameObject& obj, float v);
  static void scaleY(rk::GameObject& obj, float v);
  static void scaleZ(rk::GameObject& obj, float v);
  /// The flat scale (v, v, 1).
  static glm::vec3 scale2D(float v) { return {v, v, 1.f}; }

  // Rotation.
  /// Turns the object by v degrees about the screen axis, from its current rotation.
  static void rotateAddZ(rk::GameObject& obj, float v);
  /// Sets the rotation about the vertical axis to v degrees.
  static void rotatey(rk::GameObject& obj, float v);

  // The same by axis.
  static void Set(rk::GameObject& obj, TYPE axis, float v);
  static void Add(rk::GameObject& obj, TYPE axis, float v);
  static void SetLocal(rk::GameObject& obj, TYPE axis, float v);
  static void AddLocal(rk::GameObject& obj, TYPE axis, float v);
  static void SetScale(rk::GameObject& obj, TYPE axis, float v);
};

}  // namespace rusket
