#pragma once
// The game scene's controller: loads the record when the scene is made, plays the intro for a new
// player, then starts the game (belt, events, server-time sync). While the scene runs it owns the
// popup stack and the back key, the stage and home menus, the music, the banner margin, the
// review prompt, the reset and saving on pause and quit. It also turns game events into mission
// completions and album pages (GameManagerAchievements.cpp).
//
// The class-wide status flags and CheckReady() gate the background timers (allies, events).

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "data/AlbumBase.h"
#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "keys/GameManagerKeys.h"
#include "ui/PopupList.h"

namespace rk {
class Button;
class GameObject;
}  // namespace rk

namespace rusket {

class APopup;
struct Build;
class Skill;
class TopUI;

class GameManager : public rk::Component, public GameManagerKeys {
 public:
  /// The music clip of a kind ("" for NONE, FEVER and unknown kinds).
  static std::string_view MusicClip(SOUND_KIND kind);

  rk::Weak<TopUI> topUI;
  rk::Weak<rk::Button> touchPos;     // pressing it is a tap on the belt
  rk::Weak<rk::GameObject> wall;     // swallows input while shown
  rk::Weak<rk::GameObject> rebirth;  // the rebirth animation
  /// The scene's popups by POPUP_LIST value; a missing one is simply not opened.
  std::array<rk::Weak<APopup>, kPopupCount> popups;
  rk::Weak<rk::GameObject> botAnchor;   // the bottom bar, raised by the banner height
  rk::Weak<rk::GameObject> bannerBg;    // backdrop behind the banner
  rk::Weak<rk::GameObject> bannerWait;  // on the backdrop while the banner is still loading
  rk::Weak<rk::GameObject> goStage;
  rk::Weak<rk::GameObject> goHome;
  PopupList OpenPopupList;
  std::string bgClip;
  bool isGameStart = false;

  APopup* popup(POPUP_LIST kind) const;
  void SetPopup(POPUP_LIST kind, APopup& popup);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Init();
  void CheckIntro();
  void GameStart();
  void CheckRebirth();
  /// REBIRTH: stops the game behind the wall and plays the rebirth animation, which ends in
  /// FinishRebirth (at once without the animation).
  void RebirthGame();
  /// Resets the record for the rebirth, saves it and loads the game scene again. The scene is
  /// switched off first: its rows and buffs point into the lists the reset empties.
  void FinishRebirth();
  /// Grants a confirmed ruby pack (store ID in decimal): the no-ads flags of packs 2 to 5 and the
  /// rubies, credited at once and saved with the purchase's ledger entry.
  void IAP_PurchaseItemResult(std::string productID);
  /// Raises RECOMING_TIME with the seconds the stored server time is behind `serverTime`.
  void SyncServerTime(double serverTime);

  void OpenPopup(POPUP_LIST kind);
  void CloseLastPopup();
  void ClosePopup(APopup* popup);
  void SetWall(bool on);
  void OpenMenu(MENU_LIST menu);
  void PlayMusic(SOUND_KIND kind);
  void ChangeSound(SOUND_KIND kind) { PlayMusic(kind); }
  void GameReview();
  /// Opens the boss popup on the battle of field `fieldID` (BOSS). Without one, the game leaves
  /// BATTLE and the belt runs again.
  void GoBattle(int fieldID);
  void ResetGame();
  /// Saves the record to storage once the game has started; before that, nothing.
  void OnSaveGame();

  // ---- mission checks and album news (GameManagerAchievements.cpp)
  /// Only the hero's skill counts; nullptr means the hero's skill from the record.
  void CheckAchievementLevel(const Skill* skill);
  void CheckAchievementHire();
  void CheckAchievementCombo(int combo);
  void CheckAchievementBuild(const Build* build);
  void CheckAchievementCostume();
  void CheckAchievementCoin();
  void CheckAchievementBattle(int ID);
  /// Every check again (the application came back).
  void UpdateAchievementsAll();
  void CheckAlbumNews(AlbumBase::KIND kind);
  void OpenAlbumNews(AlbumBase::KIND kind, bool isEvent);
  void BuildGet(int ID);
  /// Opens the oldest page collected while another page's news was on screen, once it has closed.
  void ShowPendingNews();
  /// The album page of a building: BUILD2..BUILD16 for IDs 2 to 16, else BUILD1.
  static AlbumBase::KIND BuildAlbumKind(int ID);

 private:
  void AddAchievementListeners();
  rk::Routine StartGame();
  std::deque<AlbumBase::KIND> pendingNews_;  // new pages waiting for the news on screen
  int bannerOffset_ = 0;                     // the banner height the bottom bar was last raised by, in pixels
};

}  // namespace rusket
