#include "Runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "BotRun.h"
#include "FileText.h"
#include "PageState.h"
#include "Report.h"
#include "SaveCommands.h"
#include "core/GlobalOption.h"
#include "engine/Engine.h"
#include "engine/FixedStepLoop.h"
#include "engine/Saturate.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/backend/sdl/SdlBackends.h"
#include "engine/script/ScriptPlayer.h"
#include "platform/PhotoManager.h"
#include "platform/ScreenCapture.h"
#include "scenes/Scenes.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
extern "C" void rusket_web_pass();
extern "C" void rusket_web_step();
extern "C" const char* rusket_web_state();
extern "C" int rusket_web_photo(const char* url, int load);
#endif

namespace rusket {

namespace {

constexpr double kFixedStep = rk::FixedStepLoop::kStep;

// Mixes a monotonic clock with the wall clock, so that runs without --seed normally get differing
// seeds.
std::uint64_t SeedFromClock() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::time(nullptr));
}

/// Reads and checks the whole input script before the run; reports and returns nothing on error.
std::optional<rk::InputScript> LoadReplay(const std::string& file) {
  // An empty script is a run without input, not an unreadable file.
  const std::optional<std::string> text = ReadFileText(file, "the input script");
  if (!text) return std::nullopt;
  auto parsed = rk::InputScript::Parse(*text);
  if (auto* error = std::get_if<rk::ScriptError>(&parsed)) {
    std::fprintf(stderr, "rusket: %s: %s\n", file.c_str(), error->Text().c_str());
    return std::nullopt;
  }
  return std::get<rk::InputScript>(std::move(parsed));
}

rk::sdl::PixelRect ToPixels(const ScreenRect& r) { return {r.x, r.y, r.width, r.height}; }

// Takes the screenshot once game time reaches --at (the first frame for --at 0).
class ScreenshotTaker {
 public:
  explicit ScreenshotTaker(const Options& o) : file_(o.screenshotFile), at_(o.screenshotAt.value_or(0.0)) {}
  // The 1e-9 lets a frame count whose game time rounding left a hair below at_. An empty file name
  // means no screenshot was asked for.
  bool Due() const { return !file_.empty() && !taken_ && rk::Time::GameTime() + 1e-9 >= at_; }
  template <typename Shoot>
  bool Take(Shoot shoot) {
    taken_ = true;
    std::string error;
    if (shoot(file_, &error)) return true;
    std::fprintf(stderr, "rusket: %s\n", error.c_str());
    return false;
  }

 private:
  std::string file_;
  double at_;
  bool taken_ = false;
};

// The running program's own path, so advice names a command that works from anywhere.
std::string ProgramPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("rusket") : self.string();
}

// The settings a player sees at the end of the run: the language shown and the sound switches.
nlohmann::json Settings(rk::Engine& engine) {
  const rusket::GlobalOption* texts = rusket::GlobalOption::Instance();
  return {{"language", texts ? std::string(rk::EnumName(texts->currentLanguage)) : std::string()},
          {"musicVolume", engine.Sound().MusicVolume()},
          {"effectVolume", engine.Sound().EffectVolume()}};
}

void PrintReport(rk::Engine& engine, std::uint64_t frames, double wall, const FrameStats& stats,
                 const StartupTimes& startup) {
  const nlohmann::json report = {
      {"settings", Settings(engine)},        {"frames", frames},
      {"shownFrames", stats.Frames()},  // frames put on the screen (headless: every frame)
      {"gameSeconds", rk::Time::GameTime()}, {"wallSeconds", wall},
      {"frameMicros", stats.Summary()},      {"startup", startup.Summary()},
  };
  std::cout << report.dump() << '\n';
}

int RunHeadless(const Options& options, std::optional<rk::InputScript> replay, StartupTimes& startup) {
  if (options.screenshotAt && *options.screenshotAt > *options.seconds) {
    std::fprintf(stderr, "rusket: --at %g is after the end of the run (--seconds %g)\n",
                 *options.screenshotAt, *options.seconds);
    return 2;
  }
  // Screenshot runs measure text with the real fonts, so the picture shows the real layout.
  std::unique_ptr<rk::Backend> backendPtr;
  rk::sdl::PictureBackend* pictures = nullptr;
  if (options.screenshotFile.empty()) {
    backendPtr = std::make_unique<rk::NullBackend>();
  } else {
    auto sdl = rk::sdl::MakePictureBackend();
    pictures = sdl.get();
    backendPtr = std::move(sdl);
  }
  rk::Backend& backend = *backendPtr;
  ScreenshotTaker screenshot(options);
  rk::Engine engine(backend, options.seed.value_or(SeedFromClock()));
  if (pictures)
    ScreenCapture::Of(engine).SetReader([&engine, pictures](const ScreenRect& area) {
      return pictures->Capture(engine.Frame(), ToPixels(area));
    });
  OpenPlayerRecord(engine, options);
  RegisterScenes(engine, options.lang);
  engine.LoadScene(std::string(kFirstScene));
  if (replay) rk::ScriptPlayer::Of(engine).Play(std::move(*replay));

  const auto frames = rk::ClampToInt<std::uint64_t>(std::round(*options.seconds / kFixedStep));
  FrameStats stats;
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t frame = 0;
  for (; frame < frames && !engine.QuitRequested(); ++frame) {
    const auto t0 = std::chrono::steady_clock::now();
    // Nothing sees the frames of a run without a picture: it updates without drawing, as the
    // window's catch-up steps do.
    if (pictures)
      engine.Step(static_cast<float>(kFixedStep));
    else
      engine.Update(static_cast<float>(kFixedStep));
    const auto t1 = std::chrono::steady_clock::now();
    stats.Add(std::chrono::duration<double, std::micro>(t1 - t0).count());
    startup.FrameDrawn(engine.ActiveScene(), kGameScene, t1);
    if (pictures && screenshot.Due() && !screenshot.Take([&](const std::string& f, std::string* e) {
          return pictures->Screenshot(engine.Frame(), f, e);
        }))
      return 1;
  }
  engine.BroadcastQuit();  // the game scene saves what it started
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  if (options.report) PrintReport(engine, frame, wall, stats, startup);
  if (const auto& error = rk::ScriptPlayer::Of(engine).Error()) {
    std::fprintf(stderr, "rusket: %s: %s\n", options.replayFile.c_str(), error->Text().c_str());
    return 1;
  }
  return 0;
}

// Real time in fixed 1/60 s steps (FixedStepLoop): an update for every step, one draw per pass.
// The window draws only while it is shown, and only what changed; the game goes on stepping behind
// a hidden or paused window.
class WindowRun {
 public:
  WindowRun(const Options& options, std::unique_ptr<rk::sdl::DesktopWindow> window,
            std::optional<rk::InputScript> replay, StartupTimes startup)
      : options_(options),
        window_(std::move(window)),
        engine_(*window_, options.seed.value_or(SeedFromClock())),
        screenshot_(options),
        startup_(startup) {
    // Shared pictures show the window's pixels; the engine goes before the window.
    ScreenCapture::Of(engine_).SetReader(
        [shown = window_.get()](const ScreenRect& area) { return shown->Capture(ToPixels(area)); });
    OpenPlayerRecord(engine_, options);
    RegisterScenes(engine_, options.lang);
    engine_.LoadScene(std::string(kFirstScene));
    if (replay) rk::ScriptPlayer::Of(engine_).Play(std::move(*replay));
  }

  /// One pass of the loop: the steps due since the last, then a draw. False once the game quits
  /// or a screenshot failed. `atLeastOneStep` steps even when no step is due, so the events
  /// waiting (a pause) are handled now.
  bool Pass(bool atLeastOneStep = false) {
    const auto now = Clock::now();
    const auto shootWhenDue = [&] {
      if (!screenshot_.Due()) return true;
      engine_.Draw();  // the picture shows this step's frame
      failed_ =
          !screenshot_.Take([&](const std::string& f, std::string* e) { return window_->Screenshot(f, e); });
      return !failed_;
    };
    double elapsed = std::chrono::duration<double>(now - last_).count();
    if (atLeastOneStep) elapsed = std::max(elapsed, kFixedStep);
    const int stepped = loop_.Pass(engine_, elapsed, shootWhenDue);
    last_ = now;
    frames_ += static_cast<std::uint64_t>(stepped);
    if (failed_) return false;
    if (stepped > 0 && window_->Shown()) {
      window_->Render();
      const auto drawn = Clock::now();
      stats_.Add(std::chrono::duration<double, std::micro>(drawn - now).count());
      startup_.FrameDrawn(engine_.ActiveScene(), kGameScene, drawn);
    }
    return !engine_.QuitRequested();
  }

  /// Ends the run and returns the exit code.
  int Finish() {
    if (failed_) return 1;
    engine_.BroadcastQuit();  // the game scene saves what it started
    if (options_.report)
      PrintReport(engine_, frames_, std::chrono::duration<double>(Clock::now() - start_).count(), stats_,
                  startup_);
    return 0;
  }

  rk::sdl::DesktopWindow& Window() { return *window_; }
  rk::Engine& Engine() { return engine_; }
  /// What the game shows now, for a program driving the page (PageState).
  nlohmann::json State() const { return state_.Read(frames_); }

 private:
  using Clock = std::chrono::steady_clock;
  Options options_;
  std::unique_ptr<rk::sdl::DesktopWindow> window_;
  rk::Engine engine_;
  ScreenshotTaker screenshot_;
  StartupTimes startup_;
  FrameStats stats_;
  std::uint64_t frames_ = 0;
  Clock::time_point start_ = Clock::now();
  Clock::time_point last_ = start_;
  rk::FixedStepLoop loop_;
  bool failed_ = false;
  PageState state_{engine_};
};

#ifdef __EMSCRIPTEN__
// The page's one run: the browser drives it after main() has returned.
std::unique_ptr<WindowRun>& WebRun() {
  static std::unique_ptr<WindowRun> run;
  return run;
}
#endif

int RunWindow(const Options& options, std::optional<rk::InputScript> replay, StartupTimes& startup) {
  std::string error;
  auto window = rk::sdl::OpenWindow(&error);
  if (!window) {
    std::fprintf(stderr, "rusket: %s\n%s", error.c_str(), NoDisplayAdvice(ProgramPath()).c_str());
    return 1;
  }
#ifdef __EMSCRIPTEN__
  // The browser calls a pass at each animation frame, and the run outlives main(); the page
  // calls one itself (rusket_web_step) as it hides.
  WebRun() = std::make_unique<WindowRun>(options, std::move(window), std::move(replay), startup);
  emscripten_set_main_loop(&rusket_web_pass, 0, false);
  return 0;
#else
  WindowRun run(options, std::move(window), std::move(replay), startup);
  while (run.Pass()) run.Window().WaitForNextFrame();
  return run.Finish();
#endif
}
}  // namespace

int Run(const Options& options, std::chrono::steady_clock::time_point launched) {
  StartupTimes startup(launched);
  if (options.exportSave) return ExportSave(options);
  if (!options.importSaveFile.empty()) return ImportSave(options);
  if (!options.bot.empty()) return RunBot(options);
  std::optional<rk::InputScript> replay;
  if (!options.replayFile.empty() && !(replay = LoadReplay(options.replayFile))) return 1;
  if (options.headless) return RunHeadless(options, std::move(replay), startup);
  return RunWindow(options, std::move(replay), startup);
}

}  // namespace rusket

#ifdef __EMSCRIPTEN__
namespace {
void WebPass(bool atLeastOneStep) {
  auto& run = rusket::WebRun();
  if (run && !run->Pass(atLeastOneStep)) {
    emscripten_cancel_main_loop();
    run->Finish();
    run.reset();
    emscripten_run_script("if (Module.onGameQuit) Module.onGameQuit()");  // the page says so
  }
}
}  // namespace

// What the game shows, as JSON (PageState), for the page's own test; "{}" before the run starts
// and after it ended.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rusket_web_state() {
  static std::string text;
  auto& run = rusket::WebRun();
  text = run ? run->State().dump() : "{}";
  return text.c_str();
}

// A remote picture through the run's PhotoManager, as a screen showing one would ask for it, for
// the page's own test: `load` starts its download when it is neither in memory nor cached. Returns
// its width once it is in memory or cached, 0 while a download runs, -1 when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE int rusket_web_photo(const char* url, int load) {
  auto& run = rusket::WebRun();
  if (!run) return -1;
  rusket::PhotoManager& photos = rusket::PhotoManager::Instance(run->Engine());
  photos.Initialize();
  if (load) photos.LoadPhoto(url);
  if (photos.HaveLocal(url))
    if (const rk::Image* picture = photos.GetTexture(url)) return picture->width;
  return photos.IsLoading() ? 0 : -1;
}

// One pass of the page's run at each animation frame.
extern "C" void rusket_web_pass() { WebPass(false); }
// A pass with at least one step, from the page as it hides: the browser stops the animation
// frames, so the game sees the pause and saves now.
extern "C" EMSCRIPTEN_KEEPALIVE void rusket_web_step() { WebPass(true); }
#endif
