/*
 * Feeds pointer, wheel and text events through the backend and checks what buttons, scroll views,
 * toggles, text fields and tooltips make of them. Events wait until a step of the engine takes
 * them up, so several can share a frame and their order in it counts. Callbacks write to a log or
 * a click list that tests compare as a sequence, which shows a missing, extra or misplaced call.
 * Changes made in code, such as hiding a collider or switching touch off, are mostly checked for
 * the calls they cause at once, before another step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tooltip.h"
#include "engine/ui/TooltipSource.h"
#include "support/UiTest.h"

namespace uitest {

using Type = rk::InputEvent::Type;

class InputTest : public UiTest {
 protected:
  std::vector<std::string> log;
  rk::Button& Logged(std::string name, rk::GameObject& parent, glm::vec2 pos, glm::vec2 size, int depth = 0) {
    rk::Button& b = MakeButton(name, parent, pos, size, depth);
    b.AddOnClick([this, name] { log.push_back("click " + name); });
    b.AddOnPress([this, name](bool down) { log.push_back((down ? "down " : "up ") + name); });
    return b;
  }
};

TEST_F(InputTest, TopMostColliderTakesTheTouch) {
  rk::Panel& low = MakePanel("low", root, 1);
  rk::Panel& high = MakePanel("high", root, 2);
  Logged("under", high.GetGameObject(), {0, 0}, {100, 100}, 1);
  Logged("over", high.GetGameObject(), {30, 0}, {100, 100}, 2);
  Logged("deep", low.GetGameObject(), {0, 0}, {400, 400}, 99);  // depth only counts inside a panel
  // under spans x -50 to 50 and over -20 to 80, so of these two the first tap meets just under and
  // the second meets both. The third is off both and reaches deep, which spans 200 each way.
  Tap({-40, 0});
  Tap({40, 0});
  Tap({150, 150});
  EXPECT_THAT(log, ::testing::ElementsAre("down under", "up under", "click under", "down over", "up over",
                                          "click over", "down deep", "up deep", "click deep"));
}

TEST_F(InputTest, WallSwallowsAndDisabledCollidersLetThrough) {
  rk::Button& button = Logged("button", root, {0, 0}, {100, 100});
  rk::Panel& popup = MakePanel("popup", root, 5);
  rk::Collider& wall = popup.GetGameObject().AddChild("wall").AddComponent<rk::Collider>();
  wall.SetArea({720, 1280});
  Tap({0, 0});
  EXPECT_TRUE(log.empty());
  wall.SetColliderEnabled(false);
  Tap({0, 0});
  EXPECT_EQ(log.size(), 3u);
  log.clear();
  button.SetColliderEnabled(false);
  Tap({0, 0});
  button.SetColliderEnabled(true);
  button.GetGameObject().SetActive(false);
  Tap({0, 0});
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, ClickOnlyWhenReleasedOverTheSameButton) {
  Logged("a", root, {-100, 0}, {100, 100});
  Logged("b", root, {100, 0}, {100, 100});
  Touch(Type::PointerDown, {-100, 0});
  // The release goes to the button that got the press, so a hears up, and b hears nothing at all.
  Touch(Type::PointerUp, {100, 0});
  Step();
  EXPECT_THAT(log, ::testing::ElementsAre("down a", "up a"));
}

TEST_F(InputTest, PressedLookRestoresOnRelease) {
  rk::Button& b = MakeButton("b", root, {0, 0}, {100, 100});
  b.SetPressedLook({0.5f, 0.5f, 0.5f, 1.f}, 0.9f);
  Touch(Type::PointerDown, {0, 0});
  Step();
  EXPECT_TRUE(b.IsPressed());
  EXPECT_FLOAT_EQ(b.GetGameObject().LocalScale().x, 0.9f);
  EXPECT_FLOAT_EQ(b.AreaWidget()->Color().r, 0.5f);
  Touch(Type::PointerUp, {0, 0});
  Step();
  EXPECT_FALSE(b.IsPressed());
  EXPECT_FLOAT_EQ(b.GetGameObject().LocalScale().x, 1.f);
  EXPECT_FLOAT_EQ(b.AreaWidget()->Color().r, 1.f);
}

TEST_F(InputTest, TouchSwitchBlocksEverythingAndLetsGoOfAHeldButton) {
  rk::Button& b = Logged("b", root, {0, 0}, {100, 100});
  Touch(Type::PointerDown, {0, 0});
  Step();
  // Lets the held button go in this very call, as up without a click. The release and the tap sent
  // while touch is off must not reach the button, nor arrive once touch is back on.
  ui.SetTouchEnabled(false);
  EXPECT_FALSE(b.IsPressed());
  Touch(Type::PointerUp, {0, 0});
  Tap({0, 0});
  ui.SetTouchEnabled(true);
  EXPECT_THAT(log, ::testing::ElementsAre("down b", "up b"));
}

TEST_F(InputTest, ClippedOutButtonsTakeNoTouch) {
  rk::Panel& view = MakePanel("view", root, 1);
  view.SetClip({200, 200});
  Logged("inside", view.GetGameObject(), {0, 0}, {50, 50});
  // Its collider is enabled and its object active; only the clip, 100 each way from the centre,
  // keeps the touch at y 300 from it.
  Logged("outside", view.GetGameObject(), {0, 300}, {50, 50});
  Step();
  Tap({0, 300});
  Tap({0, 0});
  EXPECT_THAT(log, ::testing::ElementsAre("down inside", "up inside", "click inside"));
}

TEST_F(InputTest, ListenerThatDestroysItsButtonIsSafe) {
  rk::Button& b = MakeButton("b", root, {0, 0}, {100, 100});
  int later = 0;
  // Destroys the button while its click listeners are being called. The second listener must not
  // run, and the object is gone a frame later.
  b.AddOnClick([&b] { b.GetGameObject().Destroy(); });
  b.AddOnClick([&later] { ++later; });
  Tap({0, 0});
  Step();
  EXPECT_EQ(later, 0);
  EXPECT_EQ(root.ChildCount(), 0u);
}

class Hint : public rk::Component, public rk::TooltipSource {
 public:
  // Expects the shared tooltip to be there: a test that lets the pointer rest on a Hint creates a
  // Tooltip first.
  void OnTooltip(bool show) override {
    auto* tip = rk::UISystem::Of(GetEngine()).SharedTooltip();
    if (show)
      tip->Show("hello", {0, 0});
    else
      tip->Hide();
  }
};

TEST_F(InputTest, TooltipShowsAfterRestingAndHidesOnLeave) {
  rk::Tooltip& tip = rk::Tooltip::Create(root);
  rk::Button& b = MakeButton("b", root, {0, 0}, {100, 100});
  b.GetGameObject().AddComponent<Hint>();
  Touch(Type::PointerMove, {0, 0});
  Step();
  EXPECT_FALSE(tip.Showing());
  Step(40);
  EXPECT_TRUE(tip.Showing());
  EXPECT_EQ(tip.ShownText(), "hello");
  Touch(Type::PointerMove, {300, 300});
  Step();
  EXPECT_FALSE(tip.Showing());

  // A finger has no hover: holding still shows the tooltip, letting go hides it.
  Touch(Type::PointerDown, {0, 0});
  Step(40);
  EXPECT_TRUE(tip.Showing());
  Touch(Type::PointerUp, {0, 0});
  Step();
  EXPECT_FALSE(tip.Showing());
}

class ScrollTest : public UiTest {
 protected:
  rk::ScrollView* view = nullptr;
  rk::GameObject* content = nullptr;
  std::vector<std::string> clicks;

  void SetUp() override {
    rk::Panel& panel = MakePanel("view", root, 1);
    panel.SetClip({300, 400});
    content = &panel.GetGameObject().AddChild("content");
    for (int i = 0; i < 10; ++i) {  // rows 100 high from the view's top edge down: 1000 in all
      // Rows are centred on y 150, 50 and so on to -750, so the content runs from 200 to -800 and
      // the view, 200 each way, shows the first four at rest.
      rk::Button& row = MakeButton("row" + std::to_string(i), *content, {0, 150.f - 100.f * i}, {300, 100});
      row.AddOnClick([this, i] { clicks.push_back("row" + std::to_string(i)); });
    }
    view = &panel.GetGameObject().AddComponent<rk::ScrollView>();
    Step();
  }
  // 200 at the top of the list; it grows as the rows are scrolled up, to 800 when the last row
  // meets the bottom edge.
  float Top() const { return view->ContentBounds().max.y; }
  void Drag(glm::vec2 from, glm::vec2 by, int steps) {
    Touch(Type::PointerDown, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      Touch(Type::PointerMove, from + by * (static_cast<float>(i) / steps));
      Step();
    }
    Touch(Type::PointerUp, from + by);
    Step();
  }
};

TEST_F(ScrollTest, DragScrollsAndCancelsTheRowPress) {
  Drag({0, 0}, {0, 200}, 10);
  EXPECT_TRUE(clicks.empty());
  EXPECT_GT(Top(), 400.f);  // moved up by the drag, then by momentum
  Step(300);
  EXPECT_FALSE(view->IsMoving());
  EXPECT_GE(Top(), 200.f);  // at rest inside the view
  EXPECT_LE(view->ContentBounds().min.y, -200.f);
}

TEST_F(ScrollTest, AClipSetWhileTheViewIsShownTakesTheDrags) {
  rk::Panel& panel = *view->GetGameObject().GetComponent<rk::Panel>();
  // The new clip covers y 150 to 350. The point at 300 is above the rows, whose top is 200, so the
  // view itself has to take it; -150 was inside the old clip.
  panel.SetClip({300, 200}, {0, 250});  // moved up, above where the view was
  Step();
  EXPECT_EQ(ui.HitTest({0, 300}), view) << "inside the new clip, off the rows";
  EXPECT_EQ(ui.HitTest({0, -150}), nullptr) << "where only the old clip was";
  Touch(Type::PointerDown, {0, 300});
  Step();
  Touch(Type::PointerMove, {0, 340});
  Step();
  EXPECT_TRUE(view->IsDragging());
  Touch(Type::PointerUp, {0, 340});
  Step();
}

TEST_F(ScrollTest, TheMouseWheelScrollsByNotchesAndStopsAtTheEdges) {
  const auto wheel = [&](glm::vec2 at, float notches) {
    rk::InputEvent e = rk::InputEvent::Pointer(Type::Wheel, Screen(at));
    e.wheel = {0.f, notches};
    backend.Push(e);
    Step();
  };
  const float top = Top();
  wheel({0, 0}, -2.f);  // towards the user, over a row: the rows further down come up
  EXPECT_FLOAT_EQ(Top(), top + 2.f * rk::ScrollView::kWheelStep);
  wheel({0, 0}, 1.f);
  EXPECT_FLOAT_EQ(Top(), top + rk::ScrollView::kWheelStep);
  wheel({0, 0}, 5.f);  // past the top: it stops there, with no spring
  EXPECT_FLOAT_EQ(Top(), top);
  wheel({0, 0}, -100.f);  // past the bottom: the last row rests on the view's bottom edge
  EXPECT_FLOAT_EQ(view->ContentBounds().min.y, view->ViewBounds().min.y);
  const float bottom = Top();
  wheel({500, 0}, 3.f);  // outside the view
  EXPECT_FLOAT_EQ(Top(), bottom);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollTest, SpringsBackWhenPulledPastTheTop) {
  // The list already rests at its top, so the 200 of drag count half and the top edge comes down
  // to about 100 before the spring returns it.
  Drag({0, 0}, {0, -200}, 10);
  EXPECT_LT(Top(), 200.f);  // pulled down, at half speed past the edge
  EXPECT_GT(Top(), 50.f);
  Step(120);
  EXPECT_NEAR(Top(), 200.f, 0.01f);
  EXPECT_FALSE(view->IsMoving());
}

TEST_F(ScrollTest, ResetPositionAndTapsStillClick) {
  view->MoveContent({0, 350});
  view->ResetPosition();
  EXPECT_NEAR(Top(), 200.f, 0.01f);
  Tap({0, 150});
  EXPECT_THAT(clicks, ::testing::ElementsAre("row0"));
}

TEST_F(ScrollTest, ResetPositionSeesRowsAddedInTheSameFrame) {
  // A list that fills its rows when it opens measures them in the frame it was last measured.
  EXPECT_NEAR(Top(), 200.f, 0.01f);
  // Spans y 200 to 300 and raises the content's top to 300. Top() has just measured the old bounds
  // in this frame, so a reset that relied on them would leave the new row above the view. Measured
  // again, the content moves down by 100 and the row is centred on 150.
  MakeButton("row_new", *content, {0, 250.f}, {300, 100});
  view->ResetPosition();
  EXPECT_NEAR(Top(), 200.f, 0.01f);
  EXPECT_NEAR(content->Find("row_new")->Position().y, 150.f, 0.01f);
}

TEST_F(UiTest, ToggleGroupsAreExclusive) {
  std::vector<rk::Toggle*> tabs;
  for (int i = 0; i < 3; ++i) {
    rk::GameObject& o = root.AddChild("tab" + std::to_string(i));
    o.SetLocalPosition({i * 200.f - 200.f, 0, 0});
    o.AddComponent<rk::Sprite>().SetSize({100, 100});
    rk::Toggle& t = o.AddComponent<rk::Toggle>();
    // Tabs stand at x -200, 0 and 200, so the taps on the origin meet the middle one. Sharing
    // group 1 is what turns the first off when it goes on.
    t.SetGroup(1);
    t.SetCheckmark(&o.AddChild("check"));
    tabs.push_back(&t);
  }
  tabs[0]->SetValue(true);
  Tap({0, 0});
  EXPECT_FALSE(tabs[0]->Value());
  EXPECT_TRUE(tabs[1]->Value());
  EXPECT_FALSE(tabs[0]->GetGameObject().Child(0).ActiveSelf());
  Tap({0, 0});  // clicking the one that is on keeps it on
  EXPECT_TRUE(tabs[1]->Value());
}

TEST_F(UiTest, TextInputTypesDeletesLimitsAndSubmits) {
  rk::GameObject& o = root.AddChild("input");
  o.AddComponent<rk::Sprite>().SetSize({300, 60});
  rk::TextInput& input = o.AddComponent<rk::TextInput>();
  rk::Label& label = o.AddChild("lb").AddComponent<rk::Label>();
  input.SetLabel(&label);
  input.SetDefaultText("name");
  input.SetCharacterLimit(4);
  std::vector<std::string> submitted;
  input.AddOnSubmit([&](const std::string& s) { submitted.push_back(s); });
  EXPECT_EQ(label.Text(), "name");
  Tap({0, 0});
  ASSERT_EQ(ui.Focused(), &input);
  // Pushed together and taken in one frame, so they must apply in order. The second piece is two
  // bytes but counts as one character, which leaves one free of the four.
  for (const char* t : {"ab", "\xC3\xA9", "[ff0000]x", "\b", "\n"}) {
    rk::InputEvent e = rk::InputEvent::Of(Type::Text);
    e.text = t;
    backend.Push(e);
  }
  Step();
  // "[ff0000]x" is cut to the one character left, and "\b" takes it away again.
  EXPECT_THAT(submitted, ::testing::ElementsAre("ab\xC3\xA9"));
  EXPECT_EQ(label.Text(), "ab\xC3\xA9");
  // The limit holds for values set in code too, and markup counts as plain characters: the first
  // four are "[ff0".
  input.SetValue("[ff0000]red");
  EXPECT_EQ(input.Value(), "[ff0");
}

// A name field as the home map has it: a centred label on a plate, a caret child.
class CaretTest : public InputTest {
 protected:
  CaretTest() {
    rk::GameObject& o = root.AddChild("input");
    o.AddComponent<rk::Sprite>().SetSize({300, 60});
    input = &o.AddComponent<rk::TextInput>();
    label = &o.AddChild("lb").AddComponent<rk::Label>();
    // The label is 270 wide on a 300 plate. Shrinking instead of wrapping keeps a long name on one
    // line inside it.
    label->SetOverflow(rk::Label::Overflow::Shrink);
    label->SetSize({270, 44});
    label->SetAlignment(rk::Label::Alignment::Center);
    label->SetWrap(false);
    input->SetLabel(label);
    input->SetDefaultText("My Home");
    input->SetCharacterLimit(20);
    caret = &o.AddChild("caret").AddComponent<rk::Sprite>();
    input->SetCaret(caret);
  }
  void Key(std::string_view text) {
    rk::InputEvent e = rk::InputEvent::Of(Type::Text);
    e.text = std::string(text);
    backend.Push(e);
    Step();
  }
  /// Where the caret stands, in world units.
  glm::vec3 Caret() const { return caret->GetGameObject().Position(); }
  /// The label's printed text, left and right ends in world units.
  std::pair<float, float> TextEnds() const {
    const float middle = label->GetGameObject().Position().x;
    // Half the printed width to each side holds because the label is centred on its position;
    // another alignment would need another sum.
    const float half = label->PrintedSize().x / 2.f;
    return {middle - half, middle + half};
  }

  rk::TextInput* input = nullptr;
  rk::Label* label = nullptr;
  rk::Sprite* caret = nullptr;
};

TEST_F(CaretTest, BlinksOnlyWhileFocusedAndStaysLitWhileThePlayerTypes) {
  Step();
  EXPECT_FALSE(input->CaretShown()) << "no focus, no caret";
  Tap({0, 0});
  ASSERT_TRUE(input->Focused());
  EXPECT_TRUE(input->CaretShown()) << "lit as the field takes the focus";
  EXPECT_NEAR(Caret().x, 0.f, 4.f) << "an empty field's caret stands in the middle";
  Seconds(0.6f);
  EXPECT_FALSE(input->CaretShown()) << "dark for the second half of a blink";
  Seconds(0.5f);
  EXPECT_TRUE(input->CaretShown());
  Seconds(0.4f);
  Key("a");
  // About 1.8 s have passed since the focus by the end of this wait, a dark moment for a blink of
  // one second, which the checks above fit. The caret is lit only because the key at 1.5 s started
  // the blink again.
  Seconds(0.3f);
  EXPECT_TRUE(input->CaretShown()) << "a keystroke starts the blink again";
  Key("\n");
  EXPECT_FALSE(input->Focused()) << "return puts the name down";
  EXPECT_FALSE(input->CaretShown());
}

TEST_F(CaretTest, StandsAtTheEndOfWhatWasTypedOnEitherSideOfTheLine) {
  struct Case {
    const char* typed;
    bool rightToLeft;
  };
  Tap({0, 0});
  // Right-to-left text ends on its left, so the caret belongs at the left end for the second case.
  for (const Case c : {Case{"Cat Town", false}, Case{"\xD8\xA8\xD9\x8A\xD8\xAA", true}}) {
    input->SetValue(c.typed);
    Step();
    ASSERT_TRUE(input->CaretShown()) << c.typed;
    const auto [left, right] = TextEnds();
    EXPECT_NEAR(Caret().x, c.rightToLeft ? left : right, 4.f) << c.typed;
    EXPECT_NEAR(Caret().y, label->GetGameObject().Position().y, 1.f) << c.typed;
  }
  // Acts on the right-to-left value left by the loop, hence the left end again. The shorter text
  // is centred anew, so the caret has to move with it.
  Key("\b");
  EXPECT_NEAR(Caret().x, TextEnds().first, 4.f) << "still after the last character left";
}

TEST_F(CaretTest, ALongNameStopsAtTheLimitAndStaysOnThePlate) {
  Tap({0, 0});
  for (int i = 0; i < 30; ++i) Key("W");
  EXPECT_EQ(input->Value(), std::string(20, 'W')) << "the characters past the limit are refused";
  EXPECT_LE(label->PrintedSize().x, 270.f + 0.5f) << "the label shrinks the name to its width";
  EXPECT_EQ(label->LineCount(), 1u) << "on one line";
  EXPECT_GE(Caret().x, -150.f);
  EXPECT_LE(Caret().x, 150.f) << "the caret stays on the plate";
  // Five more than the field holds: deleting from an empty field must do nothing.
  for (int i = 0; i < 25; ++i) Key("\b");
  EXPECT_EQ(input->Value(), "");
  EXPECT_NEAR(Caret().x, 0.f, 4.f);
}

}  // namespace uitest

namespace uitest {

// A collider that takes drags and logs every pointer callback.
class Probe : public rk::Collider {
 public:
  // Must be set before an event can arrive, as each callback writes through it; MakeProbe points
  // it at the fixture's log before its first step.
  std::vector<std::string>* log = nullptr;
  bool TakesDrag() const override { return true; }
  void OnPress(bool down, glm::vec2) override { log->push_back(down ? "down" : "up"); }
  void OnClick() override { log->push_back("click"); }
  void OnHover(bool over) override { log->push_back(over ? "over" : "out"); }
  void OnDragStart(glm::vec2) override { log->push_back("drag start"); }
  void OnDrag(glm::vec2, glm::vec2) override { log->push_back("drag"); }
  void OnDragEnd() override { log->push_back("drag end"); }
};

class LetGoTest : public InputTest {
 protected:
  enum class Way { Hide, Disable, SwitchOff, Destroy };
  // The tests loop over this list, so a new Way needs an entry here as well as a case in Name and
  // Remove.
  static constexpr Way kWays[] = {Way::Hide, Way::Disable, Way::SwitchOff, Way::Destroy};
  static const char* Name(Way w) {
    switch (w) {
      case Way::Hide:
        return "hidden";
      case Way::Disable:
        return "disabled";
      case Way::SwitchOff:
        return "switched off";
      case Way::Destroy:
        return "destroyed";
    }
    return "";
  }

  // Makes a new probe reaching 100 each way from the origin, since a round of a test uses the old
  // one up. Hint gives it a tooltip, and a frame passes before the test sends events.
  Probe& MakeProbe() {
    rk::GameObject& o = root.AddChild("probe");
    Probe& p = o.AddComponent<Probe>();
    p.SetArea({200, 200});
    p.log = &log;
    o.AddComponent<Hint>();
    Step();
    return p;
  }
  void Remove(Probe& p, Way way) {
    switch (way) {
      case Way::Hide:
        p.GetGameObject().SetActive(false);
        break;
      case Way::Disable:
        p.SetEnabled(false);
        break;
      case Way::SwitchOff:
        p.SetColliderEnabled(false);
        break;
      case Way::Destroy:
        // The object itself goes at the end of the frame, but the press is let go at once: a test
        // finds Pressed() empty before another step.
        p.GetGameObject().Destroy();
        break;
    }
  }
  // What the probe hears when it goes: a destroyed one hears nothing more.
  static std::vector<std::string> Heard(Way way, std::vector<std::string> alive) {
    return way == Way::Destroy ? std::vector<std::string>{} : alive;
  }
};

TEST_F(LetGoTest, APressEndsWithoutAClickWhenItsColliderGoes) {
  for (const Way way : kWays) {
    SCOPED_TRACE(Name(way));
    Probe& p = MakeProbe();
    Touch(Type::PointerDown, {0, 0});
    Step();
    log.clear();
    Remove(p, way);
    EXPECT_EQ(ui.Pressed(), nullptr);
    EXPECT_EQ(log, Heard(way, {"up"}));
    log.clear();
    Touch(Type::PointerUp, {0, 0});
    Step();
    EXPECT_EQ(log, std::vector<std::string>{});
    // A probe that was only hidden or disabled is still in the scene and would stay for the next
    // round. One already destroyed must not be touched: its reference ended with the last frame.
    if (way != Way::Destroy) p.GetGameObject().Destroy();
    Step();
  }
}

TEST_F(LetGoTest, ADragEndsOnceAndMovesNoMoreWhenItsColliderGoes) {
  for (const Way way : kWays) {
    SCOPED_TRACE(Name(way));
    Probe& p = MakeProbe();
    Touch(Type::PointerDown, {0, 0});
    // Down and move share a frame, and the move that starts the drag also counts as its first
    // drag.
    Touch(Type::PointerMove, {0, 40});
    Step();
    ASSERT_EQ(log, (std::vector<std::string>{"down", "drag start", "drag"}));
    log.clear();
    Remove(p, way);
    // The drag ends before the press does, so the collider hears drag end and then up, each once.
    EXPECT_EQ(log, Heard(way, {"drag end", "up"}));
    log.clear();
    Touch(Type::PointerMove, {0, 80});
    Touch(Type::PointerUp, {0, 80});
    Step();
    EXPECT_EQ(log, std::vector<std::string>{}) << "no drag, drag end or click after it went";
    if (way != Way::Destroy) p.GetGameObject().Destroy();
    Step();
  }
}

TEST_F(LetGoTest, HoverAndTooltipEndWhenTheirColliderGoes) {
  rk::Tooltip& tip = rk::Tooltip::Create(root);
  for (const Way way : kWays) {
    SCOPED_TRACE(Name(way));
    Probe& p = MakeProbe();
    Touch(Type::PointerMove, {0, 0});
    Step(40);
    ASSERT_TRUE(tip.Showing());
    log.clear();
    Remove(p, way);
    Step();  // a destroyed object goes at the end of the frame
    EXPECT_EQ(ui.Hovered(), nullptr);
    EXPECT_FALSE(tip.Showing());
    EXPECT_EQ(log, Heard(way, {"out"}));
    // The pointer still rests where the collider was, for as long as it took the tooltip to come
    // up before.
    Step(40);
    EXPECT_FALSE(tip.Showing()) << "a tooltip does not come back for a collider that went";
    if (way != Way::Destroy) p.GetGameObject().Destroy();
    Touch(Type::PointerMove, {300, 300});  // away, so the next probe is hovered anew
    Step();
    log.clear();
  }
}

}  // namespace uitest
