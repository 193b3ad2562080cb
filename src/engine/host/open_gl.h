#pragma once

#include <SDL.h>

#include <string_view>

namespace engine {

/// An OpenGL function of the driver under SDL's device; null when it has none.
template <class Function>
Function GlFunction(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

inline bool IsOpenGl(SDL_Renderer& device) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&device, &info) == 0 && std::string_view(info.name) == "opengl";
}

}  // namespace engine
