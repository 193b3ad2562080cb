#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "playtest/driver.h"

namespace fuzz {

/// The whole game without a window, on a fresh data folder, made once for the run: the readers reach the packaged
/// configuration and the save store through it as they do in play.
inline playtest::Driver& Game() {
  static auto* driver = [] {
    auto* made = new playtest::Driver();  // never destroyed: the fuzzer ends the process
    made->SkipFirstScene();
    return made;
  }();
  return *driver;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
