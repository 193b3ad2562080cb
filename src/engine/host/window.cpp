#include "engine/host/window.h"

#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string_view>
#include <thread>

#include "engine/app.h"
#include "engine/assets/assets.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/host/input_feed.h"
#include "engine/host/pacer.h"
#include "engine/host/painter.h"
#include "engine/host/screen_fit.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace engine {
namespace {

constexpr const char* kNoDisplay = "There is no display to open a window on; start the game from a desktop session";
constexpr float kOpeningAspect = 9.f / 16.f;
constexpr float kOpeningHeightShare = 0.9f;  // of the display
constexpr SDL_Point kSmallestWindow{216, 384};
constexpr std::chrono::milliseconds kBackgroundNap{100};

Pacer::Clock::duration FrameStep() {
  const int rate = Time::TargetFrameRate();
  return rate > 0 ? Pacer::Clock::duration(std::chrono::seconds(1)) / rate : Pacer::Clock::duration::zero();
}

void SetHints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

/// Without a display SDL quietly settles for a driver that shows nothing, which only one who asks for it wants.
void RequireDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const bool isBlind = driver == "offscreen" || driver == "dummy";
  if (isBlind && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) throw std::runtime_error(kNoDisplay);
}

Vec2 OpeningSize() {
  SDL_Rect display{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &display);
  const float height = std::min(static_cast<float>(display.h), static_cast<float>(display.w) / kOpeningAspect);
  return Vec2(kOpeningAspect, 1.f) * height * kOpeningHeightShare;
}

/// What the opening thread makes: the window, hidden, and its graphics device, whose drawing context that thread has
/// let go of for the main thread to take.
struct Opened {
  SdlPtr<SDL_Window> window;
  SdlPtr<SDL_Renderer> device;  // closed before the window
  SDL_GLContext context = nullptr;
};

/// How the window is to be made, worked out on the main thread once the video system runs.
struct WindowPlan {
  std::string title;
  glm::ivec2 windowed;  // its size when not on the full screen
  glm::ivec2 size;
  Uint32 flags = 0;
};

WindowPlan PlanWindow(const WindowOptions& options) {
  RequireDisplay();
  WindowPlan plan{.title = options.title, .windowed = glm::round(options.size.value_or(OpeningSize()))};
  plan.size = plan.windowed;
  plan.flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (options.fullscreen) {
    plan.flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A desktop without a window manager does not stretch the window, yet SDL then reports the display's size:
    // open it that large, so that what is drawn and what is shown agree.
    if (SDL_Rect display; SDL_GetDisplayBounds(0, &display) == 0) plan.size = {display.w, display.h};
  }
  return plan;
}

Opened Open(const WindowPlan& plan) {
  // What SDL keeps for this thread, its current context above all, which it frees only for threads of its own.
  struct ThreadEnd {
    ~ThreadEnd() { SDL_TLSCleanup(); }
  } threadEnd;
  const auto create = [&plan](Uint32 moreFlags) {
    return SDL_CreateWindow(plan.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, plan.size.x,
                            plan.size.y, plan.flags | moreFlags);
  };
  // Asking for OpenGL now saves SDL from closing the window and opening another.
  Painter::AskForSurface();
  SDL_Window* made = create(SDL_WINDOW_OPENGL);
  Opened opened{.window = Created(made ? made : create(0), "Cannot open a window")};
  opened.device = Painter::OpenDevice(*opened.window, true);
  opened.context = SDL_GL_GetCurrentContext();
  if (opened.context) SDL_GL_MakeCurrent(opened.window.get(), nullptr);
  return opened;
}

/// With TIDEGULP_FRAME_LOG naming a file, every frame shown is a line there: the wall clock in seconds when it was
/// presented, the device calls that drew it, the clicks that buttons have answered so far and the scene's name.
/// Performance runs read it while the game goes on.
class FrameLog {
 public:
  FrameLog() {
    if (const char* path = std::getenv("TIDEGULP_FRAME_LOG"); path && *path) file.reset(std::fopen(path, "w"));
  }

  void Write(int drawCount) {
    if (!file) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(file.get(), "%.6f %d %d %s\n", std::chrono::duration<double>(now).count(), drawCount,
                 ui::Button::ClicksAnswered(), Scene::Name().c_str());
    std::fflush(file.get());
  }

 private:
  struct Closer {
    void operator()(std::FILE* open) const { std::fclose(open); }
  };
  std::unique_ptr<std::FILE, Closer> file;
};

}  // namespace

/// The window's SDL side, once it is open. It shows the window.
class Window::Shell {
 public:
  Shell(Opened opened, const WindowPlan& plan, const std::string& iconAsset)
      : window(std::move(opened.window)),
        windowedSize(plan.windowed),
        openedFullscreen((plan.flags & SDL_WINDOW_FULLSCREEN) != 0),
        painter(std::move(opened.device), true) {
    // The context was made current on the opening thread; SDL's device takes it for this one.
    if (opened.context) SDL_GL_MakeCurrent(window.get(), opened.context);
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    if (float dpi = 0.f; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dpi, nullptr, nullptr) == 0) {
      Screen::SetDpi(dpi);
    }
    if (!iconAsset.empty()) {
      const SdlPtr<SDL_Surface> icon(IMG_Load(Assets::PathOf(iconAsset).c_str()));
      if (icon) SDL_SetWindowIcon(window.get(), icon.get());
    }
    SDL_ShowWindow(window.get());
  }

  Vec2 Pixels() const {
    glm::ivec2 size;
    SDL_GetWindowSizeInPixels(window.get(), &size.x, &size.y);
    return size;
  }

  void HandleEvents(App& app) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) App::RequestQuit();
      if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(app, event.window);
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) SwitchFullscreen();
      if (App::HasFocus()) FeedInput(event, Points(), Pixels());
    }
    Screen::SetSize(FitScreen(Pixels()).Size());
  }

  /// `waitForItsTime`, if any, is called once the frame is drawn and before it is shown.
  void Show(const std::function<void()>& waitForItsTime = {}) {
    const glm::ivec2 corner = FitScreen(Pixels()).min;
    painter.PaintScene({corner.x, corner.y});
    if (waitForItsTime) {
      // Drawn to the end first: showing it then takes the same short time in every frame.
      painter.Finish();
      waitForItsTime();
    }
    SDL_RenderPresent(&painter.Device());
    frameLog.Write(painter.DrawCount());
    isDamaged = false;
  }

  void ShowIfDamaged() {
    if (isDamaged) Show();
  }

 private:
  Vec2 Points() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
  }

  void HandleWindowEvent(App& app, const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_EXPOSED) isDamaged = true;
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) app.SetFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      Input::ReleaseAll();
      app.SetFocus(false);
    }
  }

  void SwitchFullscreen() {
    const bool isFullscreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!isFullscreen) {
      // A desktop without a window manager does not stretch the window, yet SDL then reports the display's size:
      // the window is made that large first, as when it opens on the full screen, and is put back afterwards.
      isStretchedByHand = !HasFrame();
      SDL_Rect display;
      if (isStretchedByHand && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window.get()), &display) == 0) {
        SDL_GetWindowSize(window.get(), &windowedSize.x, &windowedSize.y);
        SDL_GetWindowPosition(window.get(), &windowedCorner.x, &windowedCorner.y);
        SDL_SetWindowPosition(window.get(), display.x, display.y);
        SDL_SetWindowSize(window.get(), display.w, display.h);
      }
      SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
      return;
    }
    SDL_SetWindowFullscreen(window.get(), 0);
    // A window that opened on the full screen comes back at its ordinary size.
    if (std::exchange(openedFullscreen, false)) {
      SDL_SetWindowSize(window.get(), windowedSize.x, windowedSize.y);
      SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else if (isStretchedByHand) {
      SDL_SetWindowSize(window.get(), windowedSize.x, windowedSize.y);
      SDL_SetWindowPosition(window.get(), windowedCorner.x, windowedCorner.y);
    }
  }

  /// Whether a window manager has framed the window.
  bool HasFrame() const {
    int top = 0, left = 0, bottom = 0, right = 0;
    return SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right) == 0 &&
           (top != 0 || left != 0 || bottom != 0 || right != 0);
  }

  SdlPtr<SDL_Window> window;
  glm::ivec2 windowedSize;
  glm::ivec2 windowedCorner{};  // where it stood before it was stretched over the display by hand
  bool openedFullscreen;
  bool isStretchedByHand = false;
  Painter painter;
  FrameLog frameLog;
  bool isDamaged = false;
};

/// The window while it is being made.
struct Window::Opening {
  WindowPlan plan;
  std::string iconAsset;
  std::future<Opened> opened;
};

Window::Window(const WindowOptions& options) {
  SetHints();
  video = std::make_unique<SdlVideo>(kNoDisplay);
  opening = std::make_unique<Opening>(Opening{.plan = PlanWindow(options), .iconAsset = options.iconAsset});
  opening->opened = std::async(std::launch::async, [&plan = opening->plan] { return Open(plan); });
}

Window::~Window() {
  shell.reset();
  opening.reset();  // waits for the thread, and closes what it made
}

Vec2 Window::ScreenSize() const {
  // SDL gives the window the size it was asked for, unless the desktop will not have it; a first frame laid out for
  // another size is laid out again before it is drawn.
  return FitScreen(shell ? shell->Pixels() : Vec2(opening->plan.size)).Size();
}

Window::Shell& Window::Ready() {
  if (!shell) {
    // A frame that is ready to be drawn before the window is: its pictures are read meanwhile.
    if (opening->opened.wait_for(std::chrono::seconds(0)) != std::future_status::ready && !Scene::Name().empty()) {
      Renderer ahead;
      TextureCache::ReadAhead(ahead.Gather());
    }
    shell = std::make_unique<Shell>(opening->opened.get(), opening->plan, opening->iconAsset);
    opening.reset();
  }
  return *shell;
}

void Window::Run(App& app, const std::function<void(float)>& tick) {
  // The window shows with the first frame, and until the first scene stands there is only the background to show:
  // the first scene's frame comes sooner without presenting it.
  Pacer pacer;
  bool hasWaited = false;  // for the frame's time, before showing it
  const std::function<void()> show = [this, &pacer, &hasWaited] {
    if (Scene::Name().empty()) return;
    const bool isNew = !shell;
    Shell& shown = Ready();
    // A frame laid out for a size that the window did not get is left out; the next one is laid out for its own.
    if (!isNew || FitScreen(shown.Pixels()).Size() == Screen::Size()) {
      shown.Show([&pacer] { pacer.WaitForNextFrame(FrameStep()); });
      hasWaited = true;
    }
  };
  // No events come before the window is there.
  const auto handleEvents = [this, &app] {
    if (shell) shell->HandleEvents(app);
  };
  for (handleEvents(); !App::IsQuitRequested(); handleEvents()) {
    const float seconds = App::HasFocus() ? pacer.BeginFrame() : 0.f;
    if (tick) tick(seconds);
    if (App::HasFocus()) {
      hasWaited = false;
      app.Frame(seconds, show);
      Ready();
      if (!hasWaited) pacer.WaitForNextFrame(FrameStep());
    } else {
      App::LayOut();
      Ready().ShowIfDamaged();
      std::this_thread::sleep_for(kBackgroundNap);
      pacer = {};
    }
  }
  app.SetFocus(false);
}

}  // namespace engine
