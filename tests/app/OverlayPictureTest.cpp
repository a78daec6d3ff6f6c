// The platform overlays over the real game screen, drawn on the picture backend, and screen
// shares read from it. RUSKET_DOC_PICTURES=<folder> also writes the pictures of the docs there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <SDL_image.h>

#include "core/GlobalOption.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/backend/sdl/HeadlessSdlBackend.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "platform/AdOverlay.h"
#include "platform/GameServiceScreen.h"
#include "platform/LarkCommon.h"
#include "platform/LarkDefines.h"
#include "platform/Lark_Platform.h"
#include "platform/LocalDeviceBridge.h"
#include "platform/ScreenCapture.h"
#include "scenes/Scenes.h"
#include "shell/GameManager.h"
#include "state/UserData.h"
#include "support/GameEngineTest.h"
#include "support/Pixels.h"
#include "support/TempDir.h"

namespace {

using rktest::PixelAt;
using rktest::Rgba;

class GamePictureTest : public ::testing::Test {
 protected:
  GamePictureTest() {
    rusket::LarkDefines::dataDirectory = data.Path();  // shares land in the test's folder
    rusket::ScreenCapture::Of(engine).SetReader([this](const rusket::ScreenRect& r) {
      return backend.Capture(engine.Frame(), {r.x, r.y, r.width, r.height});
    });
    // The texts as the player reads them.
    rk::Localization::Shared().Clear();
    rusket::GlobalOption::LoadTables();
    rk::Localization::Shared().SetLanguage("English");
    // A returning player: the game starts at once, without the intro popup.
    rktest::StoreReturningPlayer();
    rusket::RegisterScenes(engine);
    engine.LoadScene(std::string(rusket::kFirstScene));
    for (int i = 0; i < 900 && !GameStarted(); ++i) Step();
    Step(30);  // the field's entrance settles
  }
  ~GamePictureTest() override { rusket::LarkDefines::dataDirectory.clear(); }

  bool GameStarted() const {
    const rk::GameObject* o = engine.Find("SceneGame/GameManager");
    const auto* manager = o ? o->GetComponent<rusket::GameManager>() : nullptr;
    return manager && manager->isGameStart;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
  }
  SDL_Surface* Draw() { return backend.Offscreen().Render(engine.Frame()); }
  /// Writes the frame to the docs folder when one is named.
  void Keep(const char* name) {
    const char* folder = std::getenv("RUSKET_DOC_PICTURES");
    if (folder == nullptr || *folder == '\0') return;
    std::string error;
    EXPECT_TRUE(backend.Screenshot(engine.Frame(), (std::filesystem::path(folder) / name).string(), &error))
        << error;
  }
  /// A pixel `dx` right of a named object's centre, in picture pixels (top-down rows).
  Rgba PixelOf(const char* path, float dx = 0.f) {
    const rk::GameObject* o = engine.Find(path);
    EXPECT_NE(o, nullptr) << path;
    if (o == nullptr) return {};
    const glm::vec3 p = o->Position();
    return PixelAt(Draw(), static_cast<int>(360.f + p.x + dx), static_cast<int>(640.f - p.y));
  }

  rktest::TempDir data;
  rk::sdl::HeadlessSdlBackend backend;
  rk::Engine engine{backend, 11};
};

TEST_F(GamePictureTest, TheRewardedVideoCoversTheGameWithItsCountdownAndCloseButton) {
  ASSERT_TRUE(GameStarted());
  SDL_Surface* game = Draw();
  rk::sdl::Surface before(SDL_DuplicateSurface(game));
  std::optional<bool> paid;
  rusket::LarkCommon::Instance()->PlayVideo([&](bool ok) { paid = ok; });
  Step(75);  // into the countdown
  ASSERT_NE(engine.Find("//AdOverlay/btn_close"), nullptr);
  SDL_Surface* ad = Draw();
  EXPECT_GT(rktest::DifferentShare(before.get(), ad), 0.6) << "the ad covers the game";
  EXPECT_GE(rktest::DistinctColours(ad), 24) << "a placard with art and text, not a flat wall";
  const Rgba close = PixelOf("//AdOverlay/btn_close", 24.f);
  EXPECT_GT(close.r, 180) << "the red close button is drawn";
  EXPECT_LT(close.g, 140);
  Keep("rewarded_video.png");
  EXPECT_FALSE(paid.has_value());
}

TEST_F(GamePictureTest, TheAchievementsScreenListsEveryMission) {
  rusket::Lark_Platform::Instance()->Login();
  for (const auto kind : {rusket::ACHIEVEMENT_KIND::COIN_1000, rusket::ACHIEVEMENT_KIND::ALLY_1,
                          rusket::ACHIEVEMENT_KIND::COMBO_100, rusket::ACHIEVEMENT_KIND::LEVEL_10})
    rusket::Lark_Platform::SuccessAchievements(kind);
  rusket::Lark_Platform::Instance()->ShowAchievementsUI();
  Step(2);
  const rk::GameObject* rows = engine.Find("//GameServiceScreen/rows");
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->ChildCount(), 20u);
  SDL_Surface* s = Draw();
  EXPECT_GE(rktest::DistinctColours(s), 24);
  const Rgba close = PixelOf("//GameServiceScreen/btn_close", 24.f);
  EXPECT_GT(close.r, 180);
  Keep("game_service.png");
}

TEST_F(GamePictureTest, ASharedScreenAreaIsWhatTheScreenShows) {
  rusket::LarkCommon& common = *rusket::LarkCommon::Instance();
  // Bottom-left origin: the lowest 100 rows of the left half, where the bottom bar sits.
  common.ShareScreen({0, 0, 360, 100}, "look");
  Step(3);
  const auto& files = dynamic_cast<rusket::LocalDeviceBridge&>(common.Bridge()).SharedFiles();
  ASSERT_EQ(files.size(), 1u);
  rk::sdl::Surface shared(IMG_Load(files[0].string().c_str()));
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->w, 360);
  EXPECT_EQ(shared->h, 100);
  SDL_Surface* screen = Draw();
  int differ = 0;
  for (int y = 0; y < 100; y += 5)
    for (int x = 0; x < 360; x += 5) {
      const Rgba a = PixelAt(shared.get(), x, y), b = PixelAt(screen, x, 1180 + y);
      differ += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
    }
  EXPECT_LT(differ, 20) << "the picture is the screen's bottom-left corner";
  EXPECT_GE(rktest::DistinctColours(shared.get()), 4) << "not the plain stand-in";
}

// WCAG's relative luminance of a pixel, for contrast ratios.
double Luminance(const Rgba& p) {
  auto channel = [](int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(p.r) + 0.7152 * channel(p.g) + 0.0722 * channel(p.b);
}
double Contrast(const Rgba& a, const Rgba& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(GamePictureTest, TheQuitPromptIsFullyDrawnWithReadableText) {
  ASSERT_TRUE(GameStarted());
  const Rgba gameBehind = PixelAt(Draw(), 60, 1000);
  for (const char* language : {"English", "Arabic", "Japanese"}) {
    SCOPED_TRACE(language);
    rk::Localization::Shared().SetLanguage(language);
    backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Back));
    Step(20);  // the prompt is up and its labels laid out
    const rk::GameObject* text = engine.Find("SceneManager/NoticePopup/lb_text");
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->ActiveInHierarchy()) << "the back key asks before quitting";
    SDL_Surface* s = Draw();
    if (std::string(language) == "English") Keep("quit_prompt.png");
    // No missing-art checker anywhere on the card or its buttons.
    int checker = 0;
    for (int y = 440; y < 840; y += 2)
      for (int x = 70; x < 650; x += 2) {
        const Rgba p = PixelAt(s, x, y);
        checker += p.r > 200 && p.g < 60 && p.b > 200;
      }
    EXPECT_EQ(checker, 0) << "a sprite of the prompt has no recipe";
    EXPECT_GT(PixelOf("SceneManager/NoticePopup/buttonYes").g, 150) << "green Yes";
    EXPECT_GT(PixelOf("SceneManager/NoticePopup/buttonNo").r, 180) << "red No";
    // The message against its card: the card beside the line, the darkest ink on it.
    const glm::vec3 at = text->Position();
    const int row = static_cast<int>(640.f - at.y), middle = static_cast<int>(360.f + at.x);
    const Rgba card = PixelAt(s, middle - 270, row);
    double best = 1.0;
    for (int y = row - 30; y <= row + 30; ++y)
      for (int x = middle - 250; x <= middle + 250; ++x)
        best = std::max(best, Contrast(PixelAt(s, x, y), card));
    EXPECT_GE(best, 4.5) << "card " << card.r << "," << card.g << "," << card.b;
    EXPECT_GT(Luminance(card), 0.6) << "a light card";
    const Rgba dimmed = PixelAt(s, 60, 1000);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (gameBehind.r + gameBehind.g + gameBehind.b) * 3 / 4)
        << "the game behind the prompt is dimmed";
    rk::GameObject* no = engine.Find("SceneManager/NoticePopup/buttonNo");
    ASSERT_NE(no, nullptr);
    rk::UISystem::Of(engine).Click(*no->GetComponent<rk::Button>());
    Step(2);
    EXPECT_FALSE(text->ActiveInHierarchy()) << "No keeps playing";
  }
}

// A caption sits in the middle of its button's face, above the lip and shadow at the sprite's
// foot: on the missions' short Collect buttons a caption centred on the whole sprite touched the
// face's lower edge.
TEST_F(GamePictureTest, AButtonCaptionIsCentredOnTheButtonsFace) {
  rusket::Lark_Platform::SuccessAchievements(rusket::ACHIEVEMENT_KIND::LEVEL_10);  // one to collect
  rk::GameObject* missions = engine.Find("//TopUI/btn_mission");
  ASSERT_NE(missions, nullptr);
  rk::UISystem::Of(engine).Click(*missions->GetComponent<rk::Button>());
  Step(40);  // the popup is open and laid out
  const rk::GameObject* collect = engine.Find("//goRewardON");
  ASSERT_NE(collect, nullptr);
  ASSERT_TRUE(collect->ActiveInHierarchy());
  SDL_Surface* s = Draw();
  const glm::vec3 at = collect->Position();
  const int cx = static_cast<int>(360.f + at.x), cy = static_cast<int>(640.f - at.y);
  // The face: the light green rows of a column beside the caption.
  int faceTop = -1, faceBottom = -1;
  for (int y = cy - 40; y <= cy + 40; ++y) {
    const Rgba p = PixelAt(s, cx + 66, y);
    if (p.g > 165 && p.r < 170 && p.b < 150) {
      if (faceTop < 0) faceTop = y;
      faceBottom = y;
    }
  }
  // The caption: its white rows across the button.
  int textTop = -1, textBottom = -1;
  for (int y = cy - 40; y <= cy + 40; ++y)
    for (int x = cx - 55; x <= cx + 55; ++x) {
      const Rgba p = PixelAt(s, x, y);
      if (p.r > 235 && p.g > 235 && p.b > 235) {
        if (textTop < 0) textTop = y;
        textBottom = y;
        break;
      }
    }
  ASSERT_GE(faceTop, 0) << "the green face is drawn";
  ASSERT_GE(textTop, 0) << "the caption is drawn";
  SCOPED_TRACE(testing::Message() << "face " << faceTop << ".." << faceBottom << ", caption " << textTop
                                  << ".." << textBottom);
  EXPECT_NEAR((textTop + textBottom) / 2.f, (faceTop + faceBottom) / 2.f, 2.5f);
  EXPECT_GE(faceBottom - textBottom, 3) << "clear of the face's lower edge";
}

TEST(PictureCaptureTest, AreasAreCutToTheScreenWithTheOriginBottomLeft) {
  rk::sdl::HeadlessSdlBackend backend;
  rk::DrawList frame;
  frame.clearColor = {0.f, 0.f, 0.f, 1.f};
  rk::DrawQuad& red = frame.AddQuad();  // the bottom-left 100 x 100 pixels of the screen
  red.center = {-310.f, -590.f};
  red.size = {100.f, 100.f};
  red.tint = {1.f, 0.f, 0.f, 1.f};
  struct Case {
    rk::sdl::PixelRect area;
    int width, height;  // 0: nothing
    int redX, redY;     // a pixel of the picture (top-down) inside the red square, or -1
  };
  const Case cases[] = {
      {{0, 0, 50, 50}, 50, 50, 25, 25},
      {{50, 50, 100, 100}, 100, 100, 10, 90},     // the square is at the picture's bottom-left
      {{-20, -20, 60, 60}, 40, 40, 20, 20},       // cut at the screen's corner
      {{700, 1270, 100, 100}, 20, 10, -1, -1},    // cut at the top-right
      {{720, 0, 10, 10}, 0, 0, -1, -1},           // just off the screen
      {{0, 0, 0, 10}, 0, 0, -1, -1},              // empty
      {{2147483600, 0, 1000, 10}, 0, 0, -1, -1},  // no overflow far away
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.area.x << "," << c.area.y << " " << c.area.width << "x"
                                    << c.area.height);
    const std::optional<rk::Image> picture = backend.Capture(frame, c.area);
    if (c.width == 0) {
      EXPECT_FALSE(picture.has_value());
      continue;
    }
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, c.width);
    EXPECT_EQ(picture->height, c.height);
    EXPECT_EQ(picture->At(0, 0)[3], 255);
    if (c.redX >= 0) {
      EXPECT_GT(picture->At(c.redX, c.redY)[0], 200);
      EXPECT_LT(picture->At(c.redX, c.redY)[1], 40);
    }
    if (c.area.y >= 50) {
      EXPECT_LT(picture->At(c.width - 1, 0)[0], 40) << "the top-right corner is outside the square";
    }
  }
}

}  // namespace
