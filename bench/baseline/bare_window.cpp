// The yardstick for the game's own figures: a bare window of the same size, opened as the game opens its own, that
// shows one full-screen texture at 60 frames a second and nothing else. It writes the same frame log as the game.
//
//     bare_window [--size WxH]      runs until it is closed, SIGINT or SIGTERM

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesPerSecond = 60;

int Fail(const char* problem) {
  std::fprintf(stderr, "bare_window: %s (%s)\n", problem, SDL_GetError());
  return 1;
}

/// A soft vertical gradient, so that the texture is not one colour that a driver could shortcut.
std::vector<Uint32> Gradient(int width, int height) {
  std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const auto shade = static_cast<Uint32>(40 + 120 * y / height);
    for (int x = 0; x < width; ++x) {
      pixels[static_cast<std::size_t>(y) * width + x] = 0xff000000u | (shade / 3) << 16 | shade << 8 | (shade + 60);
    }
  }
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 720;
  int height = 1280;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--size") == 0 && std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) {
      std::fprintf(stderr, "bare_window: expected --size WxH\n");
      return 2;
    }
  }

  std::FILE* log = nullptr;
  if (const char* path = std::getenv("TIDEGULP_FRAME_LOG"); path && *path) log = std::fopen(path, "w");

  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("cannot start the video system");
  SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
  if (!window) return Fail("cannot open a window");
  SDL_Renderer* device = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
  if (!device) return Fail("cannot start the graphics device");
  SDL_Texture* picture = SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!picture) return Fail("cannot make the texture");
  const std::vector<Uint32> pixels = Gradient(width, height);
  SDL_UpdateTexture(picture, nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32)));

  Clock::time_point due = Clock::now();
  for (bool running = true; running;) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) running = false;
    }
    SDL_RenderClear(device);
    SDL_RenderCopy(device, picture, nullptr, nullptr);
    SDL_RenderPresent(device);
    if (log) {
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      std::fprintf(log, "%.6f 1 0 Baseline\n", std::chrono::duration<double>(now).count());
      std::fflush(log);
    }
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond, Clock::now());
    std::this_thread::sleep_until(due);
  }

  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(device);
  SDL_DestroyWindow(window);
  SDL_Quit();
  if (log) std::fclose(log);
  return 0;
}
