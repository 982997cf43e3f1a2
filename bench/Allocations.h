#pragma once

// Heap allocations, counted by this program's own malloc, which every library and operator new go through.

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Counts what the constructing thread allocates while it lives; other threads (the server's, the network's) are not
// counted. With `traced`, each allocation's call stack is kept too, for Sites().
class AllocationCount {
public:
    explicit AllocationCount(bool traced = false);
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;
    ~AllocationCount();

    int64_t Made() const;
    // Drops the call stacks kept since construction, for a frame that turned out not to be steady.
    void Forget() const;

private:
    int64_t before;
    size_t keptBefore;
};

// The heap blocks that the constructing thread allocates while this lives and that no thread has freed yet: what a
// stretch of play leaves behind. One at a time.
class KeptBlocks {
public:
    KeptBlocks();
    KeptBlocks(const KeptBlocks&) = delete;
    KeptBlocks& operator=(const KeptBlocks&) = delete;
    ~KeptBlocks();

    int64_t Count() const;
    int64_t Bytes() const;
    int64_t Untracked() const;  // blocks past the room for them, if any

private:
    void Clear() const;
};

// Where the traced allocations came from: the innermost function of the game or of the bench harness on each stack,
// and its callers.
// Libraries are passed over, so an allocation inside the JSON parser counts for the game code that called it.
struct Site {
    std::string function;
    bool harness = false;  // the driver or the benchmark, not the game
    int64_t count = 0;
};

// The traced allocations since the last call, grouped by site, the most frequent first. Clears the record.
std::vector<Site> TakeSites();

}  // namespace bench
