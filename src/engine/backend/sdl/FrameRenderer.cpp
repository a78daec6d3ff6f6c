/*
 * Paints a DrawList with SDL, either the whole output or just the regions a FrameDamage reports.
 * For a partial redraw, Measure first hands the damage one box and fingerprint per draw item;
 * DrawRegions then repaints the resulting rectangles with the items whose boxes overlap them. Both
 * ways of drawing set limit_ and call Clear, which works out the screenClip_ that items are
 * clipped to, so no item may be drawn before it. Page textures are shared between items and keep
 * their tint, so an item sets its own before it draws. Straight copies go through Copy, which has
 * a separate path for the software renderer.
 */
#include "engine/backend/sdl/FrameRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>

#include <glm/common.hpp>

#include "engine/Camera.h"

namespace rk::sdl {

namespace {

// Clamped before rounding, so 1.5 gives 255 instead of wrapping in the cast; 0.5 gives 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

void Tint(SDL_Texture* tex, glm::vec4 c) {
  SDL_SetTextureColorMod(tex, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(tex, Channel(c.a));
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  // No overlap gives an empty rectangle, not null: the result is passed on as a clip, and null
  // would switch clipping off.
  if (!SDL_IntersectRect(&a, &b, &out)) out = SDL_Rect{a.x, a.y, 0, 0};
  return out;
}

SDL_Rect ToRect(const PixelBox& b) { return SDL_Rect{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}; }

// A box around a centre and half size, turned by `degrees` (its bounding square when turned), with
// a margin for filtering and rounding.
PixelBox BoxAround(glm::vec2 c, glm::vec2 half, float degrees) {
  // The half diagonal holds the box at whatever angle: half sizes of 3 and 4 become 5 each way.
  if (degrees != 0.f) half = glm::vec2(std::hypot(half.x, half.y));
  constexpr float kMargin = 2.f;
  return PixelBox{static_cast<int>(std::floor(c.x - half.x - kMargin)),
                  static_cast<int>(std::floor(c.y - half.y - kMargin)),
                  static_cast<int>(std::ceil(c.x + half.x + kMargin)),
                  static_cast<int>(std::ceil(c.y + half.y + kMargin))};
}

// What an item draws, as a number that changes when any field does.
class Fingerprint {
 public:
  Fingerprint& operator<<(float v) { return Mix(std::bit_cast<std::uint32_t>(v)); }
  Fingerprint& operator<<(glm::vec2 v) { return *this << v.x << v.y; }
  Fingerprint& operator<<(glm::vec4 v) { return *this << v.x << v.y << v.z << v.w; }
  Fingerprint& operator<<(bool v) { return Mix(v ? 1u : 2u); }
  Fingerprint& operator<<(std::string_view v) { return Mix(std::hash<std::string_view>{}(v)); }
  // While the clip is off its corners do not affect the picture, so they stay out and cannot cause
  // damage.
  Fingerprint& operator<<(const ClipRect& c) { return c.enabled ? *this << c.min << c.max : *this << false; }
  Fingerprint& Mix(std::uint64_t v) {
    h_ = (h_ ^ v) * 0x100000001b3ull;
    h_ ^= h_ >> 29;
    return *this;
  }
  std::uint64_t Value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace

Viewport Viewport::Fit(glm::vec2 pixels) {
  Viewport v;
  // The tighter axis sets the scale and the rest becomes equal bars on both sides: a 720 x 1280
  // design in 1440 x 1280 pixels gets scale 1 and the origin (360, 0).
  v.scale = std::min(pixels.x / Camera::kDesignWidth, pixels.y / Camera::kDesignHeight);
  v.origin = (pixels - glm::vec2(Camera::kDesignWidth, Camera::kDesignHeight) * v.scale) * 0.5f;
  return v;
}

// World coordinates start in the middle of the design screen with y up; pixels start at the top
// left with y down, hence the opposite signs of x and y.
glm::vec2 Viewport::ToPixels(glm::vec2 world) const {
  return origin +
         glm::vec2(world.x + Camera::kDesignWidth / 2.f, Camera::kDesignHeight / 2.f - world.y) * scale;
}

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, SpriteAtlas& atlas, TextRenderer& text,
                             FontLibrary& fonts)
    : renderer_(renderer), atlas_(atlas), text_(text), fonts_(fonts) {
  SDL_RendererInfo info{};
  // Just the software renderer gets ScaledCopies; elsewhere scaled_ stays null and Copy passes its
  // rectangles to SDL as they are.
  if (SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software")
    scaled_ = std::make_unique<ScaledCopies>(renderer);
}

// The lowest bit is grey and the page sits above it, so below the top bit page 3 is 6 when plain
// and 7 when grey.
std::uint64_t FrameRenderer::PageSource(int page, bool grey) {
  // Apart from text runs' ids, which count up from 1.
  return (1ull << 63) | static_cast<std::uint64_t>(page) << 1 | (grey ? 1u : 0u);
}

void FrameRenderer::Copy(std::uint64_t source, SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst) {
  if (!scaled_) {
    SDL_RenderCopyF(renderer_, tex, &src, &dst);
    return;
  }
  // Rounds the two edges, not the width, so copies that share an edge still meet: x 10.4 with
  // width 10.3 runs from 10 to 21, and a neighbour at 20.7 starts at 21.
  const int x0 = static_cast<int>(std::lround(dst.x)), y0 = static_cast<int>(std::lround(dst.y));
  const SDL_Rect d{x0, y0, static_cast<int>(std::lround(dst.x + dst.w)) - x0,
                   static_cast<int>(std::lround(dst.y + dst.h)) - y0};
  if (d.w <= 0 || d.h <= 0) return;
  SDL_Texture* piece = d.w == src.w && d.h == src.h ? nullptr : scaled_->Get(source, tex, src, d.w, d.h);
  if (!piece) {
    SDL_RenderCopy(renderer_, tex, &src, &d);
    return;
  }
  // The piece is a texture of its own, so the tint and blend mode the caller set on `tex` are
  // carried over for each draw; otherwise it would show with the state of its last use.
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureColorMod(tex, &r, &g, &b);
  SDL_GetTextureAlphaMod(tex, &a);
  SDL_GetTextureBlendMode(tex, &blend);
  SDL_SetTextureColorMod(piece, r, g, b);
  SDL_SetTextureAlphaMod(piece, a);
  SDL_SetTextureBlendMode(piece, blend);
  SDL_RenderCopy(renderer_, piece, nullptr, &d);
}

void FrameRenderer::Clear(const DrawList& frame, const Viewport& view, SDL_Color bar) {
  // Fills, not SDL_RenderClear: a clear ignores the clip, and a damaged region must keep to it.
  SDL_RenderSetClipRect(renderer_, &limit_);
  // Replaces the old pixels whatever the alpha. Blending comes back on at the end, as the strike
  // bar of a text relies on it.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, bar.a);
  SDL_RenderFillRect(renderer_, &limit_);
  const glm::vec2 tl = view.ToPixels({-Camera::kDesignWidth / 2.f, Camera::kDesignHeight / 2.f});
  const glm::vec2 br = view.ToPixels({Camera::kDesignWidth / 2.f, -Camera::kDesignHeight / 2.f});
  // The design screen in pixels, kept for SetClip. It is not cut to limit_ here; the clip set
  // above does that for the fill.
  screenClip_ =
      SDL_Rect{static_cast<int>(std::lround(tl.x)), static_cast<int>(std::lround(tl.y)),
               static_cast<int>(std::lround(br.x - tl.x)), static_cast<int>(std::lround(br.y - tl.y))};
  const glm::vec4 cc = frame.clearColor;
  SDL_SetRenderDrawColor(renderer_, Channel(cc.r), Channel(cc.g), Channel(cc.b), 255);
  SDL_RenderFillRect(renderer_, &screenClip_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void FrameRenderer::DrawOne(const DrawList& frame, const DrawItem& item, const Viewport& view) {
  switch (item.kind) {
    case DrawItem::Kind::Quad:
      DrawQuadItem(frame.quads[item.index], view);
      break;
    case DrawItem::Kind::Text:
      DrawTextItem(frame.texts[item.index], view);
      break;
    case DrawItem::Kind::Particle:
      DrawParticleItem(frame.particles[item.index], view);
      break;
  }
}

void FrameRenderer::Draw(const DrawList& frame, const Viewport& view, SDL_Color bar) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  limit_ = SDL_Rect{0, 0, w, h};
  Clear(frame, view, bar);
  for (const DrawItem& item : frame.order) DrawOne(frame, item, view);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// `boxes` must come from Measure on the same frame, since box i stands for draw item i. An item
// that overlaps two regions is drawn once in each, cut by limit_, and within a region the frame's
// draw order holds.
void FrameRenderer::DrawRegions(const DrawList& frame, const Viewport& view,
                                const std::vector<PixelBox>& regions, const std::vector<PixelBox>& boxes,
                                SDL_Color bar) {
  for (const PixelBox& region : regions) {
    limit_ = ToRect(region);
    Clear(frame, view, bar);
    for (std::size_t i = 0; i < frame.order.size(); ++i)
      if (i < boxes.size() && boxes[i].Overlaps(region)) DrawOne(frame, frame.order[i], view);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Adds a box for items that draw nothing too, which keeps the indices DrawRegions relies on. A
// field that changes what the item methods draw has to enter the fingerprint here, or a change in
// it would not reach the screen.
void FrameRenderer::Measure(const DrawList& frame, const Viewport& view, glm::vec2 pixels,
                            FrameDamage& damage, SDL_Color bar) {
  Fingerprint look;
  // The view and the two background colours reach pixels that lie under no item, so a change in
  // them damages the whole window.
  look << frame.clearColor << view.origin << view.scale;
  look.Mix(static_cast<std::uint64_t>(bar.r) << 16 | static_cast<std::uint64_t>(bar.g) << 8 | bar.b);
  damage.Begin(static_cast<int>(pixels.x), static_cast<int>(pixels.y), look.Value());
  for (const DrawItem& item : frame.order) {
    Fingerprint f;
    PixelBox box;
    switch (item.kind) {
      case DrawItem::Kind::Quad: {
        const DrawQuad& q = frame.quads[item.index];
        f << q.sprite << q.center << q.size << q.rotationDeg << q.tint << q.fillAmount << q.grey << q.clip;
        f.Mix(q.fillMode);
        // Covers the full quad even if a fill or a clip shows less, so the box errs on the large
        // side. The size is taken as absolute because a negative one means a flip.
        box = BoxAround(view.ToPixels(q.center), glm::abs(q.size) * view.scale / 2.f, q.rotationDeg);
        break;
      }
      case DrawItem::Kind::Text: {
        const DrawText& t = frame.texts[item.index];
        f << t.text << t.origin << t.fontSize << t.color << t.strike << t.rotationDeg << t.scale << t.clip;
        box = TextBox(t, view);
        break;
      }
      case DrawItem::Kind::Particle: {
        const DrawParticle& p = frame.particles[item.index];
        f << p.sprite << p.center << p.size << p.rotationDeg << p.color << p.additive << p.clip;
        box = BoxAround(view.ToPixels(p.center), glm::vec2(p.size * view.scale / 2.f), p.rotationDeg);
        break;
      }
    }
    damage.Add(box, f.Value());
  }
}

PixelBox FrameRenderer::TextBox(const DrawText& t, const Viewport& view) {
  const float px = t.fontSize * t.scale * view.scale;
  const int pixels = static_cast<int>(std::lround(px));
  // Text that rounds to less than one pixel, empty text or a missing sans face draws nothing, so
  // its box is empty.
  TTF_Font* sans = pixels >= 1 && !t.text.empty() ? fonts_.Get(FontFamily::Sans, pixels) : nullptr;
  if (!sans) return {};
  // The same layout as DrawTextItem: lines of runs from the origin, each run on the line's baseline.
  const float lineHeight = fonts_.LineHeight(t.fontSize) * t.scale * view.scale;
  const glm::vec2 origin = view.ToPixels(t.origin);
  const float ascent = static_cast<float>(TTF_FontAscent(sans));
  const float height = static_cast<float>(TTF_FontHeight(sans));
  float top = origin.y, bottom = origin.y, right = origin.x, lineTop = origin.y;
  std::string_view rest = t.text;
  while (true) {
    const std::size_t nl = rest.find('\n');
    // The sans font's height is centred in the line and its ascent sets the baseline for the other
    // scripts too. With a line of 40, a height of 30 and an ascent of 24 the baseline lies 29
    // below the line's top.
    const float baseline = lineTop + (lineHeight - height) / 2.f + ascent;
    float x = origin.x;
    for (const ScriptRun& run : fonts_.Runs(rest.substr(0, nl))) {
      const TextRenderer::Run r = text_.Get(run, pixels);
      top = std::min(top, baseline - static_cast<float>(r.ascent));
      bottom = std::max(bottom, baseline - static_cast<float>(r.ascent) + static_cast<float>(r.height));
      x += static_cast<float>(r.width);
    }
    right = std::max(right, x);
    bottom = std::max(bottom, lineTop + lineHeight);
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
    lineTop += lineHeight;
  }
  if (t.rotationDeg != 0.f) {  // turned about the origin: the square that holds every turn
    // The top is never below the origin, so the full height plus the part above the origin covers
    // the farthest corner. A width of 30 and a height of 40 with nothing above the origin give a
    // radius of 50.
    const float r =
        std::hypot(std::max(right - origin.x, 1.f), std::max(bottom - top, 1.f) + (origin.y - top));
    return BoxAround(origin, glm::vec2(r), 0.f);
  }
  const glm::vec2 c((origin.x + right) / 2.f, (top + bottom) / 2.f);
  return BoxAround(c, glm::vec2((right - origin.x) / 2.f, (bottom - top) / 2.f), 0.f);
}

void FrameRenderer::SetClip(const ClipRect& clip, const Viewport& view) {
  SDL_Rect rect = screenClip_;
  if (clip.enabled) {
    // World y points up, so the clip's top-left pixel comes from its min x and max y.
    const glm::vec2 a = view.ToPixels({clip.min.x, clip.max.y});
    const glm::vec2 b = view.ToPixels({clip.max.x, clip.min.y});
    const SDL_Rect c{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                     static_cast<int>(std::ceil(b.x - a.x)), static_cast<int>(std::ceil(b.y - a.y))};
    rect = Intersect(c, screenClip_);
  }
  // An item draws where its own clip, the design screen and the area being repainted overlap.
  // Without this last cut, a partial redraw would blend see-through items a second time over
  // pixels that were not cleared.
  rect = Intersect(rect, limit_);
  SDL_RenderSetClipRect(renderer_, &rect);
}

void FrameRenderer::DrawQuadItem(const DrawQuad& q, const Viewport& view) {
  if (q.tint.a <= 0.f || q.fillAmount <= 0.f || q.size.x == 0.f || q.size.y == 0.f) return;
  const SpriteAtlas::Sprite& s = q.sprite.empty() ? atlas_.White() : atlas_.Find(q.sprite);
  SDL_Texture* tex = atlas_.Page(s.page, q.grey);
  if (!tex) return;
  SetClip(q.clip, view);
  Tint(tex, q.tint);
  if (q.fillMode == 3 && q.fillAmount < 1.f) {
    DrawRadial(tex, s.rect, q, view);
    return;
  }
  const glm::vec2 c = view.ToPixels(q.center);
  const glm::vec2 size = glm::abs(q.size) * view.scale;
  SDL_FRect dst{c.x - size.x / 2.f, c.y - size.y / 2.f, size.x, size.y};
  SDL_Rect src = s.rect;
  const float f = std::clamp(q.fillAmount, 0.f, 1.f);
  const bool sliced = s.slice > 0 && q.rotationDeg == 0.f;
  if (q.fillMode == 1 && f < 1.f) {  // from the left
    // A plain sprite loses the same share of source and target, so the picture is cut and not
    // squeezed: at 0.25 a source of 40 gives 10 and a target of 200 gives 50. A sliced one keeps
    // its whole source, so that a shortened bar still shows both of its ends.
    if (!sliced) src.w = std::max(1, static_cast<int>(std::lround(src.w * f)));
    dst.w *= f;
  } else if (q.fillMode == 2 && f < 1.f) {  // from the bottom
    if (!sliced) {
      const int h = std::max(1, static_cast<int>(std::lround(src.h * f)));
      // The bottom part stays: a source 40 high that starts at row 100 and is filled to 0.25 uses
      // rows 130 to 139.
      src.y += src.h - h;
      src.h = h;
    }
    dst.y += dst.h * (1.f - f);
    dst.h *= f;
  }
  // Negated because the item's angle runs counter-clockwise, while SDL turns clockwise.
  const double angle = -q.rotationDeg;
  if (sliced &&
      (std::abs(dst.w - s.rect.w * view.scale) > 0.5f || std::abs(dst.h - s.rect.h * view.scale) > 0.5f)) {
    DrawSliced(PageSource(s.page, q.grey), tex, s, dst, view.scale);
    return;
  }
  // Measured from the target's corner, and a fill makes the target smaller than the quad: one 200
  // wide, filled to 0.25 from the left, has a target 50 wide and a pivot at 100, outside it.
  const SDL_FPoint pivot{c.x - dst.x, c.y - dst.y};  // rotation stays about the quad's centre
  int flip = SDL_FLIP_NONE;
  if (q.size.x < 0.f) flip |= SDL_FLIP_HORIZONTAL;
  if (q.size.y < 0.f) flip |= SDL_FLIP_VERTICAL;
  // The plain copy is much cheaper than the rotating one in the software renderer.
  if (angle == 0.0 && flip == SDL_FLIP_NONE)
    Copy(PageSource(s.page, q.grey), tex, src, dst);
  else
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, &pivot, static_cast<SDL_RendererFlip>(flip));
}

void FrameRenderer::DrawSliced(std::uint64_t source, SDL_Texture* tex, const SpriteAtlas::Sprite& s,
                               const SDL_FRect& dst, float scale) {
  // Corners keep their design size, shrinking only when the quad is smaller than two borders.
  const int b = std::min({s.slice, s.rect.w / 2, s.rect.h / 2});
  const float border = static_cast<float>(b) * scale;
  // With a slice of 10 at scale 2 the border is 20. A quad 30 wide gets 15 on each side, and its
  // middle column shrinks to nothing, which the loop skips.
  const float db = std::min(border, std::min(dst.w, dst.h) / 2.f);
  const std::array<int, 4> sx = {s.rect.x, s.rect.x + b, s.rect.x + s.rect.w - b, s.rect.x + s.rect.w};
  const std::array<int, 4> sy = {s.rect.y, s.rect.y + b, s.rect.y + s.rect.h - b, s.rect.y + s.rect.h};
  // On whole pixels, so neighbouring pieces neither overlap (a seam where a see-through sprite
  // blends twice) nor leave a gap, whatever the renderer does with fractions.
  const auto px = [](float v) { return std::round(v); };
  const std::array<float, 4> dx = {px(dst.x), px(dst.x + db), px(dst.x + dst.w - db), px(dst.x + dst.w)};
  const std::array<float, 4> dy = {px(dst.y), px(dst.y + db), px(dst.y + dst.h - db), px(dst.y + dst.h)};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
      const SDL_FRect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
      if (src.w <= 0 || src.h <= 0 || d.w <= 0.f || d.h <= 0.f) continue;
      Copy(source, tex, src, d);
    }
}

void FrameRenderer::DrawRadial(SDL_Texture* tex, const SDL_Rect& src, const DrawQuad& q,
                               const Viewport& view) {
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  const float hw = std::abs(q.size.x) * view.scale / 2.f, hh = std::abs(q.size.y) * view.scale / 2.f;
  if (hw <= 0.f || hh <= 0.f || tw <= 0 || th <= 0) return;
  constexpr float kPi = std::numbers::pi_v<float>;
  const float end = 2.f * kPi * std::clamp(q.fillAmount, 0.f, 1.f);
  // Clockwise from the top, on screen (y down). Between two corners the edge is straight, so the
  // corners and the two ends are all the fan needs.
  const float corner = std::atan2(hw, hh);
  // Room for the start, four corners and the end. On a square filled to one half the end is pi and
  // two corners lie before it, so the angles are 0, 45, 135 and 180 degrees: three triangles.
  std::array<float, 6> angles{};
  std::size_t n = 0;
  angles[n++] = 0.f;
  for (const float a : {corner, kPi - corner, kPi + corner, 2.f * kPi - corner})
    if (a < end) angles[n++] = a;
  angles[n++] = end;
  const glm::vec2 c = view.ToPixels(q.center);
  const float rad = -q.rotationDeg * kPi / 180.f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  const SDL_Color col{Channel(q.tint.r), Channel(q.tint.g), Channel(q.tint.b), Channel(q.tint.a)};
  auto vertex = [&](glm::vec2 local) {
    const glm::vec2 p(c.x + local.x * cs - local.y * sn, c.y + local.x * sn + local.y * cs);
    const float u = (src.x + (local.x / hw * 0.5f + 0.5f) * src.w) / static_cast<float>(tw);
    const float v = (src.y + (local.y / hh * 0.5f + 0.5f) * src.h) / static_cast<float>(th);
    return SDL_Vertex{{p.x, p.y}, col, {u, v}};
  };
  auto edge = [&](float a) {
    const glm::vec2 dir(std::sin(a), -std::cos(a));
    // The distance to whichever side the ray meets first. A ray parallel to a side never meets it;
    // the 1e9 then leaves the choice to the other axis and avoids a division by zero.
    const float t = std::min(std::abs(dir.x) > 1e-6f ? hw / std::abs(dir.x) : 1e9f,
                             std::abs(dir.y) > 1e-6f ? hh / std::abs(dir.y) : 1e9f);
    return dir * t;
  };
  vertices_.clear();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    vertices_.push_back(vertex({0.f, 0.f}));
    vertices_.push_back(vertex(edge(angles[i])));
    vertices_.push_back(vertex(edge(angles[i + 1])));
  }
  // Vertex colours carry the tint here; the texture's own modulation must not apply twice.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  // Left at full strength: the next quad or particle from this page sets its own tint before it
  // draws.
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void FrameRenderer::DrawTextItem(const DrawText& t, const Viewport& view) {
  if (t.color.a <= 0.f || t.text.empty()) return;
  const float px = t.fontSize * t.scale * view.scale;
  const int pixels = static_cast<int>(std::lround(px));
  if (pixels < 1) return;
  SetClip(t.clip, view);
  TTF_Font* sans = fonts_.Get(FontFamily::Sans, pixels);
  if (!sans) return;
  const float lineHeight = fonts_.LineHeight(t.fontSize) * t.scale * view.scale;
  const glm::vec2 origin = view.ToPixels(t.origin);
  const double angle = -t.rotationDeg;
  const float ascent = static_cast<float>(TTF_FontAscent(sans));
  const float height = static_cast<float>(TTF_FontHeight(sans));
  std::string_view rest = t.text;
  float lineTop = origin.y;
  while (true) {
    const std::size_t nl = rest.find('\n');
    const std::string_view line = rest.substr(0, nl);
    const float baseline = lineTop + (lineHeight - height) / 2.f + ascent;
    float x = origin.x;
    for (const ScriptRun& run : fonts_.Runs(line)) {
      const TextRenderer::Run r = text_.Get(run, pixels);
      if (!r.texture) continue;
      const SDL_FRect dst{x, baseline - static_cast<float>(r.ascent), static_cast<float>(r.width),
                          static_cast<float>(r.height)};
      // Emoji bring their own colours, so the text colour gives them just its alpha.
      Tint(r.texture, run.family == FontFamily::Emoji ? glm::vec4(1.f, 1.f, 1.f, t.color.a) : t.color);
      // The text's origin seen from this run's corner. The runs of all lines share this one
      // turning point, so turned text stays together.
      const SDL_FPoint pivot{origin.x - dst.x, origin.y - dst.y};
      if (angle == 0.0)
        Copy(r.id, r.texture, SDL_Rect{0, 0, r.textureWidth, r.textureHeight}, dst);
      else
        SDL_RenderCopyExF(renderer_, r.texture, nullptr, &dst, angle, &pivot, SDL_FLIP_NONE);
      x += static_cast<float>(r.width);
    }
    if (t.strike && x > origin.x) {
      // A twelfth of the size but at least one pixel: 3 for 36-pixel text, with the middle of the
      // bar about 11.5 above the baseline.
      const float thick = std::max(1.f, px / 12.f);
      const SDL_FRect bar{origin.x, baseline - px * 0.32f - thick / 2.f, x - origin.x, thick};
      SDL_SetRenderDrawColor(renderer_, Channel(t.color.r), Channel(t.color.g), Channel(t.color.b),
                             Channel(t.color.a));
      SDL_RenderFillRectF(renderer_, &bar);
    }
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
    lineTop += lineHeight;
  }
}

void FrameRenderer::DrawParticleItem(const DrawParticle& p, const Viewport& view) {
  if (p.color.a <= 0.f || p.size <= 0.f) return;
  const SpriteAtlas::Sprite& s = p.sprite.empty() ? atlas_.White() : atlas_.Find(p.sprite);
  SDL_Texture* tex = atlas_.Page(s.page, false);
  if (!tex) return;
  SetClip(p.clip, view);
  Tint(tex, p.color);
  const glm::vec2 c = view.ToPixels(p.center);
  const float size = p.size * view.scale;
  const SDL_FRect dst{c.x - size / 2.f, c.y - size / 2.f, size, size};
  // Set before Copy, which hands the mode on to a scaled piece, and undone below, because quads
  // from the same page do not set a blend mode themselves.
  if (p.additive) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
  if (p.rotationDeg == 0.f)
    Copy(PageSource(s.page, false), tex, s.rect, dst);
  else
    SDL_RenderCopyExF(renderer_, tex, &s.rect, &dst, -p.rotationDeg, nullptr, SDL_FLIP_NONE);
  if (p.additive) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

}  // namespace rk::sdl
