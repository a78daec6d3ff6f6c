/*
 * Builds the objects the presentation layer needs: the scene manager, the loading indicator, the
 * message box and the text banner. The manager's builder makes the first three under one root
 * along with the tooltip, and stores the message box in the manager; the banner is built
 * separately by whoever needs one. Each interface tree gets its own panel, whose depth from
 * `layers` settles what covers what, while the depths set on sprites and labels order the parts
 * inside it.
 */
#include "scenes/SceneManager.h"

#include "core/Defines.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tooltip.h"
#include "ui/Layers.h"
#include "ui/LoadingUI.h"
#include "ui/NoticePopup.h"
#include "ui/TextNotice.h"

namespace rusket {

namespace {

// One of the message box's answer buttons, captioned with `key`.
rk::Button& MakeButton(rk::GameObject& parent, const char* name, glm::vec2 at, const char* sprite,
                       Defines::CSV key) {
  rk::GameObject& o = parent.AddChild(name);
  o.SetLocalPosition({at.x, at.y, 0.f});
  rk::Sprite& bg = o.AddComponent<rk::Sprite>();
  bg.SetSpriteName(sprite);
  bg.SetSize({220.f, 86.f});
  // Depths 2 and 3 put the button and its caption above the message box's background at depth 1.
  bg.SetDepth(2);
  rk::Label& text = o.AddChild("lb_text").AddComponent<rk::Label>();
  text.SetFontSize(30.f);
  text.SetDepth(3);
  text.SetAlignment(rk::Label::Alignment::Center);
  Defines::LocalizeLabel(&text, Defines::CSVFormat(key));
  return o.AddComponent<rk::Button>();
}

}  // namespace

Lark_Scene& BuildSceneManager(rk::Engine& engine, Lark_Scene::SceneName start) {
  rk::GameObject& root = engine.CreateObject("SceneManager");
  // The indicator first: it hides itself and listens before the manager's first switch.
  BuildLoadingUI(root);
  NoticePopup& notice = BuildNoticePopup(root);
  rk::Tooltip::Create(root);
  Lark_Scene& manager = root.AddComponent<Lark_Scene>();
  // Both fields are filled after AddComponent returns, so Lark_Scene can rely on them no earlier
  // than that.
  manager.startScene = start;
  manager.noticePopup = &notice;
  return manager;
}

LoadingUI& BuildLoadingUI(rk::GameObject& parent) {
  rk::GameObject& root = parent.AddChild("LoadingUI");
  root.AddComponent<rk::Panel>().SetDepth(layers::kLoading);
  rk::GameObject& wallObject = root.AddChild("wall");
  rk::Sprite& dim = wallObject.AddComponent<rk::Sprite>();
  dim.SetSize({rk::Camera::kDesignWidth, rk::Camera::kDesignHeight});
  dim.SetColor({0.f, 0.f, 0.f, 0.35f});
  // Catches touches while the indicator is up, so nothing beneath can be pressed.
  wallObject.AddComponent<rk::Collider>();
  rk::GameObject& iconObject = root.AddChild("icon");
  rk::Sprite& spinner = iconObject.AddComponent<rk::Sprite>();
  spinner.SetSpriteName("loading_icon");
  spinner.SetSize({96.f, 96.f});
  spinner.SetDepth(1);
  rk::Animator& spin = iconObject.AddComponent<rk::Animator>();
  spin.AddClip("LoadingSpin");
  spin.unscaledTime = true;  // spins while the game time stands still
  // The fields hold the game objects and not their sprites, so the wall and the spinner can be
  // switched separately.
  return root.AddComponent<LoadingUI>([&](LoadingUI& loading) {
    loading.icon = &iconObject;
    loading.wall = &wallObject;
  });
}

NoticePopup& BuildNoticePopup(rk::GameObject& parent) {
  rk::GameObject& root = parent.AddChild("NoticePopup");
  root.AddComponent<rk::Panel>().SetDepth(layers::kNotice);
  rk::GameObject& wall = root.AddChild("wall");
  rk::Sprite& dim = wall.AddComponent<rk::Sprite>();
  dim.SetSize({rk::Camera::kDesignWidth, rk::Camera::kDesignHeight});
  dim.SetColor({0.f, 0.f, 0.f, 0.6f});
  wall.AddComponent<rk::Collider>();  // swallows every touch under the box
  rk::Sprite& box = root.AddChild("spr_box").AddComponent<rk::Sprite>();
  box.SetSpriteName("popup_notice_bg");
  box.SetSize({580.f, 400.f});
  box.SetDepth(1);
  rk::GameObject& textObject = root.AddChild("lb_text");
  textObject.SetLocalPosition({0.f, 50.f, 0.f});
  rk::Label& text = textObject.AddComponent<rk::Label>();
  text.SetFontSize(30.f);
  text.SetDepth(2);
  // Shrink works against the size set next: a long message is scaled down to fit 500 x 220 and
  // does not run into the buttons.
  text.SetOverflow(rk::Label::Overflow::Shrink);
  text.SetSize({500.f, 220.f});
  text.SetAlignment(rk::Label::Alignment::Center);
  rk::Button& yes = MakeButton(root, "buttonYes", {-130.f, -120.f}, "btn_yes", Defines::CSV::Base_YES);
  rk::Button& no = MakeButton(root, "buttonNo", {130.f, -120.f}, "btn_no", Defines::CSV::Base_NO);
  // Centred on the same line as the other two. It spans -110 to 110, while Yes ends at -20 and No
  // starts at 20, so it overlaps both and must not be shown together with them.
  rk::Button& ok = MakeButton(root, "buttonOk", {0.f, -120.f}, "btn_ok", Defines::CSV::Base_OK);
  // SetParts takes three buttons of one type, so their order, yes, no, ok, is all that tells them
  // apart.
  NoticePopup& popup =
      root.AddComponent<NoticePopup>([&](NoticePopup& p) { p.SetParts(&yes, &no, &ok, &text); });
  // Hidden only once the parts are set, so the box is complete before it is first shown.
  root.SetActive(false);
  return popup;
}

TextNotice& BuildTextNotice(rk::GameObject& parent) {
  rk::GameObject& root = parent.AddChild("TextNotice");
  root.AddComponent<rk::Panel>().SetDepth(layers::kTextNotice);
  rk::GameObject& boxObject = root.AddChild("box");
  // The animator sits on this inner object, so what the clip does to it carries the background and
  // text along, while the outer box stays free for TextNotice to control. With no wall or collider
  // in the tree, the banner does not block touches.
  rk::GameObject& slide = boxObject.AddChild("slide");
  rk::Sprite& bg = slide.AddComponent<rk::Sprite>();
  bg.SetSpriteName("text_notice_bg");
  bg.SetSize({660.f, 76.f});
  rk::Animator& anim = slide.AddComponent<rk::Animator>();
  anim.AddClip("TextNotice");
  anim.playAutomatically = false;
  rk::GameObject& textObject = slide.AddChild("lb_text");
  rk::Label& text = textObject.AddComponent<rk::Label>();
  text.SetFontSize(28.f);
  text.SetDepth(1);
  text.SetOverflow(rk::Label::Overflow::Shrink);
  text.SetSize({620.f, 60.f});
  text.SetAlignment(rk::Label::Alignment::Center);
  return root.AddComponent<TextNotice>([&](TextNotice& notice) {
    notice.box = &boxObject;
    notice.lb_text = &text;
  });
}

}  // namespace rusket
