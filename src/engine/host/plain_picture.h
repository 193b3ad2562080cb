#pragma once

#include <SDL.h>

#include <span>

#include "engine/render/draw_list.h"

namespace engine {

/// Draws triangles of a picture on SDL's OpenGL device with a shader of its own, which reads the picture and multiplies
/// it by nothing. SDL's shaders multiply every pixel by the vertices' colour, even a white one, and the software device
/// fills a screen of the plain kind in about two thirds of the time. It works behind SDL's back, so it leaves every
/// part of the device's state that it touches as it found it.
class PlainPicture {
 public:
  explicit PlainPicture(SDL_Renderer& device);
  PlainPicture(const PlainPicture&) = delete;
  PlainPicture& operator=(const PlainPicture&) = delete;

  /// Over the window's area `viewport` (pixels from its top left), whose top left corner the vertices' positions are
  /// from; `blend` is SDL_BLENDMODE_NONE or SDL_BLENDMODE_MOD. False, having drawn nothing, where the device is not
  /// OpenGL, the shader could not be made or the device draws into a texture: SDL then draws it itself.
  bool Draw(SDL_Texture& picture, SDL_BlendMode blend, const SDL_Rect& viewport,
            std::span<const DrawList::ScreenVertex> vertices, std::span<const int> indices);

 private:
  void MakeProgram();

  SDL_Renderer& device;
  bool canDraw;
  unsigned program = 0;
  int sizeUniform = -1;
};

}  // namespace engine
