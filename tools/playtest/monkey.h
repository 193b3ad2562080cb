#pragma once

#include "playtest/driver.h"

namespace playtest {

/// Taps, drags, types and changes focus at random for that many seconds. Fails on a fault or a negative balance.
void RunMonkey(Driver& driver, float seconds);

}  // namespace playtest
