/*
 * Builds the widget trees of the two album popups and wires them to the components that run them.
 * A builder makes the objects first and keeps references to them, then adds the popup or row
 * component last, with a callback that stores the pointers in its fields. The list popup makes no
 * pages itself but hands the row builder to its scroll view as a template. A page's picture,
 * building, ally and combo number are stacked on one spot, both in a list cell and on the
 * newspaper.
 */
#include "scenes/AlbumPopups.h"

#include "collections/ListAlbum.h"
#include "collections/PopupAlbum.h"
#include "collections/PopupAlbumNews.h"
#include "core/AnimationEventListener.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "scenes/Widgets.h"
#include "ui/UIDraggablePanel2.h"

namespace rusket {

namespace {

using widgets::AddPicture;
using widgets::AddText;
using widgets::PlaceLocal;

constexpr glm::vec4 kInk{0.16f, 0.12f, 0.09f, 1.f};  // printer's ink on the paper
constexpr glm::vec4 kRed{0.7f, 0.08f, 0.08f, 1.f};
constexpr glm::vec4 kBrown{0.31f, 0.18f, 0.09f, 1.f};
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec2 kPaper{600.f, 760.f};
// Shared by the four stacked displays of a page on the paper, so they move together.
constexpr float kPictureY = 60.f;

// The album list's cells: two pages a line.
constexpr glm::vec2 kView{620.f, 880.f};
// Two cells of 310 fill the view's 620 exactly, so this width, kView.x and the list's LineCount
// have to change together. In height, 880 / 230 gives about 3.8 lines, so the fourth line is cut
// by the view's edge.
constexpr glm::vec2 kCell{310.f, 230.f};

// Makes one list cell with the widgets for every kind of page at once; it neither knows which page
// the cell will show nor hides any of the displays.
void BuildAlbumRow(rk::GameObject& row) {
  // The button is 296 by 218, which leaves 14 across and 12 down between neighbouring cells. Depth
  // 0 keeps it under the contents of the page.
  rk::Button& detail =
      widgets::AddButton(row, "btn_Detail", {0.f, 0.f}, kCell - glm::vec2{14.f, 12.f}, "panel_light", {}, 0);
  rk::Sprite& picture = AddPicture(row, "tex_bg", {0.f, 14.f}, "Album/album_boss01", {0.f, 0.f}, 1);
  rk::Sprite& building = AddPicture(row, "spr_build", {0.f, 14.f}, "img_building001", {0.f, 0.f}, 2);
  rk::GameObject& space = PlaceLocal(row, "space", 0.f, 14.f);
  rk::Sprite& ally = AddPicture(space, "spr_ally", {0.f, 0.f}, "character_staff_001", {0.f, 0.f}, 2);
  rk::GameObject& combo = PlaceLocal(row, "combo", 0.f, 14.f);
  rk::Label& comboValue = AddText(combo, "comboValue", {0.f, 0.f}, {200.f, 80.f}, 64.f, kWhite, 3);
  rk::Label& number = AddText(row, "lb_no", {0.f, -92.f}, {260.f, 32.f}, 24.f, kBrown, 2);
  rk::GameObject& missing = PlaceLocal(row, "goMissing", 0.f, 14.f);
  AddPicture(missing, "spr_cover", {0.f, 0.f}, "panel_dark", {280.f, 180.f}, 1).SetAlpha(0.35f);
  AddPicture(missing, "spr_lock", {0.f, 0.f}, "icon_lock", {64.f, 64.f}, 2);

  // The callback captures the local references, so it has to run before this function returns.
  // What it stores are addresses of objects in the scene tree, which outlive these locals.
  row.AddComponent<ListAlbum>([&](ListAlbum& item) {
    item.btn_Detail = &detail;
    item.tex_bg = &picture;
    item.spr_build = &building;
    item.lb_no = &number;
    item.combo = &combo;
    item.comboValue = &comboValue;
    item.space = &space;
    item.spr_ally = &ally;
    item.goMissing = &missing;
  });
}

}  // namespace

// The paper has its own panel one depth above the root, and the animator sits on the paper, so the
// clips act on the paper and its children while the dark wall behind stays still.
PopupAlbumNews& BuildPopupAlbumNews(rk::GameObject& parent, int depth) {
  rk::GameObject& root = widgets::AddPopupRoot(parent, "PopupAlbumNews", depth, {0.f, 0.f, 0.f, 0.7f});
  // Relies on AddPopupRoot naming its backdrop "wall"; the result is dereferenced at once, so a
  // new name there has to be followed here.
  rk::GameObject& wall = *root.Find("wall");

  rk::GameObject& paper = PlaceLocal(root, "paper", 0.f, 0.f);
  paper.AddComponent<rk::Panel>().SetDepth(depth + 1);
  AddPicture(paper, "spr_paper", {0.f, 0.f}, "news_paper", kPaper, 0);
  rk::Label& masthead =
      AddText(paper, "lb_masthead", {0.f, 318.f}, {520.f, 70.f}, 52.f, kRed, 2, "UI_News_Breaking");
  masthead.SetFontSize(52.f);
  AddPicture(paper, "spr_rule", {0.f, 276.f}, "panel_dark", {540.f, 4.f}, 1);
  rk::Label& number = AddText(paper, "lb_no", {-190.f, 256.f}, {160.f, 30.f}, 22.f, kInk, 2);
  // The box is 160 wide around -190, so left-aligned text starts at -270, flush with the left end
  // of the 540 wide rule above it.
  number.SetAlignment(rk::Label::Alignment::Left);

  rk::Sprite& picture = AddPicture(paper, "tex_image", {0.f, kPictureY}, "Album/album_boss01", {0.f, 0.f}, 1);
  rk::Sprite& building = AddPicture(paper, "spr_build", {0.f, kPictureY}, "img_building001", {0.f, 0.f}, 2);
  rk::GameObject& space = PlaceLocal(paper, "space", 0.f, kPictureY);
  rk::Sprite& ally = AddPicture(space, "spr_ally", {0.f, 0.f}, "character_staff_001", {0.f, 0.f}, 2);
  rk::GameObject& combo = PlaceLocal(paper, "combo", 0.f, kPictureY);
  rk::Label& comboValue = AddText(combo, "comboValue", {0.f, 0.f}, {400.f, 150.f}, 120.f, kWhite, 3);

  // The lower half is stacked tightly: the headline spans -131 to -241, the caption -244 to -280
  // and the share button -284 to -360, with the paper ending at -380. Growing one box means moving
  // the others.
  rk::Label& headline = AddText(paper, "lb_news_detail", {0.f, -186.f}, {540.f, 110.f}, 40.f, kInk, 2);
  rk::Label& caption = AddText(paper, "lb_share", {0.f, -262.f}, {540.f, 36.f}, 22.f, kBrown, 2);

  // Reaches to (310, 392), past the paper's corner at (300, 380), so it hangs over the edge by 10
  // and 12.
  rk::Button& close =
      widgets::AddButton(paper, "btn_close", {276.f, 356.f}, {68.f, 72.f}, "btn_close", {}, 3);
  // The two share buttons fill the same rectangle at the same depth, and the waiting icon is
  // centred on it too. Whoever shows one of the three has to hide the others; here only the icon
  // starts hidden.
  rk::Button& share =
      widgets::AddButton(paper, "btn_share", {0.f, -322.f}, {260.f, 76.f}, "btn_green", "UI_News_Share", 3);
  AddPicture(share.GetGameObject(), "spr_ruby", {-100.f, 0.f}, "icon_ruby", {40.f, 40.f}, 5);
  rk::Button& share2 =
      widgets::AddButton(paper, "btn_share2", {0.f, -322.f}, {260.f, 76.f}, "btn_blue", "UI_News_Share", 3);
  rk::GameObject& goShare = PlaceLocal(paper, "goShare", 0.f, -322.f);
  AddPicture(goShare, "spr_wait", {0.f, 0.f}, "loading_icon", {56.f, 56.f}, 3);
  goShare.SetActive(false);

  // The paper's corners, for the picture taken of it.
  rk::GameObject& p1 = PlaceLocal(paper, "p1", -kPaper.x / 2.f, kPaper.y / 2.f);
  // p1 is the upper left corner (-300, 380) and p2 the lower right (300, -380). Both are children
  // of the paper, so they follow it when it moves.
  rk::GameObject& p2 = PlaceLocal(paper, "p2", kPaper.x / 2.f, -kPaper.y / 2.f);

  rk::Animator& animator = paper.AddComponent<rk::Animator>();
  // No clip starts by itself; the popup gets the animator and has to choose one.
  animator.playAutomatically = false;
  animator.unscaledTime = true;  // the paper moves while game time stands still
  // The names come from the popup's own constants, so the clips added here and the ones it asks
  // for cannot drift apart.
  for (const char* clip : {PopupAlbumNews::kClipNew, PopupAlbumNews::kClipOpen, PopupAlbumNews::kClipFlyIn})
    animator.AddClip(clip);
  AnimationEventListener& listener = paper.AddComponent<AnimationEventListener>();

  return root.AddComponent<PopupAlbumNews>([&](PopupAlbumNews& popup) {
    popup.btn_close = &close;
    popup.btn_share = &share;
    popup.btn_share2 = &share2;
    popup.goShare = &goShare;
    popup.wall = &wall;
    popup.anim = &animator;
    popup.animEvent = &listener;
    popup.lb_no = &number;
    popup.lb_news_detail = &headline;
    popup.lb_share = &caption;
    popup.tex_image = &picture;
    popup.spr_build = &building;
    popup.combo = &combo;
    popup.comboValue = &comboValue;
    popup.space = &space;
    popup.spr_ally = &ally;
    popup.p1 = &p1;
    popup.p2 = &p2;
  });
}

// Title, counter and close button lie on the root's panel; the list and the empty hint each have a
// panel of their own at depth + 1.
PopupAlbum& BuildPopupAlbum(rk::GameObject& parent, int depth) {
  rk::GameObject& root = widgets::AddPopupRoot(parent, "PopupAlbum", depth);
  AddPicture(root, "spr_box", {0.f, 0.f}, "popup_bg", {660.f, 1120.f}, 1);
  AddPicture(root, "spr_title", {0.f, 520.f}, "popup_title", {440.f, 84.f}, 2);
  widgets::AddLabel(root, "lb_title", {0.f, 520.f}, {400.f, 64.f}, 38.f, "UI_Album_Title", 3);
  rk::Button& close = widgets::AddButton(root, "btn_close", {290.f, 520.f}, {68.f, 72.f}, "btn_close", {}, 3);
  rk::Label& count = AddText(root, "lb_collect_count", {0.f, 452.f}, {300.f, 40.f}, 30.f, kBrown, 3);

  rk::GameObject& scroll = PlaceLocal(root, "scroll", 0.f, -30.f);
  rk::Panel& clip = scroll.AddComponent<rk::Panel>();
  clip.SetDepth(depth + 1);
  // The clip belongs to a panel, so the list needs one apart from the title and counter, which
  // must not be cut. Around y = -30 the view spans 410 to -470, just below the counter, whose box
  // ends at 432.
  clip.SetClip(kView);
  rk::GameObject& content = scroll.AddChild("content");
  UIDraggablePanel2& list = scroll.AddComponent<UIDraggablePanel2>([&](UIDraggablePanel2& view) {
    view.SetContent(&content);
    view.Arrangement = UIDraggablePanel2::EArrangement::Vertical;
    view.CellWidth = kCell.x;
    view.CellHeight = kCell.y;
    view.LineCount = 2;
    // Holds the function, not a finished row, so a change in BuildAlbumRow reaches the cells made
    // from this template without a change here.
    view.rowTemplate = rk::Prefab{"album", &BuildAlbumRow};
  });

  // The hint of an empty album lies over the locked pages, not under them: the same depth as the
  // pages' panel, built after it.
  rk::GameObject& blank = PlaceLocal(root, "goBlank", 0.f, 0.f);
  blank.AddComponent<rk::Panel>().SetDepth(depth + 1);
  AddPicture(blank, "spr_blank", {0.f, 0.f}, "panel_light", {540.f, 150.f}, 5);
  AddText(blank, "lb_blank", {0.f, 0.f}, {500.f, 120.f}, 30.f, kBrown, 6, "UI_Album_Empty");

  return root.AddComponent<PopupAlbum>([&](PopupAlbum& popup) {
    popup.goBlank = &blank;
    popup.btn_close = &close;
    popup.scrollView = &list;
    popup.lb_collect_count = &count;
  });
}

}  // namespace rusket
