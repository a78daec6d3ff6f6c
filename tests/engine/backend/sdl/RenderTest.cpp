// The frame renderer through the off-screen picture: what a draw list puts where.

#include <gtest/gtest.h>

#include "SdlSuite.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "support/Pixels.h"

namespace {

using rktest::PixelAt;

// A small catalogue: a red square, a nine-slice frame, and a white dot for particles.
constexpr const char* kCatalogue =
    "name,width,height,shape,fill,fill2,accent,outline,outline_width,radius,shadow,slice,emoji\n"
    "red,64,64,rect,#ff0000\n"
    "frame,48,48,rect,#0000ff,,,#00ff00,8,0,0,12\n"
    "dot,16,16,rect,#404040\n";

class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { rktest::SdlSuite::Open(); }
  static void TearDownTestSuite() { rktest::SdlSuite::Close(); }
  void SetUp() override {
    catalogue_ = rk::SpriteCatalogue::Parse(kCatalogue);
    offscreen_ = std::make_unique<rk::sdl::OffscreenRenderer>(rktest::SdlSuite::Fonts(), catalogue_);
    frame_.clearColor = {0.f, 0.f, 0.f, 1.f};
  }
  SDL_Surface* Draw() { return offscreen_->Render(frame_); }
  // A 200 x 200 red quad centred on the screen (pixels 260..460 x 540..740).
  rk::DrawQuad& RedQuad() {
    rk::DrawQuad& q = frame_.AddQuad();
    q.sprite = "red";
    q.size = {200.f, 200.f};
    return q;
  }

  rk::SpriteCatalogue catalogue_;
  std::unique_ptr<rk::sdl::OffscreenRenderer> offscreen_;
  rk::DrawList frame_;
};

TEST_F(RenderTest, QuadLandsWhereTheCameraPutsItAndIsTinted) {
  rk::DrawQuad& q = RedQuad();
  q.center = {-100.f, 300.f};  // world: left of centre, above it
  q.tint = {1.f, 1.f, 1.f, 0.5f};
  SDL_Surface* s = Draw();
  EXPECT_EQ(s->w, 720);
  EXPECT_EQ(s->h, 1280);
  const auto inside = PixelAt(s, 260, 340);  // (360-100, 640-300)
  EXPECT_NEAR(inside.r, 128, 3);
  EXPECT_EQ(inside.g, 0);
  EXPECT_EQ(PixelAt(s, 260, 460).r, 0);  // below it
}

TEST_F(RenderTest, FillModesShowTheFilledShare) {
  struct Case {
    std::uint8_t mode;
    float amount;
    int x, y;
    bool red;
  };
  const Case cases[] = {
      {1, 0.5f, 300, 640, true},   // horizontal: the left half
      {1, 0.5f, 420, 640, false},  // ... not the right
      {2, 0.25f, 360, 720, true},  // vertical: from the bottom
      {2, 0.25f, 360, 600, false},
      {3, 0.25f, 420, 580, true},  // radial, clockwise from the top: the top-right quarter
      {3, 0.25f, 300, 580, false},
      {3, 0.25f, 420, 700, false},
      {3, 0.75f, 300, 700, true},  // three quarters: bottom-left too
      {3, 0.75f, 300, 580, false},
  };
  for (const Case& c : cases) {
    frame_.Clear();
    rk::DrawQuad& q = RedQuad();
    q.fillMode = c.mode;
    q.fillAmount = c.amount;
    SDL_Surface* s = Draw();
    EXPECT_EQ(PixelAt(s, c.x, c.y).r > 128, c.red)
        << "mode " << int(c.mode) << " amount " << c.amount << " at " << c.x << "," << c.y;
  }
}

TEST_F(RenderTest, ClipRectCutsTheQuad) {
  rk::DrawQuad& q = RedQuad();
  q.clip = {{-100.f, -100.f}, {0.f, 100.f}, true};  // the left half of the quad
  SDL_Surface* s = Draw();
  EXPECT_GT(PixelAt(s, 300, 640).r, 200);
  EXPECT_EQ(PixelAt(s, 420, 640).r, 0);
}

TEST_F(RenderTest, RotationTurnsCounterClockwise) {
  rk::DrawQuad& q = RedQuad();
  q.size = {400.f, 40.f};  // a long bar
  q.rotationDeg = 90.f;    // now upright
  SDL_Surface* s = Draw();
  EXPECT_GT(PixelAt(s, 360, 500).r, 200);
  EXPECT_EQ(PixelAt(s, 520, 640).r, 0);
}

TEST_F(RenderTest, GreyLookIsDesaturated) {
  RedQuad().grey = true;
  const auto p = PixelAt(Draw(), 360, 640);
  EXPECT_GT(p.r, 40);
  EXPECT_EQ(p.r, p.g);
  EXPECT_EQ(p.g, p.b);
}

TEST_F(RenderTest, TheGreyLookIsEachSpritesOwnPixelsDesaturated) {
  // Grey pages are painted again when first asked for: every sprite must land where it was.
  struct Case {
    const char* sprite;
    int x, y;  // a pixel of the 200 x 200 quad at the centre
  };
  for (const Case& c :
       {Case{"red", 360, 640}, Case{"frame", 263, 640}, Case{"frame", 360, 640}, Case{"dot", 360, 640}}) {
    frame_.Clear();
    rk::DrawQuad& q = RedQuad();
    q.sprite = c.sprite;
    const auto colour = PixelAt(Draw(), c.x, c.y);
    q.grey = true;
    const auto grey = PixelAt(Draw(), c.x, c.y);
    EXPECT_NEAR(grey.r, 0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b, 2.0)
        << c.sprite << " " << c.x;
    EXPECT_EQ(grey.r, grey.b) << c.sprite;
  }
}

TEST_F(RenderTest, NineSliceKeepsTheBorderThickness) {
  rk::DrawQuad& q = frame_.AddQuad();
  q.sprite = "frame";
  q.size = {400.f, 200.f};  // stretched far beyond 48 x 48
  SDL_Surface* s = Draw();
  // The 8 px green outline stays 8 px at the left edge (pixel 160..168); inside is blue.
  EXPECT_GT(PixelAt(s, 163, 640).g, 200);
  EXPECT_GT(PixelAt(s, 180, 640).b, 200);
  EXPECT_LT(PixelAt(s, 180, 640).g, 40);
}

TEST_F(RenderTest, AdditiveParticlesBrighten) {
  for (int i = 0; i < 2; ++i) {
    rk::DrawParticle& p = frame_.AddParticle();
    p.sprite = "dot";
    p.size = 100.f;
    p.additive = true;
  }
  rk::DrawParticle& plain = frame_.AddParticle();
  plain.sprite = "dot";
  plain.size = 50.f;
  plain.center = {200.f, 0.f};
  SDL_Surface* s = Draw();
  EXPECT_NEAR(PixelAt(s, 360, 640).r, 0x80, 4);  // 0x40 twice
  EXPECT_NEAR(PixelAt(s, 560, 640).r, 0x40, 4);
}

TEST_F(RenderTest, UnknownSpriteDrawsThePlaceholderAndIsListed) {
  rk::DrawQuad& q = frame_.AddQuad();
  q.sprite = "no_such_sprite";
  q.size = {200.f, 200.f};
  SDL_Surface* s = Draw();
  bool magenta = false;
  for (int x = 270; x < 450; x += 10) {
    const auto p = PixelAt(s, x, 665);  // the middle of a row of checker cells
    magenta = magenta || (p.r > 200 && p.b > 200 && p.g < 40);
  }
  EXPECT_TRUE(magenta);
  EXPECT_TRUE(offscreen_->Atlas().Missing().contains("no_such_sprite"));
}

TEST_F(RenderTest, TextIsDrawnInItsColourAndStruck) {
  rk::DrawText& t = frame_.AddText();
  t.text = "Hello";
  t.origin = {-300.f, 100.f};
  t.fontSize = 60.f;
  t.color = {0.f, 1.f, 0.f, 1.f};
  SDL_Surface* s = Draw();
  const float width = rktest::SdlSuite::Fonts().LineWidth("Hello", 60.f);
  EXPECT_GT(width, 100.f);
  int green = 0, other = 0;
  for (int y = 540; y < 615; y += 2)
    for (int x = 60; x < 60 + static_cast<int>(width); x += 2) {
      const auto p = PixelAt(s, x, y);
      green += p.g > 128;
      other += p.r > 60 || p.b > 60;
    }
  EXPECT_GT(green, 50);
  EXPECT_EQ(other, 0);
}

}  // namespace
