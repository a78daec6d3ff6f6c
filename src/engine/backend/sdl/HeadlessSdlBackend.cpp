/*
 * Serves queued input and draws frames only on request. Screenshot and Capture both go through one
 * OffscreenRenderer, which Offscreen creates on first use, so a run without pictures never pays
 * for it.
 */
#include "engine/backend/sdl/HeadlessSdlBackend.h"

#include <cstdio>

#include "engine/backend/sdl/PixelReader.h"

namespace rk::sdl {

namespace {

// Recipe errors are printed but do not stop the start; whatever did load is used.
SpriteCatalogue LoadSprites() {
  std::vector<std::string> errors;
  SpriteCatalogue catalogue = SpriteCatalogue::Load(&errors);
  for (const std::string& e : errors) std::fprintf(stderr, "rusket: %s\n", e.c_str());
  return catalogue;
}

}  // namespace

HeadlessSdlBackend::HeadlessSdlBackend() : catalogue_(LoadSprites()) {}

HeadlessSdlBackend::~HeadlessSdlBackend() = default;

void HeadlessSdlBackend::PollEvents(std::vector<InputEvent>& out) {
  for (InputEvent& e : pending_) out.push_back(std::move(e));
  pending_.clear();
}

OffscreenRenderer& HeadlessSdlBackend::Offscreen() {
  if (!offscreen_) offscreen_ = std::make_unique<OffscreenRenderer>(fonts_, catalogue_);
  return *offscreen_;
}

bool HeadlessSdlBackend::Screenshot(const DrawList& frame, const std::string& path, std::string* error) {
  return Offscreen().SavePng(frame, path, error);
}

std::optional<Image> HeadlessSdlBackend::Capture(const DrawList& frame, const PixelRect& area) {
  OffscreenRenderer& offscreen = Offscreen();
  // ReadPixels returns what the target holds at that moment, so the frame must be drawn first.
  offscreen.Render(frame);
  return ReadPixels(offscreen.Target(), area);
}

std::unique_ptr<PictureBackend> MakePictureBackend() { return std::make_unique<HeadlessSdlBackend>(); }

}  // namespace rk::sdl
