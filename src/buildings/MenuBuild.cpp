/*
 * Takes the typed home name, cleans it, stores it in UserData and shows it again, or runs it as a
 * command. OnSubmit drives this: CleanName first, then the record, then CheckCommand, and
 * CheckHomeName last to redraw both field and label. An empty result leaves the stored name as it
 * was.
 */
#include "buildings/MenuBuild.h"

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/GlobalOption.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "keys/GameManagerKeys.h"
#include "state/UserData.h"
#include "ui/Lark_Scene.h"

namespace rusket {

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string MenuBuild::CleanName(std::string_view typed) {
  std::string out;
  for (const char c : typed)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out.push_back(c);
  const auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  out.erase(0, first);
  std::size_t seen = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(out[i]))) continue;
    // The cut falls where character 21 starts, so no sequence is split: for 25 two-byte letters, i
    // is 40 here and 40 bytes stay.
    if (seen++ == kMaxName) {
      out.resize(i);
      break;
    }
  }
  // Trimmed after the cut, which can leave a space at the end.
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

void MenuBuild::Awake() {
  EventManager::AddListener(GlobalOption::Event::Localize, this, &MenuBuild::CheckHomeName);
  lb_homeName->SetMarkup(false);
  input->SetCharacterLimit(kMaxName);
  input->AddOnSubmit([this](const std::string& typed) { OnSubmit(typed); });
}

void MenuBuild::OnEnable() { CheckHomeName(); }

void MenuBuild::CheckHomeName() {
  const std::string& name = UserData::Instance().homeName;
  const std::string shown = name.empty() ? Defines::GetLocalization(Defines::CSV::Game_Home_Name) : name;
  // The field shows the name while nobody types; the label is never bound to a key, so a
  // language change does not replace a player's name.
  input->SetValue({});
  input->SetDefaultText(shown);
  lb_homeName->SetText(shown);
}

void MenuBuild::OnSubmit(const std::string& typed) {
  const std::string name = CleanName(typed);
  if (name.empty()) {
    CheckHomeName();
    return;
  }
  // Stored before CheckCommand, whose Save(true) must find the new name in the record.
  UserData::Instance().homeName = name;
  CheckCommand(name);
  CheckHomeName();
}

void MenuBuild::CheckCommand(const std::string& command) {
  // Commands match the whole cleaned name, case included; any other name is saved at the end.
  if (command == "run purge") {
    // A name typed by mistake must not wipe a game: the reset asks first.
    Defines::Popup(NoticeType::YesOrNo, Defines::GetLocalization(Defines::CSV::Base_Reset_Ask))->YesFunction =
        [] { EventManager::Broadcast(GameManagerKeys::EVENT::RESET); };
    return;
  }
  if (command == "run front") {
    if (Lark_Scene* scenes = Lark_Scene::Instance()) scenes->Go(Lark_Scene::SceneName::SceneTitle);
    return;
  }
  UserData::Instance().Save(true);
}

}  // namespace rusket
