#pragma once

#include <cstdint>

// How many times this program has asked for memory with new, so far.
int64_t AllocationCount();
