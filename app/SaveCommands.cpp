/*
 * The export, the import and the game itself work on the same SQLite store, in the directory
 * DataDirectory picks. Both commands run the document through SaveDocument::Read only to see
 * whether it throws SaveFormatError; the text is printed or stored as it stands.
 */
#include "SaveCommands.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "FileText.h"
#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/prefs/SqlitePreferences.h"
#include "platform/LarkDefines.h"
#include "state/SaveDocument.h"
#include "state/SaveStore.h"
#include "state/UserData.h"

namespace rusket {

std::filesystem::path DataDirectory(const Options& options) {
  return options.dataDir.empty() ? rk::DefaultDataDirectory() : std::filesystem::path(options.dataDir);
}

int ExportSave(const Options& options) {
  const std::filesystem::path dir = DataDirectory(options);
  // Asked before Open, so a directory without a store ends here with exit code 1.
  if (!rk::SqlitePreferences::Exists(dir)) {
    std::fprintf(stderr, "rusket: no saved game in %s\n", dir.c_str());
    return 1;
  }
  const auto prefs = rk::SqlitePreferences::Open(dir);
  const std::string text = SaveStore(*prefs).Current();
  // Empty text covers two cases, a missing document and one that cannot be decrypted; IsDamaged
  // tells them apart.
  if (text.empty()) {
    std::fprintf(
        stderr, "rusket: %s in %s\n",
        prefs->IsDamaged(SaveStore::kCurrentKey) ? "the save document failed to decrypt" : "no save document",
        dir.c_str());
    return 1;
  }
  // Printed ahead of the check, so a document that does not parse still reaches stdout, though the
  // exit code is 1.
  std::cout << text << '\n';
  try {
    SaveDocument::Read(text);
  } catch (const SaveFormatError& e) {
    std::fprintf(stderr, "rusket: the stored save document does not read: %s\n", e.what());
    return 1;
  }
  return 0;
}

int ImportSave(const Options& options) {
  const std::string& file = options.importSaveFile;
  const std::optional<std::string> text = ReadFileText(file, "the save document");
  if (!text) return 1;
  const std::string& document = *text;
  try {
    // Has to precede Open and Write: a rejected file returns while the stored game is still
    // untouched.
    SaveDocument::Read(document);
  } catch (const SaveFormatError& e) {
    std::fprintf(stderr, "rusket: %s is not a save document (%s); nothing was stored\n", file.c_str(),
                 e.what());
    return 1;
  }
  const auto prefs = rk::SqlitePreferences::Open(DataDirectory(options));
  SaveStore(*prefs).Write(document, false);
  if (!prefs->Flush()) return 1;  // the store has reported why
  return 0;
}

void OpenPlayerRecord(rk::Engine& engine, const Options& options) {
  // The store is installed first and the player record loaded last, once the tables are in.
  engine.SetPreferences(rk::SqlitePreferences::Open(DataDirectory(options)));
  LarkDefines::dataDirectory = DataDirectory(options);  // shared pictures go beside the store
  CSVData::LoadDataAll();
  BalanceManager::LoadDataAll();
  UserData::Instance().LoadAll();
}

}  // namespace rusket
