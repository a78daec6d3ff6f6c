/*
 * Plays the game as a simulated player over simulated days and, when a report is asked for, prints
 * the figures as one JSON line. RunBot draws each day's session starts and lengths from one seeded
 * schedule and hands them to PlaySession, which builds a new backend and engine for every launch.
 * The journal, memory and totals outlive the launches and link them. Sessions must run in order,
 * because each takes its seed and its remaining play time from the totals the earlier ones left.
 */
#include "BotRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "SaveCommands.h"
#include "bot/Journal.h"
#include "bot/Player.h"
#include "bot/Policy.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/FixedStepLoop.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/script/ScriptPlayer.h"
#include "scenes/Scenes.h"

namespace rusket {

namespace {

constexpr double kStep = rk::FixedStepLoop::kStep;
constexpr double kDay = 24 * 3600.0;
/// The first launch: Monday 2027-01-04, 08:00 on the device's clock.
constexpr double kFirstLaunch = 1799020800.0 + 8 * 3600.0;

/// When a player's sessions start in a day: spread over the waking hours (08:00 to 23:00), each
/// drawn within its share of them.
std::vector<double> SessionStarts(const bot::Habits& habits, int day, rk::Random& random) {
  // Starts are seconds after the first launch, which is itself at 08:00, so offset 0 of a day
  // means 08:00 and not midnight.
  std::vector<double> starts;
  const double waking = 15 * 3600.0;
  const double share = waking / habits.sessionsPerDay;
  for (int i = 0; i < habits.sessionsPerDay; ++i) {
    // Leaving the longest session's length free at the end of a share keeps sessions apart. With 6
    // sessions of at most 1800 s, a share is 9000 s and room is 7200 s. If a session can outlast
    // its share, room is 0 and it starts where the share does.
    const double room = std::max(0.0, share - habits.sessionMaxSeconds);
    starts.push_back(day * kDay + i * share + random.Value() * room);
  }
  return starts;
}

// `play` counts time on the game screen only; `game` also counts the screens before it.
struct Totals {
  double play = 0.0;
  double game = 0.0;
  int sessions = 0;
};

/// One launch of the game, played for `length` seconds of the game screen.
bool PlaySession(const Options& options, const bot::Policy& policy, std::uint64_t seed, double calendar,
                 double length, double playBefore, bot::Journal& journal, bot::Memory& memory,
                 Totals& totals) {
  rk::NullBackend backend;
  rk::Engine engine(backend, seed);
  // Set before the record is opened and the scenes load, so both find the calendar time of this
  // launch. The loop then advances it by hand, one step per update.
  engine.Clock() = rk::WallClock::Fixed(kFirstLaunch + calendar);
  OpenPlayerRecord(engine, options);
  RegisterScenes(engine, options.lang);
  engine.LoadScene(std::string(kFirstScene));
  bot::Player player(engine, policy, seed ^ 0x9e3779b97f4a7c15ULL, journal, memory);
  double played = 0.0;
  // One second before zero, so the first frame on the game screen is looked at without a wait.
  double lastLook = -1.0;
  bool paused = false;
  const double start = rk::Time::GameTime();
  // A launch that never reaches the game screen within a minute is a broken run, not a session.
  while (!engine.QuitRequested()) {
    engine.Update(static_cast<float>(kStep));
    engine.Clock().Advance(kStep);
    const double now = rk::Time::GameTime();
    if (engine.ActiveScene() != kGameScene) {
      if (now - start > 60.0) {
        std::fprintf(stderr, "rusket: the bot's game never reached the game screen\n");
        return false;
      }
      continue;
    }
    played += kStep;
    const bot::Moment moment{playBefore + played, calendar + (now - start)};
    if (now - lastLook >= 1.0) {
      journal.Look(moment);
      lastLook = now;
    }
    // The end takes two passes: the first queues the pause and skips the player's turn, the next
    // update lets the script player deliver it, and only then does the loop break. Breaking at
    // once would close the game without the pause.
    if (played >= length) {
      if (paused) break;
      rk::ScriptCommand pause;
      pause.at = now;
      pause.kind = rk::ScriptCommand::Kind::Pause;
      rk::ScriptPlayer::Of(engine).Queue(pause);
      paused = true;  // one more frame for the pause to land
      continue;
    }
    player.Tick(now, moment);
  }
  engine.BroadcastQuit();
  totals.play += played;
  totals.game += rk::Time::GameTime() - start;
  ++totals.sessions;
  if (const auto& error = rk::ScriptPlayer::Of(engine).Error()) {
    std::fprintf(stderr, "rusket: the %s bot's input failed: %s\n", options.bot.c_str(),
                 error->Text().c_str());
    return false;
  }
  return true;
}

}  // namespace

int RunBot(const Options& options) {
  const std::unique_ptr<bot::Policy> policy = bot::MakePolicy(options.bot);
  if (!policy) {
    std::fprintf(stderr, "rusket: no bot named %s\n", options.bot.c_str());
    return 2;
  }
  const std::uint64_t seed = options.seed.value_or(1);
  // With --seconds alone the day count is set so high that the play limit ends the run; with
  // neither option it is one day.
  const double days = options.days.value_or(options.seconds ? 1e9 : 1.0);
  const double playLimit = options.seconds.value_or(1e18);
  rk::Random schedule(seed * 7919 + 17);
  bot::Journal journal;
  bot::Memory memory;
  Totals totals;
  const auto wallStart = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  const bot::Habits& habits = policy->habits();
  for (int day = 0; day < days && totals.play < playLimit; ++day) {
    for (const double start : SessionStarts(habits, day, schedule)) {
      // Fractions of a day count: --days 0.5 drops sessions starting 43200 s or more after the
      // first launch. Starts ascend, so the first one too late ends the day.
      if (start >= days * kDay || totals.play >= playLimit) break;
      const double length = std::min(
          playLimit - totals.play, habits.sessionMinSeconds + schedule.Value() * (habits.sessionMaxSeconds -
                                                                                  habits.sessionMinSeconds));
      // The count of finished sessions gives every launch its own seed, yet the same --seed
      // repeats them: seed 1 gives 1000003, then 1000004.
      const std::uint64_t sessionSeed = seed * 1000003 + static_cast<std::uint64_t>(totals.sessions);
      if (!PlaySession(options, *policy, sessionSeed, start, length, totals.play, journal, memory, totals))
        return 1;
    }
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  // Processor time too: on a shared machine it is the fairer measure of speed.
  const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  if (options.report) {
    nlohmann::json report = journal.Report();
    report["bot"] = options.bot;
    report["seed"] = seed;
    report["days"] = days;
    report["sessions"] = totals.sessions;
    report["playSeconds"] = totals.play;
    report["gameSeconds"] = totals.game;
    report["wallSeconds"] = wall;
    report["gameSecondsPerWallSecond"] = wall > 0 ? totals.game / wall : 0.0;
    report["cpuSeconds"] = cpu;
    report["gameSecondsPerCpuSecond"] = cpu > 0 ? totals.game / cpu : 0.0;
    std::cout << report.dump() << '\n';
  }
  return 0;
}

}  // namespace rusket
