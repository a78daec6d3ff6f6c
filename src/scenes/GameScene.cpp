/*
 * Assembles the whole game scene under one root and connects its parts. GameManager is created
 * first but gets its references last, when the stage, bars, popups and wall exist. In between, the
 * order follows need: the effect manager before the home map, the characters before the events,
 * the notice before the costume list. Where two parts need each other, one is built with a gap
 * that is filled later, as with the effect layer and the building popup.
 */
#include "scenes/GameScene.h"

#include "allies/CharController.h"
#include "buildings/BuildListController.h"
#include "buildings/FieldController.h"
#include "buildings/MenuStage.h"
#include "buildings/PopupBuildGet.h"
#include "collections/PopupAchievement.h"
#include "collections/PopupAlbum.h"
#include "collections/PopupAlbumNews.h"
#include "core/GamePosController.h"
#include "data/BalanceManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "events/PopupBoss.h"
#include "events/PopupLotto.h"
#include "events/PopupRebirthNotice.h"
#include "events/PopupRebirthReward.h"
#include "events/Rebirth.h"
#include "options/PopupCloudSave.h"
#include "options/PopupIntro.h"
#include "options/PopupLanguage.h"
#include "options/PopupOption.h"
#include "options/PopupStatistics.h"
#include "options/PopupVideo.h"
#include "play/Buff.h"
#include "scenes/AlbumPopups.h"
#include "scenes/AllyList.h"
#include "scenes/BossPopup.h"
#include "scenes/BottomBar.h"
#include "scenes/BuildList.h"
#include "scenes/CostumeList.h"
#include "scenes/EventStage.h"
#include "scenes/FieldList.h"
#include "scenes/HomeMap.h"
#include "scenes/LottoPopup.h"
#include "scenes/MissionPopup.h"
#include "scenes/OptionPopups.h"
#include "scenes/RebirthPopups.h"
#include "scenes/SceneManager.h"
#include "scenes/SidePopups.h"
#include "scenes/SkillList.h"
#include "scenes/StoreList.h"
#include "scenes/TopBar.h"
#include "scenes/Widgets.h"
#include "scenes/stage/BuildField.h"
#include "scenes/stage/BuildTargetController.h"
#include "scenes/stage/Characters.h"
#include "scenes/stage/IncomeHud.h"
#include "shell/GameManager.h"
#include "shell/TopUI.h"
#include "ui/EffectManager.h"
#include "ui/Layers.h"
#include "ui/TextNotice.h"

namespace rusket {

namespace {

constexpr int kTextNoticeY = 220;                     // in the sky under the coin counter and the fever gauge
constexpr glm::vec4 kAdWaitInk{1.f, 1.f, 1.f, 0.7f};  // softer than a banner's own text

// The wall is fully transparent, with an alpha of 0, and has a panel of its own at the wall's
// layer depth. It stays inactive until GameManager, which holds it, turns it on.
rk::GameObject& BuildWall(rk::GameObject& root) {
  rk::GameObject& wall = root.AddChild("wall");
  wall.AddComponent<rk::Panel>().SetDepth(layers::kPopupWall);
  widgets::AddWall(wall, {0.f, 0.f, 0.f, 0.f});
  wall.SetActive(false);
  return wall;
}

// Fills the bottom band behind the banner strip, so the raised tab bar does not float; the
// scene controller sizes it to the banner, and shows "lb_adWait" in its middle while the banner
// is still loading.
rk::GameObject& BuildBannerBackdrop(rk::GameObject& root) {
  rk::GameObject& bg = root.AddChild("bannerBg");
  bg.AddComponent<rk::Panel>().SetDepth(layers::kBannerBackdrop);
  rk::Sprite& fill = bg.AddComponent<rk::Sprite>();
  fill.SetSpriteName("panel_dark");
  // The pivot at the bottom centre makes the strip grow upwards only, so resizing it to the banner
  // never moves its lower edge off the screen's foot.
  fill.SetPivot({0.5f, 0.f});
  widgets::AddText(bg, "lb_adWait", {0.f, 0.f}, {600.f, 60.f}, 30.f, kAdWaitInk, 1, "UI_Ad_Title")
      .GetGameObject()
      .SetActive(false);
  // Design y runs downwards, so the full design height is the bottom edge.
  const glm::vec2 bottom =
      rk::Camera::DesignToWorld({rk::Camera::kDesignWidth / 2.f, rk::Camera::kDesignHeight});
  bg.SetPosition({bottom.x, bottom.y, 0.f});
  bg.SetActive(false);
  return bg;
}

// Fixed places that flights and effects aim at: the camera's centre, where the play field's
// effects gather, and the bottom and top centre of the design screen.
GamePosController& BuildPositionMarkers(rk::GameObject& root, TopUI& top, CharController& characters) {
  // The markers are placed in world space and hang under their own object near the root, so they
  // stay put when the stage or the bars move or are hidden.
  rk::GameObject& o = root.AddChild("GamePosController");
  // Takes a design height and always uses the middle of the width: 0 is the top edge and
  // kDesignHeight the bottom one.
  auto marker = [&o](const char* name, float designY) {
    rk::GameObject& m = o.AddChild(name);
    const glm::vec2 p = rk::Camera::DesignToWorld({rk::Camera::kDesignWidth / 2.f, designY});
    m.SetPosition({p.x, p.y, 0.f});
    return &m;
  };
  GamePosController& markers = o.AddComponent<GamePosController>();
  markers.TopUI = &top.GetGameObject();
  markers.posCenter = marker("posCenter", rk::Camera::kDesignHeight / 2.f);
  markers.botCenter = marker("botCenter", rk::Camera::kDesignHeight);
  markers.topCenter = marker("topCenter", 0.f);
  markers.charController = &characters;
  return markers;
}

}  // namespace

// The caller passes an empty or partly filled root and gets the play field back, not the root.
// Most steps below depend on an earlier one, so check what a call takes before moving it.
rk::GameObject& BuildGameScene(rk::GameObject& root) {
  // The title scene loads the tables; a run that starts here loads them itself.
  if (BalanceManager::MapDataList.empty()) BalanceManager::LoadDataAll();

  // First, so that the record is loaded before any other component wakes.
  GameManager& manager = root.AddChild("GameManager").AddComponent<GameManager>();

  // Made this early because the home map takes it. Its parentGame is still unset then, and is
  // filled in when the "goEffect" layer has been added to the stage.
  rk::GameObject& effects = root.AddChild("EffectManager");
  auto& effectManager = effects.AddComponent<EffectManager>();

  // The play field: what the scene's camera shows, holding the two menus.
  rk::GameObject& playField = root.AddChild("Stage");
  playField.AddComponent<rk::Panel>().SetDepth(layers::kStage);
  rk::GameObject& goStage = playField.AddChild("goStage");
  rk::GameObject& goHome = playField.AddChild("goHome");
  BuildHomeMap(goHome, effectManager);
  goHome.SetActive(false);  // shown with the building tab

  FieldController& field = stage::BuildFieldController(goStage, root);
  CharController& characters = stage::BuildCharacters(goStage);
  // The characters' object goes along so that the thief can walk in their layer, so the characters
  // have to be built first.
  BuildEventController(goStage, characters.GetGameObject());
  BuildCatController(goStage);
  rk::GameObject& layer = goStage.AddChild("goEffect");
  layer.AddComponent<rk::Panel>().SetDepth(layers::kEffects);
  effectManager.parentGame = &layer;

  // Only the bar hangs under this anchor; the list panels go under the root. Raising the anchor
  // for a banner therefore lifts the bar without carrying the lists with it.
  rk::GameObject& botAnchor = root.AddChild("botAnchor");
  BotUI& bar = BuildBottomBar(root, botAnchor);
  AddAllyList(bar);
  // Timers get an object of their own under the root because the list panels are inactive while
  // their tab is closed, and cooldowns have to go on then.
  AddSkillList(bar, root.AddChild("SkillTimers"));
  AddFieldList(bar);
  goStage.AddComponent<MenuStage>();
  // The popup is null for now, since popups are built further down; buildings is kept so that it
  // can be set there.
  BuildListController& buildings = AddBuildList(bar, root.AddChild("BuildTimers"), nullptr);
  rk::GameObject& bannerBg = BuildBannerBackdrop(root);

  stage::BuildIncomeHud(goStage, playField, root);
  // The lookup is dereferenced at once, so an object named "TopUI" with that component has to
  // exist under the root by this line. That is why it follows the income display.
  TopUI& top = *root.Find("TopUI")->GetComponent<TopUI>();
  BuildTopButtons(top);
  stage::BuildTargetController(goStage);
  // Joins the field built earlier to the stage, after the stage's other parts are in place.
  stage::BindBelt(field, goStage);
  rk::Button& touch = stage::BuildTouchArea(goStage);

  BuildPositionMarkers(root, top, characters);
  TextNotice& notice = BuildTextNotice(root);
  notice.defaultPosY = kTextNoticeY;
  notice.ListenBuffs<Buff::KIND, Skill*>();
  // Comes this late, apart from the other lists, because its listener needs the text notice.
  AddCostumeList(bar, notice);
  AddStoreList(bar);

  rk::GameObject& popups = root.AddChild("Popups");
  PopupAchievement& missions = BuildPopupAchievement(popups, layers::kMissionPopup);
  PopupLotto& lotto = BuildPopupLotto(popups, layers::kLottoPopup);
  PopupBuildGet& buildGet = BuildPopupBuildGet(popups, layers::kBuildGetPopup);
  // Closes the gap left when the building list was added with a null popup.
  buildings.popupBuildGet = &buildGet;
  PopupVideo& video = BuildPopupVideo(popups, layers::kVideoPopup);
  PopupIntro& intro = BuildPopupIntro(popups, layers::kIntroPopup);
  PopupBoss& boss = BuildPopupBoss(popups, layers::kBossPopup);
  PopupRebirthNotice& rebirthNotice = BuildPopupRebirthNotice(popups, layers::kRebirthNoticePopup);
  PopupRebirthReward& rebirthReward = BuildPopupRebirthReward(popups, layers::kRebirthRewardPopup);
  // The rebirth animation is not a popup: it is built under the root, and GameManager holds it as
  // a plain object instead of a POPUP_LIST entry.
  Rebirth& rebirth = BuildRebirthAnimation(root, layers::kRebirthAnimation);
  PopupAlbum& album = BuildPopupAlbum(popups, layers::kAlbumPopup);
  PopupAlbumNews& news = BuildPopupAlbumNews(popups, layers::kAlbumNewsPopup);
  APopup& option = BuildPopupOption(popups, layers::kOptionPopup);
  APopup& statistics = BuildPopupStatistics(popups, layers::kStatisticsPopup);
  APopup& language = BuildPopupLanguage(popups, layers::kLanguagePopup);
  APopup& cloud = BuildPopupCloudSave(popups, layers::kCloudSavePopup);
  rk::GameObject& wall = BuildWall(root);

  // From here on GameManager learns what was built. It has been awake since the start of this
  // function without these references, so nothing in its waking may count on them.
  manager.topUI = &top;
  manager.touchPos = &touch;
  manager.wall = &wall;
  manager.botAnchor = &botAnchor;
  manager.bannerBg = &bannerBg;
  // Found by the name given in BuildBannerBackdrop, so the two texts have to stay the same.
  manager.bannerWait = bannerBg.Find("lb_adWait");
  manager.goStage = &goStage;
  manager.goHome = &goHome;
  // Each popup is registered under its own enum value, so the order of these calls does not
  // matter, but a new popup needs a line here as well as its Build call above.
  manager.SetPopup(GameManager::POPUP_LIST::ACHIEVEMENT, missions);
  manager.SetPopup(GameManager::POPUP_LIST::VIDEO, video);
  manager.SetPopup(GameManager::POPUP_LIST::LOTTO, lotto);
  manager.SetPopup(GameManager::POPUP_LIST::BUILD_GET, buildGet);
  manager.SetPopup(GameManager::POPUP_LIST::INTRO, intro);
  manager.SetPopup(GameManager::POPUP_LIST::BOSS, boss);
  manager.SetPopup(GameManager::POPUP_LIST::REBIRTH_NOTICE, rebirthNotice);
  manager.SetPopup(GameManager::POPUP_LIST::REBIRTH_REWARD, rebirthReward);
  manager.rebirth = &rebirth.GetGameObject();
  manager.SetPopup(GameManager::POPUP_LIST::ALBUM, album);
  manager.SetPopup(GameManager::POPUP_LIST::ALBUM_NEWS, news);
  manager.SetPopup(GameManager::POPUP_LIST::OPTION, option);
  manager.SetPopup(GameManager::POPUP_LIST::STATISTICS, statistics);
  manager.SetPopup(GameManager::POPUP_LIST::LANGUAGE, language);
  manager.SetPopup(GameManager::POPUP_LIST::CLOUD_SAVE, cloud);
  // The caller gets the object that the scene's camera shows; the bars, popups and wall stay
  // outside it, under the root.
  return playField;
}

}  // namespace rusket
