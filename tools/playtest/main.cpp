/*
 * Runs one script through a driver and turns the outcome into an exit status. A script that fails,
 * or a fault left in the log, gives 1; an exception from outside the script, such as for an
 * unreadable file, gives 2.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/allocator.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "playtest/script.h"

namespace {

bool Run(const playtest::DriverOptions& options, std::istream& script) {
  // Made outside the try block, so that the game is still there when the handler prints its scene
  // and tree.
  playtest::Driver driver(options);
  try {
    playtest::RunScript(driver, script);
    return true;
  } catch (const playtest::Failure& failure) {
    fmt::print("On screen, in scene {}:\n{}FAILED at {}\n", engine::Scene::Name(), playtest::Driver::Tree(),
               failure.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) try {
  game::SetUpAllocator();
  playtest::DriverOptions options;
  std::string scriptPath, size = "540x960";
  CLI::App command("Plays a script through the real game, without a window. See docs/playtest.md.");
  command.add_option("--data-dir", options.dataDir, "The data folder; by default a fresh temporary one");
  command.add_option("--settings", options.settingsFile, "A file laid over the packaged settings");
  command.add_option("--seed", options.seed, "The seed of the run's chance");
  command.add_option("--size", size, "The screen, as WxH");
  command.add_option("--fps", options.framesPerSecond, "Simulated frames a second")->check(CLI::Range(10.f, 1000.f));
  command.add_option("script", scriptPath, "The script, or - for standard input")->required();
  // Returns from main by itself on a bad option or a call for help.
  CLI11_PARSE(command, argc, argv);

  const auto pixels = platform::WindowSize::Parse(size);
  if (!pixels) throw std::runtime_error("--size must look like 540x960");
  options.screenSize = {pixels->width, pixels->height};

  std::ifstream file(scriptPath);
  if (scriptPath != "-" && !file) throw std::runtime_error("cannot read " + scriptPath);
  const bool passed = Run(options, scriptPath == "-" ? std::cin : file);
  // The driver is gone by now, so this also catches faults logged while the game closed, after the
  // last frame's check.
  return passed && engine::Log::TakeFaults().empty() ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "playtest: " << error.what() << '\n';
  return 2;
}
