#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ports/input.hpp"
#include "platform/sdl/handles.hpp"
#include "platform/sdl/sdl_display.hpp"

union SDL_Event;
struct SDL_WindowEvent;

namespace mornetta {

class OpenGlProbe;
class Renderer;

// The game's window: its picture, and the mouse and keys as a phone's input. Throws when there is no display.
class Window : public SdlDisplay {
 public:
  // The probe is asked when the renderer is chosen, and must outlast the window.
  Window(const std::filesystem::path& assetsFolder, OpenGlProbe& probe);
  ~Window() override;

  // Chooses the renderer and makes it; before the first picture. Left until then, so that the probe has the start-up's
  // time to answer. Throws when nothing can draw in the window.
  void StartDrawing();

  Vec2Int Size() const override;
  Rect SafeArea() const override { return Rect::FromCorners({0, 0}, Size()); }
  void Present(const DrawList& list, const std::vector<Rect>& damage) override;

  // Shows the last picture again where something in it was stretched or left out, and makes what it names ahead. For
  // frames that bring no new one.
  void Sharpen();
  // Nothing moves: what is kept for the next picture goes.
  void Rest();
  // Whether the picture shown is sharp and what it names ahead is ready, so that `Sharpen` has nothing to do.
  bool IsSettled() const { return !_unsettled; }
  // What has happened since the last call.
  std::vector<InputEvent> TakeInput();
  // Returns early when something happens.
  void WaitForInput(std::chrono::milliseconds longest);
  void Minimise();

 private:
  struct Video {
    Video();
    ~Video();
  };

  void SetIcon(const std::filesystem::path& file);
  void Show(const std::vector<Rect>& regions, int height);
  std::optional<InputEvent> Translate(const SDL_Event& event);
  std::optional<InputEvent> Translate(const SDL_WindowEvent& event);
  Vec2 ToScreen(int x, int y) const;

  OpenGlProbe& _probe;
  Video _video;
  SdlPtr<SDL_Window> _window;
  SdlPtr<SDL_Renderer> _sdl;
  std::unique_ptr<Renderer> _renderer;
  std::optional<DrawList> _unsettled;  // the picture on the screen, while it is not settled
  std::optional<Vec2> _finger;         // while the button is down
  bool _hasPresented = false;
  bool _onSurface = false;  // drawn in software into the window's own pixels
  bool _minimised = false;
};

}  // namespace mornetta
