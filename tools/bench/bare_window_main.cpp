// The least that any SDL game costs: a window like the game's, with one texture in it. scripts/measure compares them.

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <SDL.h>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr Uint32 kTeal = 0xFF135762;

int Fail() {
  std::fprintf(stderr, "mornetta-bare-window: %s\n", SDL_GetError());
  return EXIT_FAILURE;
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail();
  auto* const window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  auto* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  auto* const texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  // SDL refuses a null window or renderer, so a failure in either step above also ends as a null
  // texture here.
  if (!texture) return Fail();
  // The pixels live only until this statement ends, which is enough as SDL copies them. The pitch
  // is in bytes: 540 pixels of 4 bytes make 2160.
  SDL_UpdateTexture(texture, nullptr, std::vector(size_t{kWidth} * kHeight, kTeal).data(), kWidth * sizeof kTeal);
  SDL_ShowWindow(window);

  // The wait blocks, so nothing is drawn between exposures.
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    if (event.type != SDL_WINDOWEVENT || event.window.event != SDL_WINDOWEVENT_EXPOSED) continue;
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  // This frees the renderer's texture as well.
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
