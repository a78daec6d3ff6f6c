/*
 * Keeps the listener lists of the event bus and delivers broadcasts to them. Enumeration keys live
 * in one sorted table per enumeration type, string keys in a hash map, and both hold lists that
 * own their nodes. Adding and removing validate the key and listener before touching a list, and a
 * key disappears with its last listener. A broadcast copies raw node pointers into a shared
 * snapshot, so nodes removed meanwhile are parked in a retired list and destroyed only when the
 * outermost broadcast ends.
 */
#include "core/EventManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <unordered_map>

namespace rusket {

namespace {

constexpr const char* kAddNullKey =
    "EventManager: Attempting to add listener for inconsistent signature for event ID null.";
constexpr const char* kRemoveNullKey =
    "EventManager: Attempting to remove listener for inconsistent signature for event ID null.";

// Together with the transparent equality of the map, this lets a string_view be looked up without
// building a std::string.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct BusState {
  // Every enumeration type that has held a key; each table holds that type's keys.
  std::vector<bus::EnumTable*> m_EnumListener;
  std::unordered_map<std::string, bus::ListenerList, StringHash, std::equal_to<>> m_StringListener;
};

// Built on first use, so a listener may be added during static initialisation of another source
// file.
BusState& State() {
  static BusState state;
  return state;
}

// What broadcasts under way share. Constant-initialised, so the hot path has no guard.
struct BroadcastState {
  // The lists of the broadcasts under way, innermost last. Reused, so a steady broadcast does
  // not allocate.
  std::vector<const bus::Node*> snapshot;
  // Listeners removed while a broadcast may still call them from its snapshot.
  std::vector<std::unique_ptr<bus::Node>> retired;
  // Counts nested broadcasts; at zero no snapshot points at a node, so nodes may be destroyed at
  // once.
  int depth = 0;
};

constinit BroadcastState g_broadcast;

// Takes ownership of a node already detached from its list. Outside a broadcast the node dies when
// this function returns.
void Retire(std::unique_ptr<bus::Node> node) {
  if (g_broadcast.depth > 0) g_broadcast.retired.push_back(std::move(node));
}

void RetireAll(bus::ListenerList list) {
  for (auto& node : list) Retire(std::move(node));
}

/// Removes the first listener equal to `probe`; true when one was removed.
bool RemoveFirstEqual(bus::ListenerList& list, const bus::Node& probe) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& n) { return n->Equals(probe); });
  if (it == list.end()) return false;
  // Moved out before the erase, so that the node survives it and Retire decides when it is
  // destroyed.
  std::unique_ptr<bus::Node> node = std::move(*it);
  list.erase(it);
  Retire(std::move(node));
  return true;
}

// Restores the shared broadcast state on every exit, including a throwing listener. With three
// outer listeners and two nested ones, the nested scope begins at 3 and cuts the snapshot back
// from 5 to 3, leaving the outer entries intact.
class BroadcastScope {
 public:
  BroadcastScope(BroadcastState& state, std::size_t begin) : state_(state), begin_(begin) { ++state_.depth; }
  ~BroadcastScope() {
    state_.snapshot.resize(begin_);
    if (--state_.depth == 0 && !state_.retired.empty()) {
      // Moved out first: a listener's destructor may touch the bus.
      auto retired = std::move(state_.retired);
      state_.retired.clear();
    }
  }
  BroadcastScope(const BroadcastScope&) = delete;
  BroadcastScope& operator=(const BroadcastScope&) = delete;

 private:
  BroadcastState& state_;
  std::size_t begin_;
};

}  // namespace

namespace bus {

std::string Demangle(const char* mangled) {
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// Finds or creates the slot for a value, keeping slots sorted for the binary search: inserting 3
// between 1 and 4 puts it before 4. The returned reference holds only until slots are next
// inserted or erased.
ListenerList& EnumTable::Insert(int value) {
  const auto it = LowerBound(value);
  if (it != slots_.end() && it->value == value) return it->listeners;
  // The flag is never reset, so a table that empties and fills again is still listed only once.
  if (!registered_) {
    registered_ = true;
    EventManager::Register(*this);
  }
  return slots_.insert(it, Slot{value, {}})->listeners;
}

ListenerList EnumTable::Erase(int value) {
  const auto it = LowerBound(value);
  if (it == slots_.end() || it->value != value) return {};
  ListenerList list = std::move(it->listeners);
  slots_.erase(it);
  return list;
}

}  // namespace bus

void EventManager::Register(bus::EnumTable& table) { State().m_EnumListener.push_back(&table); }

bus::ListenerList* EventManager::FindString(std::string_view key) {
  auto& map = State().m_StringListener;
  const auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

void EventManager::OnListenerAdding(const bus::KeyRef& key, std::unique_ptr<bus::Node> node) {
  if (key.null) throw ListenerException(kAddNullKey);
  if (node->IsNull())
    throw ListenerException("EventManager: Attempting to add listener with event ID " + key.Text() +
                            ", But current listener is null.");
  bus::ListenerList& list =
      key.table ? key.table->Insert(key.value) : State().m_StringListener[std::string(key.text)];
  // The first listener fixes the key's signature; later ones are compared with the front of the
  // list.
  if (list.empty()) {
    list.push_back(std::move(node));
    return;
  }
  // A duplicate is ignored without an error, and the earlier node stays in its place.
  for (const auto& existing : list)
    if (existing->Equals(*node)) return;
  const bus::Signature* current = list.front()->Sig();
  if (current != node->Sig())
    throw ListenerException(
        "EventManager: Attempting to add listener with inconsistent signature for event ID " + key.Text() +
        ". Current listeners have type " + current->name() + " and listener being added has type " +
        node->Sig()->name());
  list.push_back(std::move(node));
}

void EventManager::OnListenerRemoving(const bus::KeyRef& key, const bus::Node& probe) {
  if (key.null) throw ListenerException(kRemoveNullKey);
  if (probe.IsNull())
    throw ListenerException("EventManager: Attempting to remove listener with event ID " + key.Text() +
                            ", But current listener is null.");
  // Enumeration keys make no signature check: a listener of another signature is just not found.
  if (key.table) return;
  const bus::ListenerList* list = FindString(key.text);
  if (!list || list->empty()) return;
  const bus::Signature* current = list->front()->Sig();
  if (current != probe.Sig())
    throw ListenerException(
        "EventManager: Attempting to remove listener with inconsistent signature for event ID " + key.Text() +
        ". Current listeners have type " + current->name() + " and listener being removed has type " +
        probe.Sig()->name());
}

// Drops the key once its list is empty, so the next listener added may set a different signature.
void EventManager::OnListenerRemoved(const bus::KeyRef& key) {
  const bus::ListenerList* list = FindList(key);
  if (!list || !list->empty()) return;
  if (key.table)
    key.table->Erase(key.value);
  else
    State().m_StringListener.erase(State().m_StringListener.find(key.text));
}

// The checks run first and may throw, leaving the list untouched. An unknown key or listener is
// not an error.
void EventManager::RemoveFromKey(const bus::KeyRef& key, const bus::Node& probe) {
  OnListenerRemoving(key, probe);
  bus::ListenerList* list = FindList(key);
  if (!list) return;
  RemoveFirstEqual(*list, probe);
  OnListenerRemoved(key);
}

void EventManager::RemoveKey(const bus::KeyRef& key) {
  if (key.null) throw ListenerException(kRemoveNullKey);
  if (key.table) {
    RetireAll(key.table->Erase(key.value));
    return;
  }
  auto& map = State().m_StringListener;
  const auto it = map.find(key.text);
  if (it == map.end()) return;
  // The entry leaves the map before its nodes are destroyed, because a listener's destructor may
  // call back into the bus.
  bus::ListenerList list = std::move(it->second);
  map.erase(it);
  RetireAll(std::move(list));
}

void EventManager::RemoveEverywhere(const bus::Node& probe) {
  BusState& s = State();
  for (bus::EnumTable* table : s.m_EnumListener) {
    auto& slots = table->Slots();
    // The index advances only when the slot stays, since an erase moves the next slot into
    // position i.
    for (std::size_t i = 0; i < slots.size();) {
      if (RemoveFirstEqual(slots[i].listeners, probe) && slots[i].listeners.empty())
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
      else
        ++i;
    }
  }
  for (auto it = s.m_StringListener.begin(); it != s.m_StringListener.end();) {
    if (RemoveFirstEqual(it->second, probe) && it->second.empty())
      it = s.m_StringListener.erase(it);
    else
      ++it;
  }
}

void EventManager::Dispatch(const bus::KeyRef& key, const bus::ListenerList& list,
                            const bus::Signature* signature, void* const* args) {
  BroadcastState& s = g_broadcast;
  const std::size_t begin = s.snapshot.size();
  // The list is read only here, before any listener runs; listeners may then change or erase it
  // without affecting this loop.
  for (const auto& node : list) s.snapshot.push_back(node.get());
  const std::size_t end = s.snapshot.size();
  const BroadcastScope scope(s, begin);

  // Indices, not iterators: a nested broadcast may grow the snapshot (and shrinks it back).
  bool anyDead = false;
  // Dead nodes are skipped before the signature check, so a mismatch is reported only when a live
  // listener is reached.
  for (std::size_t i = begin; i < end; ++i) {
    const bus::Node& node = *s.snapshot[i];
    // Checked at call time, so an owner destroyed by an earlier listener is not called.
    if (!node.Alive()) {
      anyDead = true;
      continue;
    }
    if (node.Sig() != signature)
      throw BroadcastException("Broadcasting message \"" + key.Text() +
                               "\" but listeners have a different signature than the broadcaster.");
    node.Invoke(args);
  }
  if (!anyDead) return;
  // Liveness is read again, so owners that died after their own call are pruned too. The scope is
  // still open, so a removed node is retired rather than destroyed and remains valid as the probe
  // for the other keys.
  for (std::size_t i = begin; i < end; ++i)
    if (!s.snapshot[i]->Alive()) RemoveEverywhere(*s.snapshot[i]);
}

void EventManager::Clear() {
  BusState& s = State();
  // Tables stay listed after their slots are cleared, because they register only once and would
  // otherwise be missed by later removals.
  for (bus::EnumTable* table : s.m_EnumListener) {
    for (auto& slot : table->Slots()) RetireAll(std::move(slot.listeners));
    table->Slots().clear();
  }
  for (auto& [key, list] : s.m_StringListener) RetireAll(std::move(list));
  s.m_StringListener.clear();
}

}  // namespace rusket
