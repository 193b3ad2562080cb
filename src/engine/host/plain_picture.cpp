/*
 * Draws a picture with a shader of its own on SDL's OpenGL device, leaving out the vertices'
 * colours. Draw first lets SDL flush its queue and bind the picture, makes the program on the
 * first such call, then saves the OpenGL state it is about to change, draws, and puts that state
 * back. SDL goes on using the same context, so that order matters. When Draw returns false it has
 * drawn nothing, and the caller must paint the picture another way. A failed attempt to make the
 * program is remembered, and later calls return at once.
 */
#include "engine/host/plain_picture.h"

#include <SDL_opengl.h>

#include <array>

#include "engine/core/log.h"
#include "engine/host/open_gl.h"

namespace engine {
namespace {

// From pixels of the viewport, whose y is down, to OpenGL's clip space, whose y is up.
constexpr const char* kVertexShader = R"(#version 110
uniform vec2 size;
varying vec2 uv;
void main() {
  gl_Position = vec4(gl_Vertex.x / size.x * 2.0 - 1.0, 1.0 - gl_Vertex.y / size.y * 2.0, 0.0, 1.0);
  uv = gl_MultiTexCoord0.xy;
}
)";
// The texel goes out as it is, with no multiply by a vertex colour; that is why a caller with
// tinted vertices can't use this path.
constexpr const char* kFragmentShader = R"(#version 110
uniform sampler2D picture;
varying vec2 uv;
void main() {
  gl_FragColor = texture2D(picture, uv);
}
)";

/// The functions that it calls, all of which the device must have.
struct Gl {
  // Must stay the first member: members are initialised in the order they are declared, and each
  // Load below reads and writes this flag. Declared last, it would be set back to true after the
  // loads.
  bool isComplete = true;

  PFNGLCREATESHADERPROC createShader = Load<PFNGLCREATESHADERPROC>("glCreateShader");
  PFNGLSHADERSOURCEPROC shaderSource = Load<PFNGLSHADERSOURCEPROC>("glShaderSource");
  PFNGLCOMPILESHADERPROC compileShader = Load<PFNGLCOMPILESHADERPROC>("glCompileShader");
  PFNGLGETSHADERIVPROC getShader = Load<PFNGLGETSHADERIVPROC>("glGetShaderiv");
  PFNGLDELETESHADERPROC deleteShader = Load<PFNGLDELETESHADERPROC>("glDeleteShader");
  PFNGLCREATEPROGRAMPROC createProgram = Load<PFNGLCREATEPROGRAMPROC>("glCreateProgram");
  PFNGLATTACHSHADERPROC attachShader = Load<PFNGLATTACHSHADERPROC>("glAttachShader");
  PFNGLLINKPROGRAMPROC linkProgram = Load<PFNGLLINKPROGRAMPROC>("glLinkProgram");
  PFNGLGETPROGRAMIVPROC getProgram = Load<PFNGLGETPROGRAMIVPROC>("glGetProgramiv");
  PFNGLUSEPROGRAMPROC useProgram = Load<PFNGLUSEPROGRAMPROC>("glUseProgram");
  PFNGLGETUNIFORMLOCATIONPROC uniformLocation = Load<PFNGLGETUNIFORMLOCATIONPROC>("glGetUniformLocation");
  PFNGLUNIFORM1IPROC uniform1i = Load<PFNGLUNIFORM1IPROC>("glUniform1i");
  PFNGLUNIFORM2FPROC uniform2f = Load<PFNGLUNIFORM2FPROC>("glUniform2f");
  decltype(&glGetIntegerv) getInteger = Load<decltype(&glGetIntegerv)>("glGetIntegerv");
  decltype(&glIsEnabled) isEnabled = Load<decltype(&glIsEnabled)>("glIsEnabled");
  decltype(&glEnable) enable = Load<decltype(&glEnable)>("glEnable");
  decltype(&glDisable) disable = Load<decltype(&glDisable)>("glDisable");
  PFNGLBLENDFUNCSEPARATEPROC blendFunc = Load<PFNGLBLENDFUNCSEPARATEPROC>("glBlendFuncSeparate");
  PFNGLBLENDEQUATIONSEPARATEPROC blendEquation = Load<PFNGLBLENDEQUATIONSEPARATEPROC>("glBlendEquationSeparate");
  decltype(&glViewport) viewport = Load<decltype(&glViewport)>("glViewport");
  decltype(&glEnableClientState) enableArray = Load<decltype(&glEnableClientState)>("glEnableClientState");
  decltype(&glDisableClientState) disableArray = Load<decltype(&glDisableClientState)>("glDisableClientState");
  decltype(&glVertexPointer) vertexPointer = Load<decltype(&glVertexPointer)>("glVertexPointer");
  decltype(&glTexCoordPointer) uvPointer = Load<decltype(&glTexCoordPointer)>("glTexCoordPointer");
  decltype(&glDrawElements) drawElements = Load<decltype(&glDrawElements)>("glDrawElements");

  // One missing function clears the flag for good, since later successes are only and-ed with it.
  template <class Function>
  Function Load(const char* name) {
    const auto function = GlFunction<Function>(name);
    isComplete = isComplete && function != nullptr;
    return function;
  }
};

// Loaded once, on the first call, and shared by all PlainPicture objects. That first call comes
// from MakeProgram, when a context is current.
const Gl& Functions() {
  static const Gl gl;
  return gl;
}

// Returns 0 when the source does not compile, a name OpenGL never gives to a shader, so callers
// can test for it. The caller owns the shader otherwise.
unsigned Compiled(const Gl& gl, GLenum kind, const char* source) {
  const GLuint shader = gl.createShader(kind);
  gl.shaderSource(shader, 1, &source, nullptr);
  gl.compileShader(shader);
  GLint compiled = GL_FALSE;
  gl.getShader(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  gl.deleteShader(shader);
  return 0;
}

}  // namespace

PlainPicture::PlainPicture(SDL_Renderer& device) : device(device), canDraw(IsOpenGl(device)) {}

/// Called with the device's context current, as it is once SDL has bound a texture.
void PlainPicture::MakeProgram() {
  // Cleared first, so that each early return below leaves it false and Draw does not try again;
  // only the last line sets it back.
  canDraw = false;
  const Gl& gl = Functions();
  if (!gl.isComplete) return;
  const GLuint vertex = Compiled(gl, GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = Compiled(gl, GL_FRAGMENT_SHADER, kFragmentShader);
  if (vertex != 0 && fragment != 0) {
    const GLuint linked = gl.createProgram();
    gl.attachShader(linked, vertex);
    gl.attachShader(linked, fragment);
    gl.linkProgram(linked);
    GLint isLinked = GL_FALSE;
    gl.getProgram(linked, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_TRUE) program = linked;
  }
  // The linked program keeps working without them: OpenGL only marks an attached shader for
  // deletion and frees it along with the program.
  if (vertex != 0) gl.deleteShader(vertex);
  if (fragment != 0) gl.deleteShader(fragment);
  if (program == 0) {
    Log::Warning("The plain picture shader could not be made; SDL draws those pictures itself");
    return;
  }
  // Uniforms are set on the program in use, so ours is put in use for a moment and SDL's is then
  // put back. The sampler's 0 is texture unit 0, and it stays set in the program, unlike the size,
  // which Draw sets each time.
  GLint previous = 0;
  gl.getInteger(GL_CURRENT_PROGRAM, &previous);
  gl.useProgram(program);
  gl.uniform1i(gl.uniformLocation(program, "picture"), 0);
  sizeUniform = gl.uniformLocation(program, "size");
  gl.useProgram(static_cast<GLuint>(previous));
  canDraw = true;
}

bool PlainPicture::Draw(SDL_Texture& picture, SDL_BlendMode blend, const SDL_Rect& viewport,
                        std::span<const DrawList::ScreenVertex> vertices, std::span<const int> indices) {
  // A target texture is drawn upside down in OpenGL's terms; only the window is drawn here.
  if (!canDraw || vertices.empty() || SDL_GetRenderTarget(&device) != nullptr) return false;
  // What SDL has queued goes first; binding the picture through SDL tells it which of its textures is bound.
  if (SDL_RenderFlush(&device) != 0 || SDL_GL_BindTexture(&picture, nullptr, nullptr) != 0) return false;
  if (program == 0) MakeProgram();
  // The picture is already bound here, so it has to be unbound before the caller falls back to
  // SDL.
  if (!canDraw) {
    SDL_GL_UnbindTexture(&picture);
    return false;
  }
  const Gl& gl = Functions();
  int outputHeight = 0;
  SDL_GetRendererOutputSize(&device, nullptr, &outputHeight);

  // SDL remembers the state it last set and skips calls it thinks needless, so whatever is changed
  // below has to be read now and restored, or SDL's next drawing could come out wrong.
  GLint previousProgram = 0;
  std::array<GLint, 4> previousViewport{};
  std::array<GLint, 6> previousBlend{};
  gl.getInteger(GL_CURRENT_PROGRAM, &previousProgram);
  gl.getInteger(GL_VIEWPORT, previousViewport.data());
  // The order matters: the restoring code below takes 0 to 3 as the blend factors and 4 and 5 as
  // the equations.
  for (int i = 0; const GLenum each : {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA,
                                       GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA}) {
    gl.getInteger(each, &previousBlend[i++]);
  }
  const GLboolean wasBlending = gl.isEnabled(GL_BLEND);
  const GLboolean wasClipping = gl.isEnabled(GL_SCISSOR_TEST);
  const GLboolean hadColours = gl.isEnabled(GL_COLOR_ARRAY);
  const GLboolean hadUvs = gl.isEnabled(GL_TEXTURE_COORD_ARRAY);
  const GLboolean hadPositions = gl.isEnabled(GL_VERTEX_ARRAY);

  gl.useProgram(program);
  gl.uniform2f(sizeUniform, static_cast<float>(viewport.w), static_cast<float>(viewport.h));
  // OpenGL counts the viewport from the bottom of the window and SDL from the top. With an output
  // 1920 high, a viewport at y 100 and 1700 high starts at 1920 - 100 - 1700 = 120.
  gl.viewport(viewport.x, outputHeight - viewport.y - viewport.h, viewport.w, viewport.h);
  // A clip left over from SDL's earlier drawing would otherwise cut the picture.
  gl.disable(GL_SCISSOR_TEST);
  if (blend == SDL_BLENDMODE_MOD) {
    gl.enable(GL_BLEND);
    // The result is the colour on screen times the picture's: 0.8 under 0.5 becomes 0.4. The alpha
    // on screen is kept. Any other blend mode takes the branch below and overwrites what is there.
    gl.blendFunc(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    gl.blendEquation(GL_FUNC_ADD, GL_FUNC_ADD);
  } else {
    gl.disable(GL_BLEND);
  }
  gl.enableArray(GL_VERTEX_ARRAY);
  gl.enableArray(GL_TEXTURE_COORD_ARRAY);
  gl.disableArray(GL_COLOR_ARRAY);
  constexpr GLsizei kStride = sizeof(DrawList::ScreenVertex);
  // Positions and uvs are read straight from the caller's vertices, a whole ScreenVertex apart.
  // OpenGL reads them during glDrawElements, so the spans need to live only until this call
  // returns.
  gl.vertexPointer(2, GL_FLOAT, kStride, &vertices.front().position.x);
  gl.uvPointer(2, GL_FLOAT, kStride, &vertices.front().uv.x);
  // The indices are signed ints read as unsigned ones of the same size, so they must not be
  // negative.
  gl.drawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());

  // Only the switches that were on before are turned on again; the rest are turned off, whatever
  // the drawing did to them.
  const auto restore = [&gl](GLenum what, GLboolean was) { was ? gl.enable(what) : gl.disable(what); };
  const auto restoreArray = [&gl](GLenum what, GLboolean was) { was ? gl.enableArray(what) : gl.disableArray(what); };
  restoreArray(GL_VERTEX_ARRAY, hadPositions);
  restoreArray(GL_TEXTURE_COORD_ARRAY, hadUvs);
  restoreArray(GL_COLOR_ARRAY, hadColours);
  gl.blendEquation(static_cast<GLenum>(previousBlend[4]), static_cast<GLenum>(previousBlend[5]));
  gl.blendFunc(static_cast<GLenum>(previousBlend[0]), static_cast<GLenum>(previousBlend[1]),
               static_cast<GLenum>(previousBlend[2]), static_cast<GLenum>(previousBlend[3]));
  restore(GL_BLEND, wasBlending);
  restore(GL_SCISSOR_TEST, wasClipping);
  gl.viewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
  gl.useProgram(static_cast<GLuint>(previousProgram));
  // Undoes SDL_GL_BindTexture from the start of the call, and comes last, once SDL's own program
  // is back in use.
  SDL_GL_UnbindTexture(&picture);
  return true;
}

}  // namespace engine
