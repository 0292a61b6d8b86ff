#include "platform/desktop/window.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "platform/desktop/opengl_probe.hpp"
#include "platform/sdl/renderer.hpp"

namespace mornetta {
namespace {

constexpr Vec2 kOpeningSize = kReferenceSize / 2.0F;
constexpr Vec2Int kSmallestSize{180, 240};
// Of the display's height and width; the rest is for the title bar and panels.
constexpr float kGreatestShare = 0.95F;

bool IsSet(const char* variable) {
  const char* const value = std::getenv(variable);
  return value && *value;
}

Vec2Int OpeningSize() {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kOpeningSize;
  const Vec2 fit = Vec2(room.w, room.h) * kGreatestShare / kOpeningSize;
  return kOpeningSize * std::min({1.0F, fit.x, fit.y});
}

// SDL's software renderer draws straight into the window's pixels, which is lighter than OpenGL drawn in software. The
// player may choose either with SDL_RENDER_DRIVER.
void ChooseRenderer(OpenGlProbe& probe) {
  if (!IsSet(SDL_HINT_RENDER_DRIVER) && !probe.DrawsInHardware()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Or SDL would try OpenGL to show the window's pixels.
  const char* const chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (chosen && std::string_view(chosen) == "software") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SDL_Rect ToSdl(const Rect& rect, int screenHeight) {
  const auto left = static_cast<int>(rect.x);
  const auto top = screenHeight - static_cast<int>(rect.Max().y);
  return {left, top, static_cast<int>(rect.Max().x) - left, screenHeight - static_cast<int>(rect.y) - top};
}

std::optional<InputEvent> ToKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
      return KeyInput{Key::Escape};
    case SDLK_SPACE:
      return KeyInput{Key::Space};
    case SDLK_F1:
      return KeyInput{Key::F1};
    default:
      return std::nullopt;
  }
}

}  // namespace

Window::Video::Video() {
  // Left to itself, SDL falls back on drivers that show nothing.
  if (!IsSet("SDL_VIDEODRIVER")) {
    const bool hasX11 = IsSet("DISPLAY");
    const bool hasWayland = IsSet("WAYLAND_DISPLAY");
    if (!hasX11 && !hasWayland) throw Exception("Cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : !hasX11 ? "wayland" : "x11,wayland");
  }
  SDL_SetHint(SDL_HINT_APP_NAME, "Mornetta");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("open a display");
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::filesystem::path& assetsFolder, OpenGlProbe& probe)
    : SdlDisplay(assetsFolder / "fonts"), _probe(probe) {
  const auto size = OpeningSize();
  // Hidden until there is something to show in it.
  _window = Take(SDL_CreateWindow("Mornetta", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                 "open a window");
  RunGuarded([&] { SetIcon(assetsFolder / "art/brand/app_icon.svg"); });
}

Window::~Window() = default;

void Window::StartDrawing() {
  if (_sdl) return;
  ChooseRenderer(_probe);
  _sdl = Take(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw in the window");
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(_sdl.get(), &info);
  _onSurface = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  _renderer = std::make_unique<Renderer>(*_sdl, GetFonts(), Renderer::kWindowRasterBudget);
  // After the renderer, for which SDL may make the window anew, which forgets it.
  SDL_SetWindowMinimumSize(_window.get(), kSmallestSize.x, kSmallestSize.y);
}

void Window::SetIcon(const std::filesystem::path& file) {
  SDL_SetWindowIcon(_window.get(), Rasterise({.file = file, .size = {512, 512}}, {128, 128}).get());
}

Vec2Int Window::Size() const {
  Vec2Int size{1, 1};
  // Before there is a renderer, the window's pixels, which it will draw.
  if (_sdl) {
    SDL_GetRendererOutputSize(_sdl.get(), &size.x, &size.y);
  } else {
    SDL_GetWindowSizeInPixels(_window.get(), &size.x, &size.y);
  }
  return size;
}

void Window::Present(const DrawList& list, const std::vector<Rect>& damage) {
  const bool isFirst = !std::exchange(_hasPresented, true);
  if (isFirst) SDL_ShowWindow(_window.get());
  // With OpenGL, what was shown before is lost once the new picture is shown, so each picture is drawn whole.
  const auto regions = _onSurface ? _renderer->Regions(damage) : std::vector{Rect::FromCorners({0, 0}, list.size)};
  _renderer->Draw(list, isFirst ? Sharpness::Draft : Sharpness::Quick, regions);
  Show(regions, list.size.y);
  // A stretched raster that is not drawn over stays on the screen until the picture is sharpened there, and what the
  // list names ahead is made in the frames after it while they have time. Assigned, the list keeps the room of the
  // last one.
  if (_renderer->IsSettled()) {
    _unsettled.reset();
  } else {
    _unsettled = list;
  }
}

void Window::Rest() {
  if (_renderer) _renderer->Rest();
}

void Window::Sharpen() {
  if (!_unsettled) return;
  // Only what is named ahead may be left to make, which draws nothing.
  const auto regions = _renderer->BlurredAreas().empty() ? std::vector<Rect>{}
                       : _onSurface                      ? _renderer->BlurredAreas()
                                                         : std::vector{Rect::FromCorners({0, 0}, _unsettled->size)};
  _renderer->Draw(*_unsettled, Sharpness::Exact, regions);
  if (!regions.empty()) Show(regions, _unsettled->size.y);
  // What the frame had no time to rasterise waits for the next.
  if (_renderer->IsSettled()) _unsettled.reset();
}

void Window::Show(const std::vector<Rect>& regions, int height) {
  if (!_onSurface) return SDL_RenderPresent(_sdl.get());
  SDL_RenderFlush(_sdl.get());
  std::vector<SDL_Rect> pixels;
  for (const auto& region : regions) pixels.push_back(ToSdl(region, height));
  SDL_UpdateWindowSurfaceRects(_window.get(), pixels.data(), static_cast<int>(pixels.size()));
}

std::vector<InputEvent> Window::TakeInput() {
  std::vector<InputEvent> input;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    const auto translated = Translate(event);
    if (!translated) continue;
    // The release may go to another window.
    if (const auto* change = std::get_if<LifecycleInput>(&*translated);
        change && _finger && (*change == LifecycleInput::FocusLost || *change == LifecycleInput::Paused)) {
      input.emplace_back(PointerInput{PointerInput::Phase::Cancel, *std::exchange(_finger, std::nullopt)});
    }
    input.push_back(*translated);
  }
  return input;
}

void Window::WaitForInput(std::chrono::milliseconds longest) {
  if (longest.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

void Window::Minimise() { SDL_MinimizeWindow(_window.get()); }

std::optional<InputEvent> Window::Translate(const SDL_Event& event) {
  using enum PointerInput::Phase;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      _finger = ToScreen(event.button.x, event.button.y);
      return PointerInput{Down, *_finger};
    case SDL_MOUSEMOTION:
      if (!_finger) break;
      _finger = ToScreen(event.motion.x, event.motion.y);
      return PointerInput{Move, *_finger};
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !_finger) break;
      _finger.reset();
      return PointerInput{Up, ToScreen(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL:
      return WheelInput{ToScreen(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
      // Space keeps the bot playing for as long as it is held.
      return event.key.repeat && event.key.keysym.sym != SDLK_SPACE ? std::nullopt : ToKey(event.key.keysym.sym);
    case SDL_WINDOWEVENT:
      return Translate(event.window);
    case SDL_RENDER_DEVICE_RESET:
      _renderer = std::make_unique<Renderer>(*_sdl, GetFonts(), Renderer::kWindowRasterBudget);
      return LifecycleInput::Exposed;
    case SDL_QUIT:
      return LifecycleInput::Quit;
    default:
      break;
  }
  return std::nullopt;
}

std::optional<InputEvent> Window::Translate(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      _minimised = true;
      return LifecycleInput::Paused;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return std::exchange(_minimised, false) ? LifecycleInput::Resumed : LifecycleInput::Exposed;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return LifecycleInput::FocusLost;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return LifecycleInput::FocusGained;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return LifecycleInput::Exposed;
    default:
      return std::nullopt;
  }
}

// Events count in points from the top left, which on a dense display are larger than pixels.
Vec2 Window::ToScreen(int x, int y) const {
  Vec2Int points{1, 1};
  SDL_GetWindowSize(_window.get(), &points.x, &points.y);
  return Vec2(x + 0.5, points.y - y - 0.5) * Vec2(Size()) / Vec2(points);
}

}  // namespace mornetta
