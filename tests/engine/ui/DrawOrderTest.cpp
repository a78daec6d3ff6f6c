/*
 * Checks the order in which drawables reach the frame and what their quads carry. Tests build
 * panels and widgets under the fixture's root, step the engine and compare the drawn sprite names,
 * or read alpha, clip and geometry from the quads. Panels go by depth, widgets inside a panel by
 * depth and then by creation, and a drawable placed at another follows that one instead. The last
 * two tests keep widgets coming, going and moving and expect the same order.
 */
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/UiTest.h"

namespace uitest {

using ::testing::ElementsAre;

/// A non-widget drawable that adds one quad named after its object.
class Marker : public rk::Drawable {
 public:
  void Fill(rk::DrawList& out, const rk::DrawState& state) override {
    rk::DrawQuad& q = out.AddQuad();
    q.sprite = GetGameObject().Name();
    q.clip = state.clip;
    q.tint.a = state.alpha;
  }
};

class DrawOrderTest : public UiTest {
 protected:
  Marker& MakeMarker(std::string name, rk::GameObject& parent) {
    return parent.AddChild(std::move(name)).AddComponent<Marker>();
  }
};

TEST_F(DrawOrderTest, PanelsByDepthThenWidgetsByDepthThenCreation) {
  rk::Panel& top = MakePanel("top", root, 5);
  rk::Panel& low = MakePanel("low", root, 1);
  // Creation order runs against depth here, while low_1 and low_2 share a depth and fall back on
  // creation order.
  MakeSprite("top_b", top.GetGameObject(), {}, {10, 10}, 2);
  MakeSprite("top_a", top.GetGameObject(), {}, {10, 10}, 1);
  MakeSprite("low_1", low.GetGameObject(), {}, {10, 10}, 9);
  MakeSprite("low_2", low.GetGameObject(), {}, {10, 10}, 9);
  MakeSprite("free", root, {}, {10, 10}, 100);  // the implicit screen panel, depth 0
  Step();
  EXPECT_THAT(DrawnSprites(), ElementsAre("free", "low_1", "low_2", "top_a", "top_b"));

  low.SetDepth(10);  // reorders at once, children and all
  Step();
  EXPECT_THAT(DrawnSprites(), ElementsAre("free", "top_a", "top_b", "low_1", "low_2"));
}

TEST_F(DrawOrderTest, HiddenObjectsAndZeroAlphaDrawNothing) {
  rk::Sprite& a = MakeSprite("a", root, {}, {10, 10});
  rk::Sprite& b = MakeSprite("b", root, {}, {10, 10});
  MakeSprite("c", root, {}, {10, 10});
  a.GetGameObject().SetActive(false);
  b.SetAlpha(0.f);
  Step();
  EXPECT_THAT(DrawnSprites(), ElementsAre("c"));
}

TEST_F(DrawOrderTest, PlacedDrawableFollowsItsWidget) {
  rk::Panel& back = MakePanel("back", root, 1);
  rk::Panel& front = MakePanel("front", root, 2);
  rk::Sprite& button = MakeSprite("button", back.GetGameObject(), {}, {10, 10}, 3);
  MakeSprite("under", back.GetGameObject(), {}, {10, 10}, 1);
  MakeSprite("over", back.GetGameObject(), {}, {10, 10}, 5);
  MakeSprite("popup", front.GetGameObject(), {}, {10, 10}, 0);
  // The effect lives elsewhere in the tree but draws just in front of the button.
  Marker& fx = MakeMarker("fx", front.GetGameObject());
  fx.PlaceAt(&button, rk::Drawable::Side::Front);
  Marker& shadow = MakeMarker("shadow", root);
  shadow.PlaceAt(&button, rk::Drawable::Side::Back);
  Step();
  EXPECT_THAT(DrawnSprites(), ElementsAre("under", "shadow", "button", "fx", "over", "popup"));
  EXPECT_EQ(fx.DrawnPanel(), &back);

  button.SetDepth(9);
  Step();
  EXPECT_THAT(DrawnSprites(), ElementsAre("under", "over", "shadow", "button", "fx", "popup"));

  // With its widget hidden the effect falls back to its own panel and depth.
  button.GetGameObject().SetActive(false);
  Step();
  // shadow hangs under root and returns to the screen panel, which draws before back; fx returns
  // to front, after the popup.
  EXPECT_THAT(DrawnSprites(), ElementsAre("shadow", "under", "over", "popup", "fx"));
}

TEST_F(DrawOrderTest, PlacedAtAPanelEdgeAndChainsAndCycles) {
  rk::Panel& p = MakePanel("p", root, 1);
  MakeSprite("w1", p.GetGameObject(), {}, {10, 10}, 1);
  MakeSprite("w2", p.GetGameObject(), {}, {10, 10}, 2);
  MakeSprite("after", root, {}, {10, 10}, 0);
  MakePanel("later", root, 2);
  Marker& first = MakeMarker("first", root);
  first.PlaceAt(&p, rk::Drawable::Side::Back);
  Marker& last = MakeMarker("last", root);
  last.PlaceAt(&p, rk::Drawable::Side::Front);
  Marker& chained = MakeMarker("chained", root);
  // Placed at a drawable that is itself placed, so it has to follow last to the front edge of p.
  // The sprite named "after" comes first all the same, since the screen panel has depth 0 and p
  // has 1.
  chained.PlaceAt(&last, rk::Drawable::Side::Front);
  Step();
  EXPECT_THAT(DrawnSprites(), ElementsAre("after", "first", "w1", "w2", "last", "chained"));

  Marker& x = MakeMarker("x", root);
  Marker& y = MakeMarker("y", root);
  x.PlaceAt(&y, rk::Drawable::Side::Front);
  y.PlaceAt(&x, rk::Drawable::Side::Front);
  Step();  // a cycle draws both in their own places instead of losing them
  const auto drawn = DrawnSprites();
  // Counts instead of positions: the test asks that neither is lost or drawn twice, not where it
  // lands.
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "x"), 1);
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "y"), 1);
}

TEST_F(DrawOrderTest, NestedPanelsMultiplyAlphaAndIntersectClips) {
  rk::Panel& outer = MakePanel("outer", root, 1);
  outer.SetAlpha(0.5f);
  outer.SetClip({200, 200});
  rk::Panel& inner = MakePanel("inner", outer.GetGameObject(), 2);
  inner.GetGameObject().SetLocalPosition({100, 0, 0});
  inner.SetAlpha(0.5f);
  // The outer clip spans -100 to 100 both ways. The inner one, centred on x 100, spans 50 to 150
  // and -200 to 200, so they share x 50 to 100 and y -100 to 100. Alpha is 0.5 * 0.5 * 0.5 =
  // 0.125.
  inner.SetClip({100, 400});
  rk::Sprite& s = MakeSprite("s", inner.GetGameObject(), {}, {10, 10});
  s.SetAlpha(0.5f);
  Step();
  const rk::DrawList& f = engine.Frame();
  ASSERT_EQ(f.quads.size(), 1u);
  EXPECT_FLOAT_EQ(f.quads[0].tint.a, 0.125f);
  EXPECT_TRUE(f.quads[0].clip.enabled);
  EXPECT_EQ(f.quads[0].clip.min, glm::vec2(50, -100));
  EXPECT_EQ(f.quads[0].clip.max, glm::vec2(100, 100));
}

TEST_F(DrawOrderTest, SpriteGeometryFillAndNaturalSize) {
  ui.Sprites().Set("coin", {48, 40});
  rk::Sprite& s = MakeSprite("coin", root, {100, 50}, {10, 10});
  s.SetPivot({0.f, 1.f});  // top-left on the object's position
  // Replaces the 10 by 10 with the registered 48 by 40, which the scale of 2 makes 96 by 80. With
  // the top-left corner on (100, 50) the centre is (100 + 48, 50 - 40) = (148, 10). The fill
  // amount of 1.7 is cut to 1.
  s.MakePixelPerfect();
  s.SetFillMode(rk::Sprite::FillMode::Radial);
  s.SetFillAmount(1.7f);
  s.GetGameObject().SetLocalScale({2, 2, 1});
  rk::Sprite& unknown = MakeSprite("unknown_sprite", root, {}, {10, 10});
  unknown.MakePixelPerfect();
  Step();
  const rk::DrawQuad& q = engine.Frame().quads[0];
  EXPECT_EQ(q.size, glm::vec2(96, 80));
  EXPECT_EQ(q.center, glm::vec2(148, 10));
  EXPECT_EQ(q.fillMode, 3);
  EXPECT_FLOAT_EQ(q.fillAmount, 1.f);
  EXPECT_EQ(unknown.Size(), rk::SpriteSizes::kDefaultSize);
}

TEST_F(DrawOrderTest, SteadyFrameReusesTheDrawListStrings) {
  // Names this long live on the heap, so data() tells whether a quad kept its string buffer or got
  // a new one.
  for (int i = 0; i < 20; ++i)
    MakeSprite("a_sprite_name_longer_than_small_strings_" + std::to_string(i), root, {}, {1, 1});
  Step(3);
  const char* before = engine.Frame().quads[5].sprite.data();
  std::vector<const char*> buffers;
  for (const auto& q : engine.Frame().quads) buffers.push_back(q.sprite.data());
  Step(2);
  std::vector<const char*> after;
  for (const auto& q : engine.Frame().quads) after.push_back(q.sprite.data());
  // Sorted because a buffer may serve another quad from frame to frame; what counts is that the
  // set of buffers is the same.
  std::sort(buffers.begin(), buffers.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(buffers, after) << before;
}

// Frames in which widgets come and go, change depth and change panel arrive mostly in last frame's
// order; what they draw must still be the order of the rules, whatever changed.
TEST_F(DrawOrderTest, ChurningFramesKeepTheRulesOrder) {
  rk::Panel& low = MakePanel("low", root, 1);
  rk::Panel& high = MakePanel("high", root, 2);
  struct Entry {
    rk::Sprite* sprite;
    int created;
  };
  std::vector<Entry> sprites;
  for (int i = 0; i < 16; ++i) {
    // Six sprites go to high and ten to low, with depths 0, 2, 4, 1, 3 and round again, so
    // creation and depth disagree from the start.
    rk::Panel& panel = i % 3 == 0 ? high : low;
    sprites.push_back({&MakeSprite(std::string(1, static_cast<char>('a' + i)), panel.GetGameObject(), {},
                                   {10, 10}, (i * 7) % 5),
                       i});
  }
  Marker& fx = MakeMarker("fx", root);
  // A fixed seed gives the same churn on each run, so a failing frame can be met again. The
  // unsigned product wraps by definition, and the shift drops the low bits, which repeat soonest
  // in such a generator.
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int frame = 0; frame < 60; ++frame) {
    SCOPED_TRACE(frame);
    Entry& shown = sprites[next(16)];
    shown.sprite->GetGameObject().SetActive(!shown.sprite->GetGameObject().ActiveSelf());
    sprites[next(16)].sprite->SetDepth(static_cast<int>(next(5)));
    if (next(4) == 0) {
      rk::GameObject& moved = sprites[next(16)].sprite->GetGameObject();
      // The model below keeps the sprite's created index, so a widget that changes panel must keep
      // its place by creation and not go last.
      moved.SetParent(&(moved.Parent() == &low.GetGameObject() ? high : low).GetGameObject());
    }
    rk::Sprite* anchor = sprites[next(16)].sprite;
    fx.PlaceAt(anchor, next(2) == 0 ? rk::Drawable::Side::Front : rk::Drawable::Side::Back);
    Step();

    std::vector<const Entry*> visible;
    for (const Entry& e : sprites)
      if (e.sprite->GetGameObject().ActiveInHierarchy()) visible.push_back(&e);
    const auto key = [&](const Entry* e) {
      const bool inHigh = e->sprite->GetGameObject().Parent() == &high.GetGameObject();
      // Compares panel, then depth, then creation; false sorts before true, so low comes first.
      // The created index makes each key unique, so std::sort, which is not stable, has one
      // possible result.
      return std::tuple(inHigh, e->sprite->Depth(), e->created);
    };
    std::sort(visible.begin(), visible.end(), [&](auto* a, auto* b) { return key(a) < key(b); });
    std::vector<std::string> expected;
    const bool placed = anchor->GetGameObject().ActiveInHierarchy();
    if (!placed) expected.push_back("fx");  // its own place: the screen's panel, before both
    for (const Entry* e : visible) {
      const bool here = placed && e->sprite == anchor;
      if (here && fx.PlacementSide() == rk::Drawable::Side::Back) expected.push_back("fx");
      expected.push_back(e->sprite->GetGameObject().Name());
      if (here && fx.PlacementSide() == rk::Drawable::Side::Front) expected.push_back("fx");
    }
    ASSERT_EQ(DrawnSprites(), expected);
  }
}

// A panel of many widgets hidden and shown again, several times between two frames and with some
// of its widgets destroyed on the way, draws what is left in the order of the rules.
TEST_F(DrawOrderTest, ManyHiddenAndShownBetweenFramesKeepTheRulesOrder) {
  rk::Panel& panel = MakePanel("panel", root, 1);
  MakeSprite("first", panel.GetGameObject(), {}, {10, 10}, 0);
  rk::GameObject& group = panel.GetGameObject().AddChild("group");
  std::vector<rk::Sprite*> rows;
  for (int i = 0; i < 100; ++i)
    rows.push_back(&MakeSprite("row" + std::to_string(100 + i), group, {}, {10, 10}, 1));
  MakeSprite("last", panel.GetGameObject(), {}, {10, 10}, 2);
  Step();
  ASSERT_EQ(DrawnSprites().size(), 102u);

  // Each round removes and adds the whole group with no frame in between, so a row must not end up
  // listed twice or out of order.
  for (int i = 0; i < 3; ++i) {
    group.SetActive(false);
    group.SetActive(true);
  }
  group.SetActive(false);
  rows[10]->GetGameObject().Destroy();  // gone while hidden
  group.SetActive(true);
  rows[20]->GetGameObject().Destroy();  // gone while shown: still listed until the frame ends
  rows[30]->GetGameObject().SetActive(false);
  MakeSprite("late", group, {}, {10, 10}, 1);
  // The row destroyed while shown goes at the end of the first frame; the second is the one
  // compared.
  Step();
  Step();

  const auto expected = [](std::vector<int> missing) {
    std::vector<std::string> names{"first"};
    for (int i = 0; i < 100; ++i)
      if (std::find(missing.begin(), missing.end(), i) == missing.end())
        names.push_back("row" + std::to_string(100 + i));
    // Shares depth 1 with the rows but was created after them; "last" has depth 2.
    names.push_back("late");
    names.push_back("last");
    return names;
  };
  EXPECT_EQ(DrawnSprites(), expected({10, 20, 30}));

  // Comes back between rows 29 and 31, by creation, not behind "late".
  rows[30]->GetGameObject().SetActive(true);
  Step();
  EXPECT_EQ(DrawnSprites(), expected({10, 20}));
}

}  // namespace uitest
