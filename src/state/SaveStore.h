#pragma once
// The save document in the preference store, kept in two generations.
//
// Each write moves the document it replaces to the previous generation. A current document
// that fails to decrypt (the store keeps such a row aside) or to read as a save document (moved
// to a quarantine key here) is reported, and the previous generation is used if it reads.
// Nothing that fails is ever deleted: a new game starts only when no generation is good.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Enum.h"
#include "engine/prefs/Preferences.h"
#include "state/SaveData.h"

namespace rusket {

class SaveStore {
 public:
  RK_ENUM(SOURCE, NONE, CURRENT, PREVIOUS);
  static constexpr std::string_view kCurrentKey = "USER_DATA";
  static constexpr std::string_view kPreviousKey = "USER_DATA.previous";
  /// Followed by 1, 2, ...: the first number not yet taken.
  static constexpr std::string_view kQuarantinePrefix = "USER_DATA.quarantine.";

  struct ReadResult {
    SOURCE source = SOURCE::NONE;
    std::vector<std::string> problems;     // one line each, for the player's log
    std::vector<std::string> quarantined;  // keys the unreadable texts were moved to
  };
  struct Loaded {
    std::optional<SaveData> data;  // none: start a new game
    ReadResult result;
  };

  explicit SaveStore(rk::Preferences& prefs) : prefs_(prefs) {}

  /// The current document's text; empty when there is none.
  std::string Current() const { return prefs_.GetString(kCurrentKey); }
  /// Stores `text` as the current document, the one it replaces as the previous generation.
  void Write(std::string_view text, bool flush);
  /// Deletes both generations (a game reset); set-aside texts stay.
  void Erase();
  /// The newest generation that reads, setting aside the ones that do not.
  Loaded Read();

 private:
  std::optional<SaveData> TryRead(std::string_view key, const char* what, ReadResult& result);
  std::string SetAside(std::string_view text);

  rk::Preferences& prefs_;
};

}  // namespace rusket
