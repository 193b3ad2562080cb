#pragma once

#include <iosfwd>

#include "playtest/driver.h"

namespace playtest {

/// Runs the lines that docs/playtest.md describes. A failed one throws Failure with its number and text.
void RunScript(Driver& driver, std::istream& script);

}  // namespace playtest
