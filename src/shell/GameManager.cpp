#include "shell/GameManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "allies/CharController.h"
#include "buildings/FieldController.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"
#include "events/EventController.h"
#include "events/PopupBoss.h"
#include "events/PopupRebirthReward.h"
#include "events/Rebirth.h"
#include "platform/IAPManager.h"
#include "platform/LarkDefines.h"
#include "platform/Lark_BannerAds.h"
#include "platform/Lark_Platform.h"
#include "play/FeverController.h"
#include "play/GameRuby.h"
#include "play/TargetController.h"
#include "shell/TopUI.h"
#include "state/UserData.h"
#include "ui/APopup.h"
#include "ui/Lark_Scene.h"
#include "ui/LoadingUI.h"
#include "ui/NoticePopup.h"

namespace rusket {

namespace {

UserData& User() { return UserData::Instance(); }

}  // namespace

std::string_view GameManager::MusicClip(SOUND_KIND kind) {
  switch (kind) {
    case SOUND_KIND::MAP1:
      return "stage1_sudden01";
    case SOUND_KIND::MAP2:
      return "stage2_sea";
    case SOUND_KIND::MAP3:
      return "stage3_ghost";
    case SOUND_KIND::MAP4:
      return "stage4_field";
    case SOUND_KIND::MAP5:
      return "stage5_jungle";
    case SOUND_KIND::MAP6:
      return "stage6_pole";
    case SOUND_KIND::MYHOME:
      return "home_bathhouse";
    case SOUND_KIND::BATTLE:
      return "Clockwork LOOP";
    default:
      return {};
  }
}

// A kind outside the array gives nullptr, just like a popup that was never set, so callers need a
// single null test.
APopup* GameManager::popup(POPUP_LIST kind) const {
  const auto index = static_cast<std::size_t>(kind);
  return index < popups.size() ? popups[index].Get() : nullptr;
}

void GameManager::SetPopup(POPUP_LIST kind, APopup& p) {
  const auto index = static_cast<std::size_t>(kind);
  if (index < popups.size()) popups[index] = &p;
}

void GameManager::Awake() {
  status = STATUS::NORMAL;
  MENU = MENU_LIST::NONE;
  FeverController::status = FeverController::STATUS::NORMAL;
  EventController::status = EventController::STATUS::NORMAL;
  FieldController::status = FieldController::STATUS::NORMAL;
  User().LoadAll();
  Defines::gameTime = 1.f;
}

void GameManager::Start() {
  // Made first, so that the record loads before the rest wakes, the controller is wired once the
  // scene is built: its fields are read from here on, never in Awake.
  if (rk::GameObject* bg = bannerBg.Get()) bg->SetActive(false);
  if (rk::Button* touch = touchPos.Get()) {
    // Down, not release: a tap should catch what is in the zone at the moment of the touch.
    touch->AddOnPress([](bool down) {
      if (down) EventManager::Broadcast(TargetController::EVENT::TOUCH);
    });
  }
  Init();
}

void GameManager::Init() {
  EventManager::AddListener(EVENT::POPUP_OPEN, this, &GameManager::OpenPopup);
  EventManager::AddListener(EVENT::POPUP_CLOSE, this, &GameManager::ClosePopup);
  EventManager::AddListener(EVENT::WALL, this, &GameManager::SetWall);
  EventManager::AddListener(EVENT::MENU, this, &GameManager::OpenMenu);
  EventManager::AddListener(EVENT::RESET, this, &GameManager::ResetGame);
  EventManager::AddListener(EVENT::MUSIC_PLAY, this, &GameManager::ChangeSound);
  EventManager::AddListener(EVENT::GAME_START, this, &GameManager::GameStart);
  EventManager::AddListener(EVENT::REVIEW, this, &GameManager::GameReview);
  EventManager::AddListener(EVENT::BOSS, this, &GameManager::GoBattle);
  EventManager::AddListener(EVENT::REBIRTH, this, &GameManager::RebirthGame);
  EventManager::AddListener(IAPManager::EVENT::PurchaseItemResult, this,
                            &GameManager::IAP_PurchaseItemResult);
  if (IAPManager* purchases = IAPManager::Instance()) purchases->granter = this;
  EventManager::AddListener(TopUI::EVENT::UPDATE_RUBY, this, &GameManager::OnSaveGame);
  EventManager::AddListener(TopUI::EVENT::UPDATE_CONTRACT, this, &GameManager::OnSaveGame);
  AddAchievementListeners();

  OpenPopupList.Clear();
  const auto flag = [this](POPUP_LIST kind, bool overlap, bool lock) {
    if (APopup* p = popup(kind)) {
      p->isOverlap = overlap;
      p->isLock = lock;
    }
  };
  flag(POPUP_LIST::LANGUAGE, true, false);
  flag(POPUP_LIST::CLOUD_SAVE, true, false);
  flag(POPUP_LIST::BOSS, true, true);
  flag(POPUP_LIST::ALBUM_NEWS, true, false);
  flag(POPUP_LIST::INTRO, false, true);
  // Its button is the only way out: a reward left open by the back key would be overwritten by
  // the next rebirth.
  flag(POPUP_LIST::REBIRTH_REWARD, false, true);
  flag(POPUP_LIST::STATISTICS, true, false);

  CheckIntro();
  OpenMenu(MENU_LIST::STAGE);
}

void GameManager::CheckIntro() {
  const UserData& user = User();
  // A record with coins or a rebirth is not new even if isIntro is unset: it skips the intro popup
  // and keeps its achievements, and GameStart then sets isIntro.
  const bool newPlayer = !user.isIntro && user.coin == 0 && user.rebirth == 0;
  if (newPlayer)
    if (Lark_Platform* platform = Lark_Platform::Instance()) platform->ResetAchievements();
  if (newPlayer && popup(POPUP_LIST::INTRO)) {
    OpenPopup(POPUP_LIST::INTRO);  // its end raises GAME_START
    return;
  }
  // A scene built without the intro starts at once as well.
  GameStart();
}

void GameManager::GameStart() {
  if (isGameStart) return;  // one start per scene, whoever raises it again
  // Set before the save below, which OnSaveGame would otherwise ignore.
  isGameStart = true;
  UserData& user = User();
  if (!user.isIntro) {
    EventManager::Broadcast(CharController::EVENT::TALK, CharAlly::KIND::HERO,
                            Defines::CSVFormat(Defines::CSV::Game_Intro_Text6));
    user.isIntro = true;
    OnSaveGame();
  }
  if (Lark_BannerAds* banner = Lark_BannerAds::Instance()) {
    if (user.isNoAds)
      banner->RemoveBanner();
    else
      banner->RefreshBanner();
  }
  StartRoutine(StartGame());
}

rk::Routine GameManager::StartGame() {
  // One frame later every controller of the scene has registered its listeners.
  co_await rk::NextFrame{};
  CheckRebirth();
  EventManager::Broadcast(EventController::EVENT::START);
  EventManager::Broadcast(TargetController::EVENT::BELT_MOVE, true);
  // RECOMING_TIME is raised from here, so its listeners must be registered by this frame.
  SyncServerTime(Defines::GetTimeNow());
}

void GameManager::CheckRebirth() {
  if (User().rebirthPoint <= 0) return;
  Lark_Platform::SuccessAchievements(Lark_Platform::ACHIEVEMENT_KIND::REBIRTH_1);
  if (auto* reward = dynamic_cast<PopupRebirthReward*>(popup(POPUP_LIST::REBIRTH_REWARD)))
    reward->SetReward(User().rebirthPoint);
  OpenPopup(POPUP_LIST::REBIRTH_REWARD);
}

void GameManager::RebirthGame() {
  if (status == STATUS::STOP) return;  // one rebirth at a time
  GetEngine().Prefs().DeleteKey(rk::EnumName(UserData::PREFS::RESUME_REWARD));
  status = STATUS::STOP;
  SetWall(true);
  EventManager::Broadcast(TargetController::EVENT::BELT_MOVE, false);
  rk::GameObject* object = rebirth.Get();
  Rebirth* animation = object ? object->GetComponent<Rebirth>() : nullptr;
  if (animation == nullptr) {
    FinishRebirth();
    return;
  }
  rk::Weak<GameManager> self(this);
  animation->Finish = [self] {
    if (GameManager* m = self.Get()) m->FinishRebirth();
  };
  object->SetActive(true);
}

void GameManager::FinishRebirth() {
  rk::GameObject* root = &GetGameObject();
  while (root->Parent() != nullptr) root = root->Parent();
  root->SetActive(false);
  UserData& user = User();
  user.Rebirth();
  // The reset record and its points to pay are one write: before it the old game loads, after
  // it the reborn one with its reward.
  user.Save(true);
  isGameStart = false;  // nothing of this scene writes the record again
  if (Lark_Scene* manager = Lark_Scene::Instance()) manager->Go(Lark_Scene::SceneName::SceneGame);
}

void GameManager::IAP_PurchaseItemResult(std::string productID) {
  UserData& user = User();
  const auto& items = user.storeBaseList;
  const auto item = std::find_if(items.begin(), items.end(), [&](const StoreBase& s) {
    return s.Kind == StoreBase::KIND::Ruby && std::to_string(s.ID) == productID;
  });
  if (item == items.end()) return;
  UserData::SaveBatch batch(user);
  if (item->ID == 2) user.isNoAds1 = true;
  if (item->ID >= 3 && item->ID <= 5) {
    if (Lark_BannerAds* banner = Lark_BannerAds::Instance()) banner->RemoveBanner();
    user.isNoAds = true;
    user.isNoAds1 = true;
  }
  Defines::PlaySFX("BuyCash");
  // Credited now, in the purchase's save; the rubies that fly to the bar are the show.
  EventManager::Broadcast(GameRuby::EVENT::ADD, item->Count);
  if (TopUI* top = topUI.Get()) top->ShowRubyGift(item->Count);
  user.Save(true);
}

// A stored time of 0 means no sync yet: it takes serverTime, the difference is zero and no event
// goes out. With 1000.0 stored and 1090.4 given, the record moves to 1090.4 and 90 seconds are
// reported. A gap of 0.4 rounds to 0, so the time is stored silently. A serverTime behind the
// stored one changes nothing.
void GameManager::SyncServerTime(double serverTime) {
  UserData& user = User();
  if (user.serverTime == 0) user.serverTime = serverTime;
  if (serverTime > user.serverTime) {
    // The stored time ran on with play for a frame or two; whole seconds to the nearest.
    const auto away = static_cast<int>(std::lround(serverTime - user.serverTime));
    user.serverTime = serverTime;
    if (away > 0) EventManager::Broadcast(EVENT::RECOMING_TIME, away);
  }
}

void GameManager::Update() {
  UserData& user = User();
  const float real = rk::Time::UnscaledDelta();
  if (user.serverTime != 0) user.serverTime += real;
  user.statistics.TotalPlayTime += real;

  // Back key: the last listed popup, unless something above the popups has it.
  const Lark_Scene* manager = Lark_Scene::Instance();
  const NoticePopup* notice = manager ? manager->noticePopup.Get() : nullptr;
  const rk::GameObject* wallObject = wall.Get();
  if (manager && manager->isLoaded() && !LoadingUI::isActive &&
      !(wallObject && wallObject->ActiveInHierarchy()) && !(notice && notice->isActive()) &&
      !OpenPopupList.Empty() && rk::UISystem::Of(GetEngine()).TakeBack())
    CloseLastPopup();
  ShowPendingNews();

  // Banner margin: the bottom bar sits on top of the banner.
  if (bannerOffset_ != LarkDefines::banner_height) {
    bannerOffset_ = LarkDefines::banner_height;
    const float scale = GetEngine().MainCamera().Scale();
    const float rise = scale > 0.f ? static_cast<float>(bannerOffset_) / scale : 0.f;
    if (rk::GameObject* anchor = botAnchor.Get()) anchor->SetLocalPosition({0.f, rise, 0.f});
    if (rk::GameObject* bg = bannerBg.Get()) {
      bg->SetActive(bannerOffset_ != 0);
      if (auto* fill = bg->GetComponent<rk::Sprite>()) fill->SetSize({rk::Camera::kDesignWidth, rise});
    }
    if (rk::GameObject* wait = bannerWait.Get()) wait->SetLocalPosition({0.f, rise / 2.f, 0.f});
  }
  // The room kept for a banner still loading says what it is for, rather than stay an empty band;
  // under a banner that is up it would show through.
  if (rk::GameObject* wait = bannerWait.Get(); wait && wait->ActiveSelf() != LarkDefines::banner_loading)
    wait->SetActive(LarkDefines::banner_loading);
}

void GameManager::OpenPopup(POPUP_LIST kind) {
  // The list plays the click of an opening popup itself: one click, popup or not.
  if (APopup* p = popup(kind))
    OpenPopupList.Open(*p);
  else
    Defines::PlaySFX("Click");
}

void GameManager::CloseLastPopup() {
  if (!OpenPopupList.Empty()) OpenPopupList.Close();
}

// The argument is ignored: whichever popup raised the event, the last listed one closes.
void GameManager::ClosePopup(APopup* /*popup*/) { CloseLastPopup(); }

void GameManager::SetWall(bool on) {
  if (rk::GameObject* w = wall.Get()) w->SetActive(on);
}

void GameManager::OpenMenu(MENU_LIST menu) {
  // Opening the current menu again leaves the music alone, so a new field's music has to come
  // through MUSIC_PLAY.
  if (MENU == menu) return;
  MENU = menu;
  // The field number is used directly as the SOUND_KIND: field 3 is MAP3 and plays "stage3_ghost".
  // Inserting a value before the MAP entries would shift every field's music.
  if (menu == MENU_LIST::STAGE) PlayMusic(static_cast<SOUND_KIND>(User().mapNo()));
  if (menu == MENU_LIST::MYHOME) PlayMusic(SOUND_KIND::MYHOME);
  // Each root is active only for its own menu, so any other menu value hides both.
  if (rk::GameObject* stage = goStage.Get()) stage->SetActive(menu == MENU_LIST::STAGE);
  if (rk::GameObject* home = goHome.Get()) home->SetActive(menu == MENU_LIST::MYHOME);
}

void GameManager::PlayMusic(SOUND_KIND kind) {
  rk::SoundManager& sound = GetEngine().Sound();
  if (kind == SOUND_KIND::NONE) {
    sound.StopMusic();
    bgClip.clear();
    return;
  }
  const std::string_view clip = MusicClip(kind);
  if (clip.empty()) return;  // FEVER keeps what plays
  bgClip = clip;
  sound.PlayMusic(bgClip);
}

void GameManager::GameReview() {
  UserData& user = User();
  if (user.isReview) return;
  // Set before the answer is known, so declining also counts and the prompt does not return.
  user.isReview = true;
  // The callback runs later, when the popup is answered, so it captures the engine and does not
  // depend on this component.
  rk::Engine* engine = &GetEngine();
  Defines::Popup(NoticeType::YesOrNo, Defines::CSVFormat(Defines::CSV::Game_Review))->YesFunction = [engine] {
    if (!Defines::storeURL.empty()) engine->GetBackend().OpenUrl(Defines::storeURL);
  };
}

void GameManager::GoBattle(int fieldID) {
  auto* boss = dynamic_cast<PopupBoss*>(popup(POPUP_LIST::BOSS));
  if (boss == nullptr) {
    // No battle to fight: nothing may stay stopped.
    status = STATUS::NORMAL;
    EventManager::Broadcast(TargetController::EVENT::BELT_MOVE, true);
    return;
  }
  OpenPopup(POPUP_LIST::BOSS);
  boss->OnBattlePopup(fieldID);
}

void GameManager::ResetGame() {
  if (Lark_Platform* platform = Lark_Platform::Instance()) platform->ResetAchievements();
  // Nothing of the old game may be written back after this.
  isGameStart = false;
  rk::Preferences& prefs = GetEngine().Prefs();
  prefs.DeleteKey(rk::EnumName(UserData::PREFS::RESUME_REWARD));
  SaveStore(prefs).Erase();
  if (Lark_Scene* manager = Lark_Scene::Instance()) manager->Go(Lark_Scene::SceneName::SceneTitle);
}

void GameManager::OnSaveGame() {
  // Ruby and contract updates are wired straight to this method, so the flag also keeps their
  // broadcasts from writing before the start or after a reset.
  if (isGameStart) User().Save(true);
}

void GameManager::OnApplicationPause(bool paused) {
  // Saves on the way out, because a mobile system may end a paused application without a quit
  // callback.
  if (paused)
    OnSaveGame();
  else
    UpdateAchievementsAll();
}

void GameManager::OnApplicationQuit() { OnSaveGame(); }

}  // namespace rusket
