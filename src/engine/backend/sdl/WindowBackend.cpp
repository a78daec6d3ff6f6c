#include "engine/backend/sdl/WindowBackend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <thread>

#include "engine/backend/sdl/CanvasFrame.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/backend/sdl/PixelReader.h"

namespace rk::sdl {

namespace {

#ifndef __EMSCRIPTEN__
// A GPU draws through a render node. Without one, OpenGL is a software rasteriser that costs far
// more than SDL's own software renderer: a thread per core and a copy of every frame.
bool HasGpu() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return false;
}

SDL_Rect ToSdl(const PixelBox& b) { return SDL_Rect{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}; }
#endif

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::Open(std::string* error) {
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return nullptr;
  }
  std::unique_ptr<WindowBackend> b(new WindowBackend());
  b->video_ = std::make_unique<Subsystem>(SDL_INIT_VIDEO);
  // Without a display SDL falls back to its invisible drivers; a window nobody sees is no
  // window, unless someone asked for that driver by name.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
    if (error) *error = "no display to open a window on";
    return nullptr;
  }
  b->libraries_ = std::make_unique<Libraries>();
  b->fonts_ = std::make_unique<FontLibrary>();
  std::vector<std::string> problems;
  b->catalogue_ = SpriteCatalogue::Load(&problems);
  for (const std::string& p : problems) std::fprintf(stderr, "rusket: %s\n", p.c_str());

  // A phone-shaped window that fits the display: 90% of its usable height.
  SDL_Rect usable{0, 0, 720, 1280};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 800, 1000};
  const int height = std::max(320, static_cast<int>(usable.h * 0.9));
  const int width = height * 9 / 16;
#ifdef __EMSCRIPTEN__
  // In a page the window stays in CSS pixels (SDL's events come in those); the frame is drawn at
  // device pixels by the canvas frame below.
  constexpr Uint32 kDensity = 0;
#else
  constexpr Uint32 kDensity = SDL_WINDOW_ALLOW_HIGHDPI;
#endif
  b->window_.reset(SDL_CreateWindow("Rusket", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE | kDensity));
  if (!b->window_) {
    if (error) *error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_SetWindowMinimumSize(b->window_.get(), 180, 320);
#ifdef __EMSCRIPTEN__
  // A software renderer of its own (a pixel it never draws on), sent to a frame at device pixels.
  b->canvasBase_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ABGR8888));
  if (b->canvasBase_) b->renderer_.reset(SDL_CreateSoftwareRenderer(b->canvasBase_.get()));
  if (b->renderer_) b->canvas_ = std::make_unique<CanvasFrame>(b->window_.get(), b->renderer_.get());
#else
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool software = named && *named ? std::string_view(named) == "software" : !HasGpu();
  if (software) {
    // The window's surface shown with X's own image calls, not through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    b->renderer_.reset(SDL_CreateRenderer(b->window_.get(), -1, SDL_RENDERER_SOFTWARE));
  } else {
    b->renderer_.reset(
        SDL_CreateRenderer(b->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  }
  if (!b->renderer_) b->renderer_.reset(SDL_CreateRenderer(b->window_.get(), -1, SDL_RENDERER_SOFTWARE));
#endif
  if (!b->renderer_) {
    if (error) *error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(b->renderer_.get(), &info);
  b->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  b->rendererName_ = info.name;
  b->surface_ = std::string_view(info.name) == "software";

  b->emoji_ = std::make_unique<TtfEmoji>(*b->fonts_);
  b->atlas_ = std::make_unique<SpriteAtlas>(b->renderer_.get(), b->catalogue_, b->emoji_.get());
  b->text_ = std::make_unique<TextRenderer>(b->renderer_.get(), *b->fonts_);
  b->frame_ = std::make_unique<FrameRenderer>(b->renderer_.get(), *b->atlas_, *b->text_, *b->fonts_);
  problems.clear();
  b->audio_ = std::make_unique<SdlAudio>(SoundCatalogue::Load(&problems));
  for (const std::string& p : problems) std::fprintf(stderr, "rusket: %s\n", p.c_str());
  SDL_StartTextInput();
  b->nextFrame_ = SDL_GetPerformanceCounter();
  return b;
}

// This also runs for a half-built backend when Open fails; resetting an empty pointer does
// nothing.
WindowBackend::~WindowBackend() {
  // Sound and pictures go before the renderer, the renderer before the window (member order).
  audio_.reset();
  frame_.reset();
  text_.reset();
  atlas_.reset();
}

glm::vec2 WindowBackend::ScreenSize() const {
  int w = 0, h = 0;
  // The output size is in real pixels and can be larger than the window size on a high-DPI
  // display, which is why PollEvents has to scale.
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void WindowBackend::PollEvents(std::vector<InputEvent>& out) {
  FitCanvas();  // a resize changes how window coordinates map to the frame's pixels
  int winW = 1, winH = 1;
  SDL_GetWindowSize(window_.get(), &winW, &winH);
  const glm::vec2 pixels = ScreenSize();
  // Window coordinates (top-left, y down) to real pixels from the bottom-left, y up.
  auto screen = [&](int x, int y) {
    const float sx = pixels.x / static_cast<float>(std::max(winW, 1));
    const float sy = pixels.y / static_cast<float>(std::max(winH, 1));
    return glm::vec2(static_cast<float>(x) * sx, pixels.y - static_cast<float>(y) * sy);
  };
  // Hidden or minimised, the game is in the background; focus alone does not change that.
  auto background = [&] {
    const bool paused = hidden_ || minimized_;
    if (paused == paused_) return;
    paused_ = paused;
    out.push_back(InputEvent::Of(paused ? InputEvent::Type::Pause : InputEvent::Type::Resume));
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        out.push_back(InputEvent::Of(InputEvent::Type::Quit));
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            background();
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
          case SDL_WINDOWEVENT_RESTORED:
            minimized_ = false;
            damage_.Invalidate();
            background();
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            minimized_ = false;  // a window in focus is not minimised, whatever was missed
            background();
            break;
          case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            background();
            break;
          case SDL_WINDOWEVENT_SHOWN:
            hidden_ = false;
            damage_.Invalidate();
            background();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            damage_.Invalidate();  // the window's pixels were lost or are new
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        pressed_ = true;
        out.push_back(InputEvent::Pointer(InputEvent::Type::PointerDown, screen(e.button.x, e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (pressed_)
          out.push_back(InputEvent::Pointer(InputEvent::Type::PointerMove, screen(e.motion.x, e.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !pressed_) break;
        pressed_ = false;
        out.push_back(InputEvent::Pointer(InputEvent::Type::PointerUp, screen(e.button.x, e.button.y)));
        break;
      case SDL_MOUSEWHEEL: {
        if (pressed_) break;  // a drag in progress keeps the list
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        InputEvent w = InputEvent::Pointer(InputEvent::Type::Wheel, screen(x, y));
        w.wheel = glm::vec2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)) * flip;
        out.push_back(w);
        break;
      }
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
          if (!e.key.repeat) out.push_back(InputEvent::Of(InputEvent::Type::Back));
        } else if (e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_RETURN ||
                   e.key.keysym.sym == SDLK_KP_ENTER) {
          InputEvent t = InputEvent::Of(InputEvent::Type::Text);
          t.text.assign(1, e.key.keysym.sym == SDLK_BACKSPACE ? '\b' : '\n');
          out.push_back(std::move(t));
        } else if (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) != 0 &&
                   SDL_HasClipboardText()) {
          InputEvent t = InputEvent::Of(InputEvent::Type::Text);
          t.text = Clipboard();
          out.push_back(std::move(t));
        }
        break;
      case SDL_TEXTINPUT: {
        InputEvent t = InputEvent::Of(InputEvent::Type::Text);
        t.text = e.text.text;
        out.push_back(std::move(t));
        break;
      }
      default:
        break;
    }
  }
}

void WindowBackend::Present(const DrawList& frame) { latest_ = frame; }

void WindowBackend::FitCanvas() {
#ifdef __EMSCRIPTEN__
  if (canvas_ && canvas_->Fit()) damage_.Invalidate();
#endif
}

void WindowBackend::Render() {
  FitCanvas();
  const glm::vec2 pixels = ScreenSize();
  const Viewport view = Viewport::Fit(pixels);
  frame_->Measure(latest_, view, pixels, damage_);
  const std::vector<PixelBox>& regions = damage_.Finish();
  if (regions.empty()) return;  // the window shows this frame already
  if (surface_) {
    frame_->DrawRegions(latest_, view, regions, damage_.Boxes());
    SDL_RenderFlush(renderer_.get());
#ifdef __EMSCRIPTEN__
    canvas_->Show(regions);
#else
    rects_.clear();
    for (const PixelBox& r : regions) rects_.push_back(ToSdl(r));
    SDL_UpdateWindowSurfaceRects(window_.get(), rects_.data(), static_cast<int>(rects_.size()));
#endif
  } else {
    // After a present the back buffer's content is undefined, so the frame is drawn whole.
    frame_->Draw(latest_, view);
    SDL_RenderPresent(renderer_.get());
    presented_ = true;
  }
}

int WindowBackend::DrawRate() const {
  if (!Shown()) return 0;
  const int rate = std::max(FrameRate() > 0 ? FrameRate() : 60, 1);
  return focused_ ? rate : std::min(rate, kUnfocusedFrameRate);
}

void WindowBackend::WaitForNextFrame() {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto sleepUntil = [freq](Uint64 at) {
    const Uint64 now = SDL_GetPerformanceCounter();
    if (at > now)
      std::this_thread::sleep_for(std::chrono::duration<double>(static_cast<double>(at - now) / freq));
  };
  const int rate = Shown() ? DrawRate() : std::max(FrameRate() > 0 ? FrameRate() : 60, 1);
  const auto period = static_cast<Uint64>(freq / rate);
  if (!Shown()) {
    // Nothing to draw: sleep until an event (a restore, a click) or a tenth of a second, and
    // never wake more often than the frame rate while events stream in.
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_WaitEventTimeout(nullptr, 100);
    sleepUntil(start + period);
    nextFrame_ = SDL_GetPerformanceCounter();
    return;
  }
  if (focused_ && vsync_ && presented_) {  // the present waited for the display's refresh
    presented_ = false;
    nextFrame_ = SDL_GetPerformanceCounter();
    return;
  }
  presented_ = false;
  // Deadlines one period apart, so rounding never adds up to a slower or faster rate; a late
  // frame starts the count again instead of hurrying the ones after it.
  const Uint64 now = SDL_GetPerformanceCounter();
  nextFrame_ += period;
  if (nextFrame_ < now || nextFrame_ > now + period) nextFrame_ = now;
  if (!focused_ && nextFrame_ > now) {
    // Out of focus: wait on the event queue, so a click that brings the focus back is not kept
    // waiting for the slow frame; other events do not hurry it.
    const auto ms = static_cast<int>(static_cast<double>(nextFrame_ - now) * 1000.0 / freq);
    if (SDL_WaitEventTimeout(nullptr, std::max(ms, 1)) != 0 &&
        (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) != 0) {
      nextFrame_ = SDL_GetPerformanceCounter();
      return;
    }
  }
  sleepUntil(nextFrame_);
}

bool WindowBackend::Screenshot(const std::string& path, std::string* error) {
  // Made anew for each call from the fonts and catalogue alone, so it does not touch the window's
  // renderer or atlas.
  OffscreenRenderer offscreen(*fonts_, catalogue_);
  return offscreen.SavePng(latest_, path, error);
}

std::optional<Image> WindowBackend::Capture(const PixelRect& area) {
  // After a present the back buffer's content is undefined, so the shown frame is drawn again and
  // read without presenting; the next Render clears it.
  frame_->Draw(latest_, Viewport::Fit(ScreenSize()));
  damage_.Invalidate();  // the surface may now show a later frame than the one damage counts from
  return ReadPixels(renderer_.get(), area);
}

void WindowBackend::SetScreenSleep(bool allowed) {
  Backend::SetScreenSleep(allowed);
  if (allowed)
    SDL_EnableScreenSaver();
  else
    SDL_DisableScreenSaver();
}

void WindowBackend::SetClipboard(std::string text) {
  // SDL gets the text first because the base call moves it away.
  SDL_SetClipboardText(text.c_str());
  Backend::SetClipboard(std::move(text));
}

std::string WindowBackend::Clipboard() const {
  char* text = SDL_GetClipboardText();
  // SDL hands over a string that the caller must release, so it is copied before SDL_free; null
  // becomes an empty string.
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

bool WindowBackend::OpenUrl(std::string_view url) {
  Backend::OpenUrl(url);
  // The view need not end in a zero byte, so a string is made for SDL, which returns 0 on success.
  return SDL_OpenURL(std::string(url).c_str()) == 0;
}

std::unique_ptr<DesktopWindow> OpenWindow(std::string* error) { return WindowBackend::Open(error); }

}  // namespace rk::sdl
