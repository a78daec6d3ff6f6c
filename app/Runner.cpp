#include "Runner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "Report.h"
#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/script/ScriptPlayer.h"
#include "scenes/Scenes.h"

namespace rusket {

namespace {

constexpr double kFixedStep = 1.0 / 60.0;

std::uint64_t SeedFromClock() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::time(nullptr));
}

/// Reads and checks the whole input script before the run; reports and returns nothing on error.
std::optional<rk::InputScript> LoadReplay(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (!in || !(text << in.rdbuf())) {
    std::fprintf(stderr, "rusket: cannot read the input script %s\n", file.c_str());
    return std::nullopt;
  }
  auto parsed = rk::InputScript::Parse(text.str());
  if (auto* error = std::get_if<rk::ScriptError>(&parsed)) {
    std::fprintf(stderr, "rusket: %s: %s\n", file.c_str(), error->Text().c_str());
    return std::nullopt;
  }
  return std::get<rk::InputScript>(std::move(parsed));
}

int RunHeadless(const Options& options, std::optional<rk::InputScript> replay) {
  rk::NullBackend backend;
  rk::Engine engine(backend, options.seed.value_or(SeedFromClock()));
  RegisterScenes(engine);
  engine.LoadScene(std::string(kFirstScene));
  if (replay) rk::ScriptPlayer::Of(engine).Play(std::move(*replay));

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
  if (const auto& error = rk::ScriptPlayer::Of(engine).Error()) {
    std::fprintf(stderr, "rusket: %s: %s\n", options.replayFile.c_str(), error->Text().c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int Run(const Options& options) {
  std::optional<rk::InputScript> replay;
  if (!options.replayFile.empty() && !(replay = LoadReplay(options.replayFile))) return 1;
  if (options.headless) return RunHeadless(options, std::move(replay));
  std::fprintf(stderr, "rusket: this build has no window yet; run it headless: rusket --headless --seconds 60\n");
  return 1;
}

}  // namespace rusket
