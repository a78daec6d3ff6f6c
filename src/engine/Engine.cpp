/*
 * Runs the frame and owns the scene tree from creation to teardown. Update completes a pending
 * scene load, gathers input, runs components, routines and phase systems in a fixed order, and
 * flushes queued destructions last; Draw then presents at most once per Update. Destroyed
 * components are first nulled in the component lists and swept out later, so the loops over those
 * lists work by index and skip nulls.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/Required.h"

namespace rk {

namespace {

Engine* g_current = nullptr;

bool DefaultStrictWiring() {
#ifndef NDEBUG
  return true;
#else
  // Here an unset variable, an empty one and "0" all mean not strict.
  const char* value = std::getenv("RUSKET_STRICT_WIRING");
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
#endif
}

}  // namespace

Engine::Engine(Backend& backend, std::uint64_t seed)
    : backend_(backend),
      random_(seed),
      sound_(backend.Audio()),
      strictWiring_(DefaultStrictWiring()),
      previous_(g_current) {
  // The engine that was current is kept in previous_ and restored by the destructor, so engines
  // built one inside another must end in reverse order.
  g_current = this;
  Time::Reset();
  camera_.SetScreenSize(backend_.ScreenSize());
}

Engine::~Engine() {
  // Destroy everything with its life-cycle calls while the engine is still whole.
  for (auto& root : roots_) root->MarkDestroying();
  // DestroyNow runs the callbacks but frees nothing, so the objects stay allocated until
  // roots_.clear().
  for (auto& root : roots_) DestroyNow(*root);
  roots_.clear();
  while (!subsystems_.empty()) subsystems_.pop_back();  // newest first: later ones may use earlier ones
  g_current = previous_;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::AddSystem(FramePhase phase, FrameSystem& system) {
  auto& list = systems_[static_cast<std::size_t>(phase)];
  // A system is listed once per phase however often it is added, but may be in several phases;
  // RemoveSystem takes it out of all of them.
  if (std::find(list.begin(), list.end(), &system) == list.end()) list.push_back(&system);
}

void Engine::RemoveSystem(FrameSystem& system) {
  for (auto& list : systems_) std::erase(list, &system);
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  ref.parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(object));
    ref.activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    roots_.push_back(std::move(object));
  }
  return ref;
}

namespace {

// True when the object's path ends with `suffix` on whole names: its name is the suffix's last
// name, its parent's the one before, and so on. Compared name by name up the parents, so a search
// builds no path strings.
bool EndsWithPath(const GameObject& node, std::string_view suffix) {
  const GameObject* at = &node;
  // For "List/btn" the node must be named "btn" and its parent "List". Running out of parents
  // while names remain is a mismatch.
  while (at) {
    const std::size_t slash = suffix.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? suffix : suffix.substr(slash + 1);
    if (at->Name() != name) return false;
    if (slash == std::string_view::npos) return true;
    suffix = suffix.substr(0, slash);
    at = at->Parent();
  }
  return false;
}

GameObject* FindSuffix(GameObject& node, std::string_view suffix) {
  // An inactive node hides its whole subtree from the search. The walk is depth first, testing a
  // parent before its children and children in order, which decides the winner among several
  // matches.
  if (!node.ActiveInHierarchy()) return nullptr;
  if (EndsWithPath(node, suffix)) return &node;
  for (std::size_t i = 0; i < node.ChildCount(); ++i)
    if (GameObject* found = FindSuffix(node.Child(i), suffix)) return found;
  return nullptr;
}

}  // namespace

GameObject* Engine::Find(std::string_view path) const {
  if (path.starts_with("//")) {
    const std::string_view suffix = path.substr(2);
    if (suffix.empty()) return nullptr;
    for (const auto& root : roots_)
      if (!root->IsDestroying())
        if (GameObject* found = FindSuffix(*root, suffix)) return found;
    return nullptr;
  }
  // Without a slash, npos makes substr return the whole path as the root's name. Roots may share a
  // name: when the rest is not found under one, the loop tries the next.
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->IsDestroying() || root->Name() != rootName) continue;
    if (slash == std::string_view::npos) return root.get();
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Engine::DontDestroyOnLoad(GameObject& object) { object.Root()->persistent_ = true; }

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void Engine::LoadScene(std::string name) {
  // An unknown name fails at the request, not a frame later. Entries are never removed from
  // scenes_, so at() in CompleteSceneLoad finds the builder. A second request before the next
  // frame replaces the first.
  if (!HasScene(name)) throw std::invalid_argument("unknown scene: " + name);
  pendingScene_ = std::move(name);
}

void Engine::CompleteSceneLoad() {
  // Emptied before the builder runs, so a builder may itself call LoadScene and have that request
  // served next frame.
  const std::string name = std::exchange(pendingScene_, {});
  for (auto& root : roots_)
    if (!root->persistent_) root->Destroy();
  // The old scene's teardown callbacks run here, before the new builder makes its first object.
  FlushDestroyed();
  activeScene_ = name;
  scenes_.at(name)(*this);
}

void Engine::QueueDestroy(GameObject& object) { destroyQueue_.push_back(&object); }

void Engine::DestroyNow(GameObject& object) {
  // Children go before their parent's own components, so a parent's OnDestroy runs after those of
  // its whole subtree.
  for (std::size_t i = 0; i < object.children_.size(); ++i) DestroyNow(*object.children_[i]);
  for (auto& c : object.components_) {
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      routines_.StopAll(*c);
      c->OnDisable();
    }
    c->OnDestroy();
  }
  for (auto& c : object.components_) {
    // Nulled rather than erased: other entries keep their positions, and one sweep in
    // FlushDestroyed removes all the holes together.
    std::replace(components_.begin(), components_.end(), c.get(), static_cast<Component*>(nullptr));
    std::replace(updating_.begin(), updating_.end(), c.get(), static_cast<Component*>(nullptr));
    holes_ = true;
  }
  prune_ = true;
}

void Engine::FlushDestroyed() {
  // Destruction callbacks may destroy more objects: loop until the queue is empty.
  while (!destroyQueue_.empty()) {
    std::vector<GameObject*> batch;
    // Requests made by callbacks land in the emptied queue, not in the batch being walked, and are
    // taken on the next round.
    batch.swap(destroyQueue_);
    for (GameObject* object : batch) {
      // A child queued together with its parent goes with the parent.
      bool ancestorQueued = false;
      for (GameObject* p = object->parent_; p; p = p->parent_)
        if (std::find(batch.begin(), batch.end(), p) != batch.end()) ancestorQueued = true;
      if (ancestorQueued) continue;
      DestroyNow(*object);
      object->DetachFromParent().reset();
    }
  }
  if (!prune_) return;  // a frame without a destruction leaves the lists as they are
  prune_ = false;
  if (holes_) {
    std::erase(components_, nullptr);
    std::erase(updating_, nullptr);
    holes_ = false;
  }
}

void Engine::RunUpdates() {
  const std::size_t count = updating_.size();  // components added now update next frame
  startedLastUpdate_ = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updating_[i];
    // enabledCalled_ is set exactly while an awake component is active and enabled (its OnEnable
    // delivered), and it is read without reaching the object: most of an idle scene is hidden.
    if (!c || !c->enabledCalled_ || !c->IsActiveAndEnabled()) continue;
    if (!c->started_) {
      // Checked just before the first Start. Outside strict mode a fault disables the component,
      // hence the second test below.
      c->CheckWiring();
      if (!c->IsActiveAndEnabled()) continue;
      c->started_ = true;
      ++startedLastUpdate_;
      c->Start();
      // Start may have switched its own component off, in which case this frame's Update is
      // skipped.
      if (!updating_[i] || !c->IsActiveAndEnabled()) continue;
      if (!c->updates_) {
        updating_[i] = nullptr;  // started, with nothing to do a frame
        holes_ = true;
        prune_ = true;
        continue;
      }
    }
    c->Update();
  }
}

void Engine::RunPhase(FramePhase phase) {
  auto& list = systems_[static_cast<std::size_t>(phase)];
  // The size is read on each turn, so a system added to this phase during a Tick still runs this
  // frame.
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->Tick(*this, phase);
}

void Engine::Step(float unscaledDelta) {
  Update(unscaledDelta);
  Draw();
}

void Engine::Update(float unscaledDelta) {
  drawn_ = false;
  Time::Advance(unscaledDelta);
  if (!pendingScene_.empty()) CompleteSceneLoad();

  frameInput_.clear();
  backend_.PollEvents(frameInput_);
  if (inputSource_) inputSource_(frameInput_);
  // Refreshed before the Input systems run, so they see the camera at the current screen size.
  camera_.SetScreenSize(backend_.ScreenSize());
  for (const InputEvent& e : frameInput_) {
    if (e.type == InputEvent::Type::Pause) BroadcastPause(true);
    if (e.type == InputEvent::Type::Resume) BroadcastPause(false);
    if (e.type == InputEvent::Type::Quit) quitRequested_ = true;
  }
  RunPhase(FramePhase::Input);

  RunUpdates();
  routines_.Tick();
  RunPhase(FramePhase::Tweens);
  RunPhase(FramePhase::Animations);
  RunPhase(FramePhase::Particles);
  FlushDestroyed();
}

void Engine::Draw() {
  if (drawn_) return;
  drawn_ = true;
  // A hold takes effect only once a picture has been presented; before that the list is filled
  // even while held, as there is nothing to repeat.
  if (!pictureHeld_ || !presented_) {
    drawList_.Clear();
    RunPhase(FramePhase::Draw);
  }
  backend_.Present(drawList_);
  presented_ = true;
}

bool Engine::Settled() const {
  if (startedLastUpdate_ > 0) return false;
  // An unstarted component that is hidden or disabled does not count as waiting, so a scene with
  // inactive panels can still settle.
  return std::none_of(updating_.begin(), updating_.end(), [](const Component* c) {
    return c && !c->started_ && c->enabledCalled_ && c->IsActiveAndEnabled();
  });
}

void Engine::ForEachLive(const std::function<void(Component&)>& fn) {
  // The count is fixed up front, so components created by a callback miss the current broadcast.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Component* c = components_[i]; c && c->IsAlive() && c->awake_) fn(*c);
}

void Engine::BroadcastPause(bool paused) {
  ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::BroadcastQuit() {
  ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

std::size_t Engine::ComponentCount() const {
  return static_cast<std::size_t>(
      std::count_if(components_.begin(), components_.end(), [](Component* c) { return c && c->IsAlive(); }));
}

void Engine::ReportWiringFault(const std::string& message) {
  // Outside strict mode this returns, which lets CheckWiring go on to disable the component.
  if (strictWiring_) throw WiringError(message);
  std::fprintf(stderr, "rusket: wiring fault: %s\n", message.c_str());
}

}  // namespace rk
