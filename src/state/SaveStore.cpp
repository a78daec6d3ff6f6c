#include "state/SaveStore.h"

#include <exception>

#include "engine/Excerpt.h"
#include "state/SaveDocument.h"

namespace rusket {

void SaveStore::Write(std::string_view text, bool flush) {
  const std::string replaced = Current();
  if (!replaced.empty()) {
    prefs_.SetString(kPreviousKey, replaced);
  } else if (!prefs_.IsDamaged(kCurrentKey)) {
    // No current document (a new game or a full reset): an older generation is not this game's.
    prefs_.DeleteKey(kPreviousKey);
  }
  prefs_.SetString(kCurrentKey, text);
  if (flush) prefs_.Flush();
}

void SaveStore::Erase() {
  // Both generations: a reset that left the previous one would bring the old game back.
  prefs_.DeleteKey(kCurrentKey);
  prefs_.DeleteKey(kPreviousKey);
  prefs_.Flush();
}

std::string SaveStore::SetAside(std::string_view text) {
  std::string key;
  for (int n = 1;; ++n) {
    key = std::string(kQuarantinePrefix) + std::to_string(n);
    if (!prefs_.HasKey(key) && !prefs_.IsDamaged(key)) break;
  }
  prefs_.SetString(key, text);
  return key;
}

std::optional<SaveData> SaveStore::TryRead(std::string_view key, const char* what, ReadResult& result) {
  const std::string text = prefs_.GetString(key);
  if (text.empty()) {
    if (prefs_.IsDamaged(key))
      result.problems.push_back(std::string(what) +
                                " failed to decrypt; it is kept aside in the preference database");
    return std::nullopt;
  }
  std::string failure;
  try {
    return SaveDocument::Read(text);
  } catch (const SaveFormatError& e) {
    failure = e.what();
  } catch (const std::exception& e) {
    // Whatever else reading throws (out of memory on a huge document, say) is a document that
    // does not read too: falling back beats a game that cannot start.
    failure = std::string("reading failed: ") + e.what();
  }
  const std::string aside = SetAside(text);
  prefs_.DeleteKey(key);
  result.quarantined.push_back(aside);
  result.problems.push_back(std::string(what) + " does not read (" + rk::Excerpt(failure, 160) +
                            "); it was moved to " + aside);
  return std::nullopt;
}

SaveStore::Loaded SaveStore::Read() {
  Loaded loaded;
  ReadResult& r = loaded.result;
  if ((loaded.data = TryRead(kCurrentKey, "the saved game", r))) {
    r.source = SOURCE::CURRENT;
    return loaded;
  }
  if (r.problems.empty()) return loaded;  // nothing stored: a new game

  if ((loaded.data = TryRead(kPreviousKey, "the previous save", r))) {
    r.source = SOURCE::PREVIOUS;
    r.problems.push_back("loaded the previous save instead");
    // It becomes the current document again, so the next save keeps it as the previous one.
    prefs_.SetString(kCurrentKey, prefs_.GetString(kPreviousKey));
  } else {
    r.problems.push_back("no good save is left; starting a new game (the unreadable ones are kept)");
  }
  prefs_.Flush();
  return loaded;
}

}  // namespace rusket
