#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

// Private to this folder: the rest of the program never sees SDL's video types.

namespace engine {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void ThrowSdlError(const std::string& problem) {
  throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

/// Takes over what an SDL call has made, or throws when it has failed.
template <class T>
SdlPtr<T> Created(T* made, const char* problem) {
  if (!made) ThrowSdlError(problem);
  return SdlPtr<T>(made);
}

/// Keeps SDL's video system running while it lives.
class SdlVideo {
 public:
  explicit SdlVideo(const char* problem) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError(problem);
  }
  ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

}  // namespace engine
