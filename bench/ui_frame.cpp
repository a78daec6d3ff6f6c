// One frame of a full screen of widgets: bars, a clipped scrolling list of rows with labels,
// buttons and progress bars, a tab bar of toggles, running tweens and live particles (drawn
// just in front of a list row's button). Reports the time per
// frame and the heap allocations per frame once warm (every heap allocation of the program is counted).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "support/AllocationCounter.h"

namespace {

// The one name serves both as the object's name and as the sprite's name. The position is relative
// to the parent, and the returned component leads to its object through GetGameObject, which is
// how the helpers below nest widgets.
rk::Sprite& AddSprite(rk::GameObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                      int depth) {
  rk::GameObject& o = parent.AddChild(name);
  o.SetLocalPosition({pos.x, pos.y, 0.f});
  rk::Sprite& s = o.AddComponent<rk::Sprite>();
  s.SetSpriteName(name);
  s.SetSize(size);
  s.SetDepth(depth);
  return s;
}

// The text may carry colour tags such as "[ff4060]...[-]"; several callers pass them, so that the
// tagged form of label text is part of the measured frame.
rk::Label& AddLabel(rk::GameObject& parent, const std::string& name, const std::string& text, glm::vec2 pos,
                    int depth) {
  rk::GameObject& o = parent.AddChild(name);
  o.SetLocalPosition({pos.x, pos.y, 0.f});
  rk::Label& l = o.AddComponent<rk::Label>();
  l.SetFontSize(24.f);
  l.SetText(text);
  l.SetDepth(depth);
  return l;
}

rk::Button& AddButton(rk::GameObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
                      int depth) {
  rk::Sprite& s = AddSprite(parent, name, pos, size, depth);
  // The caption is a child of the button's sprite, one depth above it, so a caller stacking more
  // widgets on a button must count two depths as taken.
  AddLabel(s.GetGameObject(), "lb_" + name, "[ffffff]" + name + "[-]", {0, 0}, depth + 1);
  rk::Button& b = s.GetGameObject().AddComponent<rk::Button>();
  // An empty handler gives the button a listener while a click leaves the scene unchanged from
  // frame to frame.
  b.AddOnClick([] {});
  return b;
}

/// The game screen's bands, full of widgets.
struct Screen {
  rk::EmitterDesc sparkles;  // declared first: it outlives the engine's particle systems
  rk::NullBackend backend;
  // Built from the backend, so it must stay declared after it: members are constructed in this
  // order and destroyed in reverse.
  rk::Engine engine{backend, 1};
  rk::ScrollView* list = nullptr;
  // Length of the draw order after the warm-up frames. Particles are items of that order too, so
  // they are included.
  std::size_t widgets = 0;

  /// Two looping emitters of about `particles` live particles in all.
  static rk::EmitterDesc Sparkles(int particles) {
    rk::EmitterDesc d;
    d.sprite = "fx_star";
    d.loop = true;
    d.duration = 1.f;
    d.life = {2.f, 2.f};
    // With 200 particles the rate is 50 a second; at a life of 2 seconds that keeps 100 alive in
    // each of the two emitters.
    d.rate = static_cast<float>(particles) / 4.f;  // per emitter: rate x life = particles / 2
    // The cap is the total for both emitters, twice what one of them needs, so the rate and not
    // the cap sets the live count.
    d.maxParticles = particles;
    d.speed = {40.f, 80.f};
    d.gravity = {0.f, -30.f};
    return d;
  }

  // Builds the whole scene, starts the tweens and emitters, then steps the engine until it is
  // warm, so a finished Screen is ready to measure. The tween count also changes the number of
  // widgets: above 20, each further tween brings its own coin sprite.
  Screen(int tweens, int particles) : sparkles(Sparkles(particles)) {
    rk::GameObject& root = engine.CreateObject("SceneGame");
    // Top bar: currencies and five menu buttons.
    rk::GameObject& top = root.AddChild("TopUI");
    top.AddComponent<rk::Panel>().SetDepth(10);
    top.SetLocalPosition({0, 590, 0});
    AddSprite(top, "spr_top_bg", {0, 0}, {720, 100}, 0);
    AddLabel(top, "lb_ruby", "[ff4060]1,234[-]", {-250, 20}, 2);
    AddLabel(top, "lb_contract", "[40c0ff]56[-]", {-250, -20}, 2);
    for (int i = 0; i < 5; ++i)
      AddButton(top, "btn_menu" + std::to_string(i), {i * 90.f - 20.f, 0}, {80, 80}, 1);
    // Stage: background, coin counter, hero and allies, belt pieces.
    rk::GameObject& stage = root.AddChild("Stage");
    stage.AddComponent<rk::Panel>().SetDepth(0);
    stage.SetLocalPosition({0, 250, 0});
    AddSprite(stage, "spr_field_bg", {0, 0}, {720, 580}, 0);
    AddLabel(stage, "lb_coin", "1,234,567,890", {0, 240}, 5);
    AddLabel(stage, "lb_cps", "[ffcc00]+12,345[-]/s", {0, 200}, 5);
    for (int i = 0; i < 20; ++i) {
      // Two rows of ten, the row coming from integer division: ally 13 stands at x = 3 * 70 - 315
      // = -105 and y = 1 * 80 - 60 = 20.
      rk::Sprite& s = AddSprite(stage, "spr_ally" + std::to_string(i),
                                {(i % 10) * 70.f - 315.f, (i / 10) * 80.f - 60.f}, {64, 64}, 2);
      // The first 20 tweens go to the allies and the coin loop below takes the rest, so 50 tweens
      // means 20 allies moving up and down and 30 coins moving sideways.
      if (i < tweens)
        rk::Tween::LocalMoveY(s.GetGameObject(), s.GetGameObject().LocalPosition().y + 10.f, 0.5f)
            .SetLoops(-1, rk::LoopType::Yoyo);
    }
    // Twelve pieces, each 64 wide and 64 apart, touch edge to edge from x = -352 to 352.
    for (int i = 0; i < 12; ++i)
      AddSprite(stage, "spr_belt" + std::to_string(i), {i * 64.f - 352.f, -200}, {64, 40}, 1);
    for (int i = 20; i < tweens; ++i) {
      rk::Sprite& s =
          AddSprite(stage, "spr_coin" + std::to_string(i), {(i % 10) * 60.f - 300.f, -150}, {40, 40}, 3);
      // Coins start between x = -300 and 240, so each one has at least 60 units to travel to 300.
      rk::Tween::LocalMoveX(s.GetGameObject(), 300.f, 1.f).SetLoops(-1, rk::LoopType::Restart);
    }
    // List panel: a clipped scroll view of rows.
    rk::GameObject& listObject = root.AddChild("List");
    listObject.SetLocalPosition({0, -285, 0});
    rk::Panel& listPanel = listObject.AddComponent<rk::Panel>();
    listPanel.SetDepth(5);
    // Twelve rows at 100 units each need about 1200 units of height against the 490 of the clip,
    // so most rows lie outside it at a given moment and the list has room to scroll.
    listPanel.SetClip({720, 490});
    rk::GameObject& content = listObject.AddChild("content");
    for (int r = 0; r < 12; ++r) {
      rk::GameObject& row = content.AddChild("ListItemAlly" + std::to_string(r));
      row.SetLocalPosition({0, 200.f - r * 100.f, 0});
      AddSprite(row, "spr_row_bg", {0, 0}, {700, 96}, 0);
      AddSprite(row, "spr_icon", {-300, 0}, {80, 80}, 1);
      AddLabel(row, "lb_name", "Ally number " + std::to_string(r), {-120, 20}, 2);
      AddLabel(row, "lb_level", "[ffcc00]Lv.[-] " + std::to_string(r * 7), {-120, -20}, 2);
      rk::Sprite& bar = AddSprite(row, "spr_gauge_bg", {60, -20}, {160, 16}, 1);
      rk::Sprite& fill = AddSprite(bar.GetGameObject(), "spr_gauge", {0, 0}, {160, 16}, 2);
      fill.SetFillMode(rk::Sprite::FillMode::Horizontal);
      rk::ProgressBar& progress = bar.GetGameObject().AddComponent<rk::ProgressBar>();
      // The full width given here matches the 160 of the fill sprite above; change the two
      // together.
      progress.SetForeground(&fill, 160);
      // The values repeat after ten rows: row 9 shows 0.9, rows 10 and 11 show 0 and 0.1 again.
      progress.SetValue(0.1f * static_cast<float>(r % 10));
      AddButton(row, "btn_levelup", {260, 0}, {150, 80}, 3);
    }
    list = &listObject.AddComponent<rk::ScrollView>();
    if (particles > 0) {
      // The path repeats the names given to row 1 and its button above, so renaming either one
      // means changing it here as well. The rows must already exist at this point.
      rk::Drawable* button = content.Find("ListItemAlly1/btn_levelup")->GetComponent<rk::Drawable>();
      for (int i = 0; i < 2; ++i) {
        rk::GameObject& fx = stage.AddChild("M_2D_Star_01");
        fx.SetLocalPosition({i * 200.f - 100.f, 0.f, 0.f});
        rk::ParticleSystem& ps = fx.AddComponent<rk::ParticleSystem>();
        ps.SetEmitter(sparkles);
        // The emitters are children of the stage but are drawn next to a button of the list, so
        // the frame includes particles placed among another panel's widgets.
        ps.PlaceAt(button, rk::Drawable::Side::Front);
      }
    }
    // Tab bar: six toggles in one group.
    rk::GameObject& bottom = root.AddChild("BotUI");
    bottom.AddComponent<rk::Panel>().SetDepth(10);
    bottom.SetLocalPosition({0, -585, 0});
    AddSprite(bottom, "spr_tab_bg", {0, 0}, {720, 110}, 0);
    for (int i = 0; i < 6; ++i) {
      rk::Sprite& s = AddSprite(bottom, "tg_tab" + std::to_string(i), {i * 120.f - 300.f, 0}, {110, 100}, 1);
      AddLabel(s.GetGameObject(), "lb_tab", "Tab " + std::to_string(i), {0, -30}, 2);
      rk::Toggle& t = s.GetGameObject().AddComponent<rk::Toggle>();
      t.SetGroup(1);
      // The checkmark is a child of the tab at depth 3, above the tab's own sprite at 1 and its
      // label at 2.
      t.SetCheckmark(&AddSprite(s.GetGameObject(), "spr_on", {0, 0}, {110, 100}, 3).GetGameObject());
    }
    // 240 steps are 4 seconds, twice the life of a particle, so births and deaths balance before
    // anything is measured; the tweens of 0.5 and 1 second have looped several times by then.
    for (int i = 0; i < 240; ++i) engine.Step(1.f / 60.f);  // warm: layouts, pools, buffers
    widgets = engine.Frame().order.size();
  }
};

/// A finger dragging the list up and down, with a press and release every second.
void Finger(Screen& screen, int frame) {
  using T = rk::InputEvent::Type;
  // One cycle is 60 frames: press at phase 0, moves from 1 to 58, release at 59. Callers must pass
  // consecutive frame numbers, or a press can go without its release.
  const int phase = frame % 60;
  // The offset climbs to 180 at phase 30 and comes back to 6 at phase 59, so y runs from 300 to
  // 480 and down to 306, next to where the following press begins.
  const float y = phase < 30 ? phase * 6.f : (60 - phase) * 6.f;
  const glm::vec2 at{360.f, 300.f + y};
  if (phase == 0)
    screen.backend.Push(rk::InputEvent::Pointer(T::PointerDown, at));
  else if (phase == 59)
    screen.backend.Push(rk::InputEvent::Pointer(T::PointerUp, at));
  else
    screen.backend.Push(rk::InputEvent::Pointer(T::PointerMove, at));
}

void RunFrames(benchmark::State& state, Screen& screen, bool drag) {
  int frame = 0;
  // 240 frames are four whole press cycles, so the measured loop starts at phase 0 with the finger
  // up. The frame number carries on from here; without dragging the loop body does not run.
  for (; drag && frame < 240; ++frame) {  // warm the drag path too
    Finger(screen, frame);
    screen.engine.Step(1.f / 60.f);
  }
  // Taken after the warm-up, so just the measured frames count. Pushing the finger's events
  // happens inside the loop and is counted with them.
  const std::size_t before = bench::Allocations();
  for (auto _ : state) {
    if (drag) Finger(screen, frame);
    screen.engine.Step(1.f / 60.f);
    ++frame;
  }
  const double allocations = static_cast<double>(bench::Allocations() - before);
  state.counters["allocs/frame"] = allocations / static_cast<double>(state.iterations());
  state.counters["draw_items"] = static_cast<double>(screen.widgets);
  // Counted from the last frame drawn, whereas draw_items was taken at the end of the Screen's
  // warm-up.
  std::size_t live = 0;
  for (const auto& item : screen.engine.Frame().order)
    live += item.kind == rk::DrawItem::Kind::Particle ? 1 : 0;
  state.counters["particles"] = static_cast<double>(live);
}

// The screen is built before the timed loop, so neither its construction nor its warm-up adds to
// the frame time.
void BM_UiFrame(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  RunFrames(state, screen, false);
}

// The same screen with the list being dragged, so the difference from BM_UiFrame at equal
// arguments is the cost of input and scrolling.
void BM_UiFrameDragging(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  RunFrames(state, screen, true);
}

}  // namespace

// Arguments: running tweens, live particles.
BENCHMARK(BM_UiFrame)->Args({0, 0})->Args({50, 0})->Args({50, 200})->Unit(benchmark::kMicrosecond);
// Dragging is measured just with the fullest of the argument sets above.
BENCHMARK(BM_UiFrameDragging)->Args({50, 200})->Unit(benchmark::kMicrosecond);
