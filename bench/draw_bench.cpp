// Times the drawing of one frozen frame in a real window: the game plays a level headless on simulated time, then
// stops, and the same scene is painted and presented again and again. The fish and the camera are the same in every
// run, so runs of one build differ only by the machine. See docs/performance.md, "How to measure again".

#include <fmt/core.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/host/pacer.h"
#include "engine/host/painter.h"
#include "engine/render/image.h"
#include "platform/options.h"
#include "playtest/driver.h"
#include "playtest/script.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int level = 60;
  float seconds = 8.f;  // of play, after the banner and the fall
  int warmup = 120;
  int frames = 600;
  float framesPerSecond = 60.f;  // 0: as fast as the device goes
  std::string size = "720x1280";
  std::uint64_t seed = 1;
  std::string shot;
  int scanEvery = 0;  // paint every so many frames of the play, from the launch on
  int scanOver = 40;
  std::string scanLog;
};

/// Into the level as a player who has reached it.
std::string ScriptFor(const Options& options) {
  return fmt::format(
      "set /tutorialStep 99\n"
      "set /curLevel {}\n"
      "set /markCanShowTutFishBook 2\n"
      "set /markCanShowTutInventory 2\n"
      "set /userDailyReward/markCanShowTutDailyReward 2\n"
      "until scene Lobby\n"
      "until tappable DailyRewardDialog/Close\n"
      "tap DailyRewardDialog/Close\n"
      "until gone DailyRewardDialog\n"
      "tap Play\n"
      "until scene Game\n",
      options.level);
}

/// Past the level's offers, where it makes them, then its banner and the fall, then some play with the fish left alone.
void PlayOn(playtest::Driver& driver, const Options& options, double& playFrom) {
  constexpr float kOffersPatience = 5.f;  // seconds
  const double enough = driver.Elapsed() + kOffersPatience;
  while (driver.Elapsed() < enough && !playtest::Driver::FindTapPoint("PreBooster/Play")) driver.Frame();
  if (playtest::Driver::FindTapPoint("PreBooster/Play")) driver.Tap("PreBooster/Play");
  playFrom = driver.Elapsed();
  driver.Wait(6.f + options.seconds);
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);  // all the threads, the graphics driver's included
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

void SaveShot(engine::Painter& painter, engine::Vec2 size, const std::string& path) {
  engine::Image image(static_cast<int>(size.x), static_cast<int>(size.y));
  if (SDL_RenderReadPixels(&painter.Device(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                           image.width * int{sizeof(engine::Pixel)}) != 0) {
    engine::ThrowSdlError("Cannot read the window");
  }
  image.SavePng(path);
}

/// A real window of the screen's size and its painter.
struct BenchWindow {
  engine::SdlVideo video{"Cannot open a window"};
  engine::SdlPtr<SDL_Window> window;
  engine::Painter painter;

  explicit BenchWindow(engine::Vec2 size)
      : window(
            (engine::Painter::AskForSurface(),
             engine::Created(SDL_CreateWindow("Tidegulp drawing bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              static_cast<int>(size.x), static_cast<int>(size.y), SDL_WINDOW_OPENGL),
                             "Cannot open a window"))),
        painter(*window, false) {}
};

/// The frames painted while the game is played, in --scan: the most draw calls of the level's play, and when.
struct Scan {
  engine::Painter* painter = nullptr;
  const playtest::Driver* driver = nullptr;
  int every = 1;
  int over = 40;
  long frame = 0;
  double playFrom = -1;  // the driver's seconds when the level's offers were played
  int most = 0;
  double mostAt = 0;  // seconds after playFrom
  long painted = 0, overCount = 0;
  std::FILE* log = nullptr;

  void Paint() {
    if (!painter || frame++ % every != 0) return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    painter->PaintScene();
    painter->Finish();
    const int draws = painter->DrawCount();
    if (log) fmt::print(log, "{:.3f} {} {}\n", driver->Elapsed(), draws, engine::Scene::Name());
    if (playFrom < 0 || engine::Scene::Name() != "Game") return;
    ++painted;
    overCount += draws > over ? 1 : 0;
    if (draws > most) most = draws, mostAt = driver->Elapsed() - playFrom;
  }
};

int Run(const Options& options) {
  const auto pixels = platform::WindowSize::Parse(options.size);
  if (!pixels) throw std::runtime_error("--size must look like 720x1280");
  const engine::Vec2 size(pixels->width, pixels->height);

  Scan scan{.every = std::max(options.scanEvery, 1), .over = options.scanOver};
  const bool scans = options.scanEvery > 0;
  playtest::Driver driver({.seed = options.seed,
                           .screenSize = size,
                           .draw = scans ? std::function<void()>([&scan] { scan.Paint(); }) : std::function<void()>()});
  scan.driver = &driver;
  // Opened after the play, unless the play is painted.
  std::optional<BenchWindow> bench;
  if (scans) {
    bench.emplace(size);
    scan.painter = &bench->painter;
    if (!options.scanLog.empty()) {
      scan.log = std::fopen(options.scanLog.c_str(), "w");
      if (!scan.log) throw std::runtime_error("Cannot write " + options.scanLog);
    }
  }

  std::istringstream script(ScriptFor(options));
  playtest::RunScript(driver, script);
  PlayOn(driver, options, scan.playFrom);
  if (scans) {
    if (scan.log) std::fclose(scan.log);
    fmt::print(
        "{{\"level\": {}, \"seed\": {}, \"seconds\": {}, \"played_at_s\": {:.3f}, \"painted\": {}, "
        "\"most_draw_calls\": {}, \"most_at_s\": {:.2f}, \"over_{}\": {}}}\n",
        options.level, options.seed, options.seconds, scan.playFrom, scan.painted, scan.most, scan.mostAt,
        options.scanOver, scan.overCount);
    return engine::Log::TakeFaults().empty() ? 0 : 1;
  }
  bench.emplace(size);
  engine::Painter& painter = bench->painter;
  const auto frameLength =
      options.framesPerSecond > 0.f
          ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / options.framesPerSecond))
          : Clock::duration::zero();

  std::vector<double> gaps, work;
  std::vector<int> draws;
  engine::Pacer pacer;
  Clock::time_point last = Clock::now(), start = last;
  double cpuAtStart = 0;
  for (int frame = 0; frame < options.warmup + options.frames; ++frame) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    const Clock::time_point begun = Clock::now();
    painter.PaintScene();
    if (!options.shot.empty() && frame == options.warmup) SaveShot(painter, size, options.shot);
    // As the game's window does: drawn to the end, held until its time, then shown.
    Clock::duration waited{};
    if (frameLength > Clock::duration::zero()) {
      painter.Finish();
      const Clock::time_point drawn = Clock::now();
      pacer.WaitForNextFrame(frameLength);
      waited = Clock::now() - drawn;
    }
    SDL_RenderPresent(&painter.Device());
    const Clock::time_point shown = Clock::now();
    if (frame == options.warmup) {
      start = shown;
      cpuAtStart = CpuSeconds();
    } else if (frame > options.warmup) {
      gaps.push_back(std::chrono::duration<double, std::milli>(shown - last).count());
      work.push_back(std::chrono::duration<double, std::milli>(shown - begun - waited).count());
      draws.push_back(painter.DrawCount());
    }
    last = shown;
  }
  const double wall = std::chrono::duration<double>(last - start).count();
  const auto within = std::ranges::count_if(gaps, [](double gap) { return gap <= 20.0; });
  fmt::print(
      "{{\"level\": {}, \"size\": \"{}\", \"fps\": {:.2f}, \"within_20ms\": {:.4f}, \"gap_p50_ms\": {:.2f}, "
      "\"gap_p99_ms\": {:.2f}, \"draw_p50_ms\": {:.2f}, \"draw_p99_ms\": {:.2f}, \"cpu_percent\": {:.1f}, "
      "\"draw_calls\": {}}}\n",
      options.level, options.size, static_cast<double>(gaps.size()) / wall,
      static_cast<double>(within) / static_cast<double>(gaps.size()), Percentile(gaps, 0.5), Percentile(gaps, 0.99),
      Percentile(work, 0.5), Percentile(work, 0.99), (CpuSeconds() - cpuAtStart) / wall * 100,
      draws.empty() ? 0 : draws.back());
  return engine::Log::TakeFaults().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  CLI::App command("Paints one frozen frame of a level in a window, again and again, and times it.");
  command.add_option("--level", options.level, "The level");
  command.add_option("--seconds", options.seconds, "Seconds of play before the scene is frozen");
  command.add_option("--warmup", options.warmup, "Frames painted before the timing starts")
      ->check(CLI::NonNegativeNumber);
  command.add_option("--frames", options.frames, "Frames timed, at least two: the gaps lie between them")
      ->check(CLI::Range(2, 1 << 20));
  command.add_option("--fps", options.framesPerSecond, "Frames a second to hold to, as the game does; 0 for none");
  command.add_option("--size", options.size, "The window, as WxH");
  command.add_option("--seed", options.seed, "The seed of the level's chance");
  command.add_option("--shot", options.shot, "A PNG file for the first timed frame, as the window drew it");
  command
      .add_option("--scan", options.scanEvery,
                  "Paint every so many frames of the play, from the launch on, in place of the frozen frame")
      ->check(CLI::PositiveNumber);
  command.add_option("--scan-over", options.scanOver, "What --scan counts the level's frames above, in draw calls");
  command.add_option(
      "--scan-log", options.scanLog,
      "A file with a line for each frame that --scan paints: seconds since the launch, draw calls, scene");
  CLI11_PARSE(command, argc, argv);
  return Run(options);
} catch (const std::exception& error) {
  std::cerr << "draw_bench: " << error.what() << '\n';
  return 2;
}
