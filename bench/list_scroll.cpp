// The recycling list view dragged through 10,000 entries: a finger throws the list up stroke after
// stroke (each stroke is followed by momentum) until the last entry shows, then back down to the
// first, and so on. Each row is a background, an icon and two labels refilled from the entry's
// number. Reports the time per frame and the heap allocations per frame once warm (after one trip
// to the end and back, by which every label's buffer has held the longest text).

#include <benchmark/benchmark.h>

#include <string>

#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"
#include "support/AllocationCounter.h"
#include "ui/UIDraggablePanel2.h"

namespace {

constexpr int kEntries = 10000;

struct Row : rusket::cUIScrollListBase {
  rk::Label* name = nullptr;
  rk::Label* value = nullptr;
};

struct ListScreen {
  rk::NullBackend backend;
  rk::Engine engine{backend, 1};
  rusket::UIDraggablePanel2* list = nullptr;
  std::string text;  // kept between fills
  long fills = 0;
  bool up = true;

  ListScreen() {
    rk::UISystem::Of(engine);  // input and drawing
    rk::GameObject& root = engine.CreateObject("SceneGame");
    rk::GameObject& listObject = root.AddChild("List");
    rk::Panel& panel = listObject.AddComponent<rk::Panel>();
    panel.SetDepth(5);
    panel.SetClip({720, 900});
    list = &listObject.AddComponent<rusket::UIDraggablePanel2>();
    list->CellWidth = 700;
    list->CellHeight = 120;
    list->rowTemplate = {"row", [](rk::GameObject& row) {
                           Row& r = row.AddComponent<Row>();
                           auto add = [&row](const char* name, glm::vec2 at, glm::vec2 size) -> rk::Sprite& {
                             rk::GameObject& o = row.AddChild(name);
                             o.SetLocalPosition({at.x, at.y, 0.f});
                             rk::Sprite& s = o.AddComponent<rk::Sprite>();
                             s.SetSpriteName(name);
                             s.SetSize(size);
                             return s;
                           };
                           add("spr_bg", {0, 0}, {700, 112});
                           add("spr_icon", {-290, 0}, {90, 90});
                           auto label = [&row](const char* name, glm::vec2 at) -> rk::Label& {
                             rk::GameObject& o = row.AddChild(name);
                             o.SetLocalPosition({at.x, at.y, 0.f});
                             rk::Label& l = o.AddComponent<rk::Label>();
                             l.SetFontSize(28.f);
                             l.SetSize({400, 40});
                             l.SetOverflow(rk::Label::Overflow::Shrink);
                             l.SetDepth(2);
                             return l;
                           };
                           r.name = &label("lb_name", {0, 20});
                           r.value = &label("lb_value", {0, -20});
                         }};
    list->Init(kEntries, [this](rusket::UIListItem& item, int index) {
      ++fills;
      Row* row = item.Target.Get()->GetComponent<Row>();
      rusket::FormatTo(text, "No. {0}", index + 1);
      row->name->SetText(text);
      rusket::FormatTo(text, "{0:#,##0} coins", static_cast<long long>(index) * 1234);
      row->value->SetText(text);
    });
    for (int i = 0; i < 120; ++i) engine.Step(1.f / 60.f);
  }

  /// Strokes of 40 frames over 700 pixels, then 20 frames of momentum; the direction turns at
  /// either end of the list.
  void Finger(int frame) {
    using T = rk::InputEvent::Type;
    const int phase = frame % 60;
    if (phase == 0) {
      const rusket::UIListItem* tail = list->Tail();
      const rusket::UIListItem* head = list->Head();
      if (up && tail && tail->Index >= kEntries - 1) up = false;
      if (!up && head && head->Index <= 0) up = true;
    }
    if (phase > 40) return;
    // Screen pixels run up from the bottom edge: the list scrolls on with the finger moving up.
    const float from = up ? 300.f : 1000.f;
    const float y = from + (up ? 700.f : -700.f) * static_cast<float>(phase) / 40.f;
    const glm::vec2 at{360.f, y};
    const T type = phase == 0 ? T::PointerDown : phase == 40 ? T::PointerUp : T::PointerMove;
    backend.Push(rk::InputEvent::Pointer(type, at));
  }
};

void BM_ListScrollDragging(benchmark::State& state) {
  ListScreen screen;
  int frame = 0;
  // Warm: one trip to the end of the list and back, so every row has shown the longest texts.
  for (bool wentDown = false; frame < 2'000'000; ++frame) {
    screen.Finger(frame);
    screen.engine.Step(1.f / 60.f);
    if (!screen.up) wentDown = true;
    if (wentDown && screen.up) break;
  }
  const std::size_t before = bench::Allocations();
  const long fillsBefore = screen.fills;
  int turns = 0;
  bool wasUp = screen.up;
  for (auto _ : state) {
    screen.Finger(frame);
    screen.engine.Step(1.f / 60.f);
    ++frame;
    if (screen.up != wasUp) ++turns;
    wasUp = screen.up;
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(bench::Allocations() - before) / frames;
  state.counters["fills/frame"] = static_cast<double>(screen.fills - fillsBefore) / frames;
  state.counters["rows"] = static_cast<double>(screen.list->Items().size());
  state.counters["turns"] = turns;
}

}  // namespace

BENCHMARK(BM_ListScrollDragging)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
