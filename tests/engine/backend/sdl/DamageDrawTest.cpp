// Drawing only what a frame changed leaves the same picture as drawing it whole: what moved,
// changed or went is redrawn with everything under and over it, at the window's scale.

#include <gtest/gtest.h>

#include <cstdlib>

#include "SdlSuite.h"
#include "engine/backend/sdl/FrameRenderer.h"

namespace {

constexpr const char* kCatalogue =
    "name,width,height,shape,fill,fill2,accent,outline,outline_width,radius,shadow,slice,emoji\n"
    "red,64,64,circle,#ff0000\n"
    "frame,48,48,rect,#0000ff,,,#00ff00,8,6,0,12\n"
    "sky,32,32,rect,#80c0ff\n";

// A software renderer on a picture of a scaled window, as the window draws into its surface.
class Target {
 public:
  Target(const rk::SpriteCatalogue& catalogue, int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        emoji_(rktest::SdlSuite::Fonts()),
        atlas_(renderer_.get(), catalogue, &emoji_),
        text_(renderer_.get(), rktest::SdlSuite::Fonts()),
        frame_(renderer_.get(), atlas_, text_, rktest::SdlSuite::Fonts()) {}

  rk::sdl::Viewport View() const {
    return rk::sdl::Viewport::Fit({static_cast<float>(surface_->w), static_cast<float>(surface_->h)});
  }
  void DrawWhole(const rk::DrawList& frame) {
    frame_.Draw(frame, View());
    SDL_RenderFlush(renderer_.get());
  }
  /// Returns how many regions were drawn.
  std::size_t DrawChanges(const rk::DrawList& frame) {
    const glm::vec2 pixels(static_cast<float>(surface_->w), static_cast<float>(surface_->h));
    frame_.Measure(frame, View(), pixels, damage_);
    const std::vector<rk::sdl::PixelBox>& regions = damage_.Finish();
    frame_.DrawRegions(frame, View(), regions, damage_.Boxes());
    SDL_RenderFlush(renderer_.get());
    return regions.size();
  }
  SDL_Surface* Pixels() const { return surface_.get(); }

 private:
  rk::sdl::Surface surface_;
  rk::sdl::Renderer renderer_;
  rk::sdl::TtfEmoji emoji_;
  rk::sdl::SpriteAtlas atlas_;
  rk::sdl::TextRenderer text_;
  rk::sdl::FrameRenderer frame_;
  rk::sdl::FrameDamage damage_;
};

// The largest difference of any channel of any pixel.
int Difference(SDL_Surface* a, SDL_Surface* b) {
  int worst = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 4; ++x) worst = std::max(worst, std::abs(ra[x] - rb[x]));
  }
  return worst;
}

class DamageDrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { rktest::SdlSuite::Open(); }
  static void TearDownTestSuite() { rktest::SdlSuite::Close(); }

  // A sky, a see-through nine-slice panel, a ball, a count and a spark.
  static rk::DrawList Scene(glm::vec2 ball, const char* count, bool spark, float panelTurn) {
    rk::DrawList f;
    f.clearColor = {0.1f, 0.1f, 0.1f, 1.f};
    rk::DrawQuad& sky = f.AddQuad();
    sky.sprite = "sky";
    sky.size = {720.f, 900.f};
    rk::DrawQuad& panel = f.AddQuad();
    panel.sprite = "frame";
    panel.size = {333.f, 141.f};
    panel.center = {-50.f, 100.f};
    panel.tint = {1.f, 1.f, 1.f, 0.6f};
    panel.rotationDeg = panelTurn;
    rk::DrawQuad& b = f.AddQuad();
    b.sprite = "red";
    b.center = ball;
    b.size = {97.f, 97.f};
    rk::DrawText& t = f.AddText();
    t.text = count;
    t.origin = {-120.f, 130.f};
    t.fontSize = 40.f;
    t.color = {1.f, 1.f, 0.f, 1.f};
    if (spark) {
      rk::DrawParticle& p = f.AddParticle();
      p.center = {200.f, -300.f};
      p.size = 30.f;
      p.color = {1.f, 1.f, 1.f, 0.8f};
      p.additive = true;
    }
    return f;
  }
};

TEST_F(DamageDrawTest, ChangesDrawnIntoTheLastPictureMatchTheWholeFrame) {
  const rk::SpriteCatalogue catalogue = rk::SpriteCatalogue::Parse(kCatalogue);
  // 0.51 design pixels a window pixel: sprites scale by a fraction, as in a real window.
  Target partial(catalogue, 367, 652), whole(catalogue, 367, 652);
  const rk::DrawList first = Scene({-200.f, 80.f}, "12", true, 0.f);
  partial.DrawChanges(first);
  struct Step {
    const char* what;
    rk::DrawList frame;
  };
  const Step steps[] = {
      {"the ball moved across the panel", Scene({-20.f, 90.f}, "12", true, 0.f)},
      {"the count grew a digit", Scene({-20.f, 90.f}, "138", true, 0.f)},
      {"the spark went", Scene({-20.f, 90.f}, "138", false, 0.f)},
      {"the panel turned", Scene({-20.f, 90.f}, "138", false, 7.f)},
  };
  for (const Step& s : steps) {
    EXPECT_GT(partial.DrawChanges(s.frame), 0u) << s.what;
    whole.DrawWhole(s.frame);
    EXPECT_LE(Difference(partial.Pixels(), whole.Pixels()), 2) << s.what;
  }
  EXPECT_EQ(partial.DrawChanges(steps[3].frame), 0u) << "an unchanged frame draws nothing";
}

}  // namespace
