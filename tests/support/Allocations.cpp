#include "support/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Every new of this program without an alignment of its own passes here. Each form is replaced, so that what one of
// them gave is always given back to the same allocator.
namespace {

std::atomic<int64_t> allocations{0};
thread_local int64_t threadAllocations = 0;

void* Allocate(std::size_t size) noexcept {
    ++allocations;
    ++threadAllocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* block = Allocate(size)) return block;
    throw std::bad_alloc();
}

}  // namespace

int64_t AllocationCount() { return allocations.load(); }
int64_t ThreadAllocationCount() { return threadAllocations; }

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t& /*unused*/) noexcept { return Allocate(size); }

void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t /*size*/) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t& /*unused*/) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t& /*unused*/) noexcept { std::free(block); }
