// The intro drawn with the real fonts and art: the story appears line by line, then the field
// picture covers the stage's field.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/backend/sdl/SdlBackends.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/text/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "options/PopupIntro.h"
#include "scenes/SidePopups.h"
#include "scenes/stage/BuildField.h"
#include "support/Pixels.h"
#include "support/TempDir.h"
#include "ui/PopupList.h"

namespace {

class IntroPictureTest : public ::testing::Test {
 protected:
  rk::sdl::Libraries libraries;
  std::unique_ptr<rk::sdl::PictureBackend> backend = rk::sdl::MakePictureBackend();
  rk::Engine engine{*backend, 7};
  rk::UISystem& ui = rk::UISystem::Of(engine);
  rk::GameObject& root = engine.CreateObject("SceneGame");
  rusket::PopupList list;
  rktest::TempDir dir;

  IntroPictureTest() {
    rusket::EventManager::Clear();
    rk::Localization::Shared().Clear();
    rk::Localization::Shared().Merge(
        "Key,English\nGame_Intro_Text1,The old market belt is rolling again.\n"
        "Game_Intro_Text2,Coins and cats ride past.\nGame_Intro_Text3,Tap to catch them.\n"
        "Game_Intro_Text4,Mind the bombs!\nGame_Intro_Text5,Get rich!\n");
    rk::Localization::Shared().SetLanguage("English");
    list.SetMusicVolumeHandler(nullptr);
    // The field picture lands by a tween. The game clock and the tweens' factor are class-wide
    // (an album page stops both), so they are set to full speed here, whatever ran before.
    rusket::Defines::gameTime = 1.f;
    rk::TweenManager::SetTimeFactor(1.f);
  }
  ~IntroPictureTest() override {
    rusket::EventManager::Clear();
    rk::Localization::Shared().Clear();
  }

  void RunTo(float seconds) {
    while (rk::Time::GameTime() < seconds - 1e-4) engine.Step(1.f / 60.f);
  }
  rk::sdl::Surface Picture(const std::string& name) {
    const std::string file = (dir / name).string();
    std::string error;
    EXPECT_TRUE(backend->Screenshot(engine.Frame(), file, &error)) << error;
    return rk::sdl::Surface(IMG_Load(file.c_str()));
  }
  // Bright text pixels in the band of screen rows [top, bottom) across the card.
  static int BrightPixels(SDL_Surface* s, int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 60; x < 660; x += 2) {
        const rktest::Rgba p = rktest::PixelAt(s, x, y);
        n += p.r > 200 && p.g > 190 && p.b > 160;
      }
    return n;
  }
};

TEST_F(IntroPictureTest, LinesAppearOneByOneAndTheFieldLandsOnTheStage) {
  engine.Frame().clearColor = rusket::stage::kClearColour;
  rusket::PopupIntro& intro = rusket::BuildPopupIntro(root.AddChild("Popups"), 100);
  const double start = rk::Time::GameTime();
  list.Open(intro);

  // The card's text spans screen rows 465-655 (world y 175 to -15); five lines of about 38.
  RunTo(static_cast<float>(start) + 1.5f);  // two lines out
  const auto early = Picture("early.png");
  RunTo(static_cast<float>(start) + 3.2f);  // all five
  const auto story = Picture("story.png");
  RunTo(static_cast<float>(start) + 4.6f);  // the field has landed
  const auto field = Picture("field.png");
  ASSERT_TRUE(early && story && field);

  EXPECT_GT(BrightPixels(early.get(), 465, 541), 50) << "the first lines show";
  EXPECT_EQ(BrightPixels(early.get(), 581, 655), 0) << "the last lines wait";
  EXPECT_GT(BrightPixels(story.get(), 581, 655), 50) << "then they show too";

  // Where the stage shows its field (design 360, 150: the sky), the picture shows the same sky.
  const rktest::Rgba sky = rktest::PixelAt(field.get(), 360, 150);
  EXPECT_GT(sky.b, 200);
  EXPECT_GT(sky.b, sky.r + 40);
}

}  // namespace
