/*
 * Reads the object's whole vector, changes one component and writes the vector back, since the
 * setters used here take all three coordinates. The named position and scale shortcuts mostly
 * forward to the axis versions, Set, Add, SetLocal, AddLocal and SetScale, so a change there
 * reaches them all. The two rotation methods do the same with Euler angles on their own.
 */
#include "core/VectorUtil.h"

#include "engine/GameObject.h"

namespace rusket {

namespace {

// Relies on TYPE listing x, y, z in that order, so that the values 0, 1, 2 match glm's component
// indices.
int Index(VectorUtil::TYPE axis) { return static_cast<int>(axis); }

}  // namespace

// With an unrotated, unscaled parent at x 10 and a child at local x 2, setting 5 moves the child
// from world x 12 to 5, so its local x becomes -5.
void VectorUtil::Set(rk::GameObject& obj, TYPE axis, float v) {
  glm::vec3 p = obj.Position();
  p[Index(axis)] = v;
  obj.SetPosition(p);
}

void VectorUtil::Add(rk::GameObject& obj, TYPE axis, float v) {
  glm::vec3 p = obj.Position();
  p[Index(axis)] += v;
  obj.SetPosition(p);
}

// Counts from the parent: under that same parent at x 10, setting 5 puts the child at world x 15.
void VectorUtil::SetLocal(rk::GameObject& obj, TYPE axis, float v) {
  glm::vec3 p = obj.LocalPosition();
  p[Index(axis)] = v;
  obj.SetLocalPosition(p);
}

void VectorUtil::AddLocal(rk::GameObject& obj, TYPE axis, float v) {
  glm::vec3 p = obj.LocalPosition();
  p[Index(axis)] += v;
  obj.SetLocalPosition(p);
}

void VectorUtil::SetScale(rk::GameObject& obj, TYPE axis, float v) {
  glm::vec3 s = obj.LocalScale();
  s[Index(axis)] = v;
  obj.SetLocalScale(s);
}

void VectorUtil::x(rk::GameObject& obj, float v) { Set(obj, TYPE::x, v); }
void VectorUtil::y(rk::GameObject& obj, float v) { Set(obj, TYPE::y, v); }
void VectorUtil::z(rk::GameObject& obj, float v) { Set(obj, TYPE::z, v); }
void VectorUtil::addx(rk::GameObject& obj, float v) { Add(obj, TYPE::x, v); }
void VectorUtil::addy(rk::GameObject& obj, float v) { Add(obj, TYPE::y, v); }
void VectorUtil::addz(rk::GameObject& obj, float v) { Add(obj, TYPE::z, v); }
// All three coordinates are replaced, so no read is needed first.
void VectorUtil::zero(rk::GameObject& obj) { obj.SetPosition(glm::vec3(0.f)); }
void VectorUtil::zeroX(rk::GameObject& obj) { Set(obj, TYPE::x, 0.f); }
void VectorUtil::zeroY(rk::GameObject& obj) { Set(obj, TYPE::y, 0.f); }
void VectorUtil::zeroZ(rk::GameObject& obj) { Set(obj, TYPE::z, 0.f); }

void VectorUtil::localx(rk::GameObject& obj, float v) { SetLocal(obj, TYPE::x, v); }
void VectorUtil::localy(rk::GameObject& obj, float v) { SetLocal(obj, TYPE::y, v); }
void VectorUtil::localz(rk::GameObject& obj, float v) { SetLocal(obj, TYPE::z, v); }
void VectorUtil::addlocalx(rk::GameObject& obj, float v) { AddLocal(obj, TYPE::x, v); }
void VectorUtil::addlocaly(rk::GameObject& obj, float v) { AddLocal(obj, TYPE::y, v); }
void VectorUtil::addlocalz(rk::GameObject& obj, float v) { AddLocal(obj, TYPE::z, v); }
void VectorUtil::localZero(rk::GameObject& obj) { obj.SetLocalPosition(glm::vec3(0.f)); }
void VectorUtil::localZeroX(rk::GameObject& obj) { SetLocal(obj, TYPE::x, 0.f); }
void VectorUtil::localZeroY(rk::GameObject& obj) { SetLocal(obj, TYPE::y, 0.f); }
void VectorUtil::localZeroZ(rk::GameObject& obj) { SetLocal(obj, TYPE::z, 0.f); }

void VectorUtil::scaleX(rk::GameObject& obj, float v) { SetScale(obj, TYPE::x, v); }
void VectorUtil::scaleY(rk::GameObject& obj, float v) { SetScale(obj, TYPE::y, v); }
void VectorUtil::scaleZ(rk::GameObject& obj, float v) { SetScale(obj, TYPE::z, v); }

// Adds to the angle read back, so repeated calls accumulate; 350 plus 20 is handed over as 370,
// without wrapping here.
void VectorUtil::rotateAddZ(rk::GameObject& obj, float v) {
  glm::vec3 e = obj.LocalEulerAngles();
  e.z += v;
  obj.SetLocalEulerAngles(e);
}

// Replaces the angle instead of adding, so repeating the call with the same v changes nothing
// more.
void VectorUtil::rotatey(rk::GameObject& obj, float v) {
  glm::vec3 e = obj.LocalEulerAngles();
  e.y = v;
  obj.SetLocalEulerAngles(e);
}

}  // namespace rusket
