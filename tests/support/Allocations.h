#pragma once

#include <cstdint>

// How many times this program has asked for memory with new so far: on every thread, and on the calling one. Only a
// program that compiles in support/Allocations.cpp, which replaces operator new, counts (see its Test.cmake); in any
// other these do not link.
int64_t AllocationCount();
int64_t ThreadAllocationCount();
