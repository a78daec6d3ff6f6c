#pragma once
// The runtime: owns the scene tree, runs the frame, and holds the engine services.
//
// Frame order (Engine::Step):
//   1. pending scene load completes (from a request made on an earlier frame)
//   2. input events from the backend, then the Input-phase systems (UI hit testing, scripts)
//   3. Update() of enabled components on active objects, in creation order
//      (Start() first for a component that has not started yet)
//   4. timed routines
//   5. tweens, then animation clips, then particles (the systems of those phases)
//   6. end-of-frame destruction
//   7. draw: the Draw-phase systems fill the draw list, the backend presents it
// A headless frame is the same; its backend ignores the draw. A real-time loop that runs several
// fixed steps to catch up calls Update for each and Draw once (FixedStepLoop).

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/audio/SoundManager.h"
#include "engine/prefs/Preferences.h"

namespace rk {

enum class FramePhase { Input, Tweens, Animations, Particles, Draw, Count };

/// A per-frame service of the engine (UI input, tweens, clips, particles, drawing).
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Tick(Engine& engine, FramePhase phase) = 0;
};

using SceneBuilder = std::function<void(Engine&)>;

class Engine {
 public:
  explicit Engine(Backend& backend, std::uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine. There is one at a time.
  static Engine& Current();
  static bool HasCurrent();

  // ---- services
  Backend& GetBackend() const { return backend_; }
  Random& GetRandom() { return random_; }
  WallClock& Clock() { return clock_; }
  Camera& MainCamera() { return camera_; }
  RoutineScheduler& Routines() { return routines_; }
  SoundManager& Sound() { return sound_; }
  /// The preference store; in memory until the runner installs the persistent one.
  Preferences& Prefs() { return *prefs_; }
  void SetPreferences(std::unique_ptr<Preferences> prefs) { prefs_ = std::move(prefs); }
  DrawList& Frame() { return drawList_; }
  /// Input events of the current frame (filled in step 2).
  const std::vector<InputEvent>& FrameInput() const { return frameInput_; }
  /// Input that does not come from the backend (an input script): called in step 2 right after
  /// the backend's events are polled, it may append events of its own. Null removes it.
  using InputSource = std::function<void(std::vector<InputEvent>&)>;
  void SetInputSource(InputSource source) { inputSource_ = std::move(source); }
  void AddSystem(FramePhase phase, FrameSystem& system);
  void RemoveSystem(FrameSystem& system);
  /// The engine's one T (UI, tweens, particles), made with T(Engine&) on first use. Subsystems
  /// outlive the scene tree, so components may still reach them from OnDisable and OnDestroy.
  template <typename T>
  T& Subsystem() {
    if (T* found = FindSubsystem<T>()) return *found;
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    subsystems_.push_back(
        {&SubsystemTag<T>, std::unique_ptr<void, void (*)(void*)>(
                               owned.release(), [](void* p) { delete static_cast<T*>(p); })});
    return ref;
  }
  /// The engine's T if one was made, or null.
  template <typename T>
  T* FindSubsystem() const {
    for (const auto& s : subsystems_)
      if (s.tag == &SubsystemTag<T>) return static_cast<T*>(s.object.get());
    return nullptr;
  }

  // ---- objects
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  std::span<const std::unique_ptr<GameObject>> Roots() const { return roots_; }
  /// "SceneGame/BotUI/tg_ally" from a root, or "//ListItemAlly07/btn_levelup": the first active
  /// object whose path ends with the rest, on whole names.
  GameObject* Find(std::string_view path) const;
  /// Keeps a root object (and its subtree) across scene loads.
  void DontDestroyOnLoad(GameObject& object);

  // ---- scenes
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  /// Requests a scene; it replaces the current one at the start of the next frame.
  void LoadScene(std::string name);
  const std::string& ActiveScene() const { return activeScene_; }
  bool SceneLoadPending() const { return !pendingScene_.empty(); }

  // ---- running
  /// Runs one frame of `unscaledDelta` real seconds: Update, then Draw.
  void Step(float unscaledDelta);
  /// Steps 1 to 6 of a frame: everything but the draw (a catch-up step of a fixed-step loop).
  void Update(float unscaledDelta);
  /// Step 7: fills the draw list and presents it; once per Update, later calls do nothing.
  /// While the picture is held, the last list presented is presented again instead.
  void Draw();
  /// Keeps the last presented picture on screen, so a scene that is still making and laying out
  /// its objects is not seen half-built. Released by HoldPicture(false).
  void HoldPicture(bool hold) { pictureHeld_ = hold; }
  bool PictureHeld() const { return pictureHeld_; }
  /// The last Update started no component, and no active one is waiting for its Start: what
  /// the scene's objects make of their first frames has been made.
  bool Settled() const;
  /// Application pause and quit, broadcast to every live component.
  void BroadcastPause(bool paused);
  void BroadcastQuit();
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  std::size_t ComponentCount() const;

  // ---- wiring faults (required fields left unwired, see Required.h)
  /// Strict: a fault throws WiringError, so a miswired builder stops where it is made. Otherwise
  /// the fault is reported on stderr and the component is disabled, so it never uses the field
  /// it lacks: one wired by an initialiser never wakes, one wired after waking never starts.
  /// Strict in debug builds and wherever RUSKET_STRICT_WIRING is set to anything but 0 (the
  /// tests set it).
  void SetStrictWiring(bool strict) { strictWiring_ = strict; }
  bool StrictWiring() const { return strictWiring_; }
  void ReportWiringFault(const std::string& message);

 private:
  friend class GameObject;
  friend class Component;
  void Register(Component& c) {
    components_.push_back(&c);
    updating_.push_back(&c);
  }
  void QueueDestroy(GameObject& object);
  void FlushDestroyed();
  void DestroyNow(GameObject& object);
  void CompleteSceneLoad();
  void RunUpdates();
  void RunPhase(FramePhase phase);
  void ForEachLive(const std::function<void(Component&)>& fn);

  template <typename T>
  static inline const char SubsystemTag = 0;
  struct OwnedSubsystem {
    const char* tag;
    std::unique_ptr<void, void (*)(void*)> object;
  };

  Backend& backend_;
  Random random_;
  WallClock clock_;
  Camera camera_;
  RoutineScheduler routines_;
  SoundManager sound_;
  std::unique_ptr<Preferences> prefs_ = std::make_unique<MemoryPreferences>();
  DrawList drawList_;
  std::vector<InputEvent> frameInput_;
  InputSource inputSource_;
  std::array<std::vector<FrameSystem*>, static_cast<std::size_t>(FramePhase::Count)> systems_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;  // creation order; null once destroyed
  // The update pass: components_ less those started that have no Update of their own, so an idle
  // scene's many sprites and labels cost nothing a frame.
  std::vector<Component*> updating_;
  bool holes_ = false;  // some entry of components_ or updating_ was cleared since the last sweep
  bool prune_ = false;  // either list holds a null to erase
  std::vector<GameObject*> destroyQueue_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  bool quitRequested_ = false;
  bool drawn_ = false;  // the draw list shows the latest Update
  bool pictureHeld_ = false;
  bool presented_ = false;             // the draw list holds a picture already presented
  std::size_t startedLastUpdate_ = 0;  // components whose Start ran in the last RunUpdates
  bool strictWiring_;
  Engine* previous_ = nullptr;
  // Last member: destroyed first, after the destructor has torn down the scene tree.
  std::vector<OwnedSubsystem> subsystems_;
};

}  // namespace rk
