#pragma once
// Panel depths of the screen's layers, bottom to top: the game scene's stage and bars, popups
// above the game, the platform's stand-in screens, the message popup and the loading
// indicator above popups, the tooltip above everything. Every builder takes its panel depths
// from here; depths inside one panel (sprite over sprite) stay with the builder.

namespace rusket::layers {

// ---- the game scene
inline constexpr int kTouchArea = -10;  // under every other collider
inline constexpr int kStage = 0;        // the play field, what the scene's camera shows
inline constexpr int kHome = -1;        // the home map instead of the stage, under the coin counter
inline constexpr int kEvents = 2;       // visitors and pick-ups: made after the characters, so in front
inline constexpr int kCats = 2;         // the cat row, in front of both
inline constexpr int kBelt = 3;         // the belt's frame
inline constexpr int kBeltTread = 4;    // the clipped treads
inline constexpr int kBeltFront = 5;    // zone, wheels, label and targets
inline constexpr int kLists = 5;        // the bottom bar's list panels
inline constexpr int kEffects = 6;      // pick-up effects over the stage
inline constexpr int kBuffs = 7;        // the buff icons and clocks, over the characters and the belt
inline constexpr int kCounter = 8;      // the belt's coin counter
inline constexpr int kCoinFlight = 9;   // coins flying to the top bar
inline constexpr int kTopBar = 10;
inline constexpr int kBottomBar = 10;
inline constexpr int kRubyFlight = 11;      // rubies flying over the top bar
inline constexpr int kBannerBackdrop = 20;  // the band behind the banner strip

// ---- popups
inline constexpr int kPopup = 100;              // each popup takes its own panel at or above this
inline constexpr int kPopupWall = kPopup - 1;   // swallows input under the open popup
inline constexpr int kFieldFader = kPopup - 2;  // the field change's fade, over the bars
inline constexpr int kTextNotice = kPopup - 1;  // over the game, under popups
inline constexpr int kMissionPopup = kPopup + 10;
inline constexpr int kBuildGetPopup = kPopup + 12;
inline constexpr int kAlbumPopup = kPopup + 13;  // and the depth above
inline constexpr int kLottoPopup = kPopup + 15;
inline constexpr int kVideoPopup = kPopup + 20;
inline constexpr int kOptionPopup = kPopup + 22;
inline constexpr int kStatisticsPopup = kPopup + 24;  // and the depth above
inline constexpr int kLanguagePopup = kPopup + 26;
inline constexpr int kCloudSavePopup = kPopup + 27;
inline constexpr int kIntroPopup = kPopup + 30;       // and the three depths above
inline constexpr int kBossPopup = kPopup + 40;        // and the two depths above
inline constexpr int kAlbumNewsPopup = kPopup + 45;   // and the depth above: over a won battle
inline constexpr int kPopupCoinFlight = kPopup + 50;  // coins bursting out of the lotto and the battle
inline constexpr int kRebirthNoticePopup = kPopup + 60;
inline constexpr int kRebirthRewardPopup = kPopup + 65;
inline constexpr int kRebirthAnimation = kPopup + 70;  // over every popup while the record resets

// ---- over every popup
inline constexpr int kNotice = 900;                     // the message popup
inline constexpr int kAdBanner = kNotice - 4;           // the stand-in banner strip
inline constexpr int kAdOverlay = kNotice - 3;          // the stand-in full-screen ad
inline constexpr int kGameServiceScreen = kNotice - 2;  // the stand-in game-service lists
inline constexpr int kStoreSheet = kNotice - 1;         // the stand-in store's purchase sheet
inline constexpr int kLoading = 1000;

}  // namespace rusket::layers
