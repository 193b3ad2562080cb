#pragma once

#include <map>
#include <string>

#include "playtest/driver.h"

namespace playtest {

/// Finds the bot's way through everything that is not swimming. It taps the controls that usually lead on, by name;
/// when there is none, or they lead in circles, it tries the others in turn.
class Screens {
 public:
  explicit Screens(Driver& driver) : driver(driver), lastTap(driver.Elapsed()) {}

  /// Taps one control, or waits for a better one to appear.
  void Act();
  /// The way has been found: what was tried on it counts no longer.
  void Forget();

 private:
  Driver& driver;
  std::map<std::string, int> taps;  // by the control's path
  double lastTap;
};

}  // namespace playtest
