#pragma once
// A null-backend engine with helpers to build widgets and touch the screen.

#include <gtest/gtest.h>

#include <string>

#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "support/EngineTest.h"

namespace uitest {

class UiTest : public rktest::EngineTest {
 protected:
  UiTest() : EngineTest(7) {}

  rk::GameObject& root = engine.CreateObject("Root");

  void TearDown() override { rk::Localization::Shared().Clear(); }

  rk::Sprite& MakeSprite(std::string name, rk::GameObject& parent, glm::vec2 pos, glm::vec2 size,
                         int depth = 0) {
    rk::GameObject& o = parent.AddChild(std::move(name));
    o.SetLocalPosition({pos.x, pos.y, 0.f});
    rk::Sprite& s = o.AddComponent<rk::Sprite>();
    s.SetSpriteName(o.Name());
    s.SetSize(size);
    s.SetDepth(depth);
    return s;
  }

  rk::Button& MakeButton(std::string name, rk::GameObject& parent, glm::vec2 pos, glm::vec2 size,
                         int depth = 0) {
    rk::Sprite& s = MakeSprite(std::move(name), parent, pos, size, depth);
    return s.GetGameObject().AddComponent<rk::Button>();
  }

  rk::Panel& MakePanel(std::string name, rk::GameObject& parent, int depth) {
    rk::Panel& p = parent.AddChild(std::move(name)).AddComponent<rk::Panel>();
    p.SetDepth(depth);
    return p;
  }

  /// Screen pixels of a world point (the null screen is the design screen).
  glm::vec2 Screen(glm::vec2 world) {
    const glm::vec3 s = engine.MainCamera().WorldToScreen({world.x, world.y, 0.f});
    return {s.x, s.y};
  }
  void Touch(rk::InputEvent::Type type, glm::vec2 world) {
    backend.Push(rk::InputEvent::Pointer(type, Screen(world)));
  }
  /// Press and release at a world point within one frame.
  void Tap(glm::vec2 world) {
    Touch(rk::InputEvent::Type::PointerDown, world);
    Touch(rk::InputEvent::Type::PointerUp, world);
    Step();
  }

  /// Sprite names of the last frame's quads, in draw order.
  std::vector<std::string> DrawnSprites() const {
    std::vector<std::string> names;
    const rk::DrawList& f = const_cast<rk::Engine&>(engine).Frame();
    for (const rk::DrawItem& item : f.order)
      if (item.kind == rk::DrawItem::Kind::Quad) names.push_back(f.quads[item.index].sprite);
    return names;
  }
};

}  // namespace uitest
