#pragma once

#include <cstddef>

/// How often this thread has taken memory from the heap so far.
std::size_t AllocationCount();
