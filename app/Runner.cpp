#include "Runner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>

#include "Report.h"
#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"
#include "scenes/Scenes.h"

namespace rusket {

namespace {

constexpr double kFixedStep = 1.0 / 60.0;

std::uint64_t SeedFromClock() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::time(nullptr));
}

int RunHeadless(const Options& options) {
  rk::NullBackend backend;
  rk::Engine engine(backend, options.seed.value_or(SeedFromClock()));
  RegisterScenes(engine);
  engine.LoadScene(std::string(kFirstScene));

  const auto frames = static_cast<std::uint64_t>(std::llround(*options.seconds / kFixedStep));
  FrameStats stats;
  stats.Reserve(frames);
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t frame = 0;
  for (; frame < frames && !engine.QuitRequested(); ++frame) {
    const auto t0 = std::chrono::steady_clock::now();
    engine.Step(static_cast<float>(kFixedStep));
    stats.Add(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  engine.BroadcastQuit();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  if (options.report) {
    const nlohmann::json report = {
        {"frames", frame},
        {"gameSeconds", rk::Time::GameTime()},
        {"wallSeconds", wall},
        {"frameMicros", stats.Summary()},
    };
    std::cout << report.dump() << '\n';
  }
  return 0;
}

}  // namespace

int Run(const Options& options) {
  if (options.headless) return RunHeadless(options);
  std::fprintf(stderr, "rusket: this build has no window yet; run it headless: rusket --headless --seconds 60\n");
  return 1;
}

}  // namespace rusket
