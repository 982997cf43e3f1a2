#include "Allocations.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>

// The C library's own allocator, which the functions below hand every request to.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* old, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* memory);
}

namespace bench {
namespace {

constexpr int kDepth = 40;
constexpr size_t kKeptStacks = 1 << 14;

struct Stack {
    std::array<void*, kDepth> frames;
    int depth = 0;
};

// Counting nests; tracing is for one thread at a time.
thread_local int64_t t_made = 0;
thread_local int t_counting = 0;
thread_local bool t_traced = false;
thread_local bool t_inside = false;  // taking a call stack may allocate, and that is not counted

std::array<Stack, kKeptStacks> g_stacks;
size_t g_kept = 0;
int64_t g_untraced = 0;  // past the room for stacks

[[gnu::always_inline]] inline void Note() {
    if (t_counting == 0 || t_inside) return;
    ++t_made;
    if (!t_traced) return;
    t_inside = true;
    if (g_kept < kKeptStacks) {
        Stack& stack = g_stacks[g_kept++];
        stack.depth = backtrace(stack.frames.data(), kDepth);
    } else {
        ++g_untraced;
    }
    t_inside = false;
}

// The kept blocks, in a table of linear probing: the hook may not allocate. Blocks are freed on every thread, so the
// table has a lock, and frees look it up only while something is being kept.
constexpr int kBlockBits = 18;
constexpr size_t kBlockRoom = size_t{1} << kBlockBits;
constexpr size_t kMostBlocks = kBlockRoom / 4 * 3;

struct Block {
    void* address = nullptr;
    size_t size = 0;
};

std::array<Block, kBlockRoom> g_blocks;
std::atomic<bool> g_keeping{false};
std::atomic_flag g_blocksLock = ATOMIC_FLAG_INIT;
int64_t g_keptBlocks = 0;
int64_t g_keptBytes = 0;
int64_t g_unkept = 0;
thread_local bool t_keeping = false;

class BlocksLock {
public:
    BlocksLock() {
        while (g_blocksLock.test_and_set(std::memory_order_acquire)) {
        }
    }
    BlocksLock(const BlocksLock&) = delete;
    BlocksLock& operator=(const BlocksLock&) = delete;
    ~BlocksLock() { g_blocksLock.clear(std::memory_order_release); }
};

size_t Home(const void* address) {
    constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;  // the golden ratio, for Fibonacci hashing
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(address) * kSpread) >> (64 - kBlockBits));
}

size_t After(size_t place) { return (place + 1) % kBlockRoom; }

void Keep(void* address, size_t size) {
    if (!t_keeping || t_inside || address == nullptr) return;
    const BlocksLock lock;
    if (g_keptBlocks >= static_cast<int64_t>(kMostBlocks)) {
        ++g_unkept;
        return;
    }
    size_t place = Home(address);
    while (g_blocks[place].address != nullptr) place = After(place);
    g_blocks[place] = {address, size};
    ++g_keptBlocks;
    g_keptBytes += static_cast<int64_t>(size);
}

// Closes the gap behind, so that every block stays reachable from its home.
void Drop(void* address) {
    if (address == nullptr || !g_keeping.load(std::memory_order_relaxed)) return;
    const BlocksLock lock;
    size_t gap = Home(address);
    while (g_blocks[gap].address != address) {
        if (g_blocks[gap].address == nullptr) return;
        gap = After(gap);
    }
    --g_keptBlocks;
    g_keptBytes -= static_cast<int64_t>(g_blocks[gap].size);
    for (size_t next = After(gap); g_blocks[next].address != nullptr; next = After(next)) {
        const size_t home = Home(g_blocks[next].address);
        const bool staysPut = gap < next ? gap < home && home <= next : gap < home || home <= next;
        if (staysPut) continue;
        g_blocks[gap] = g_blocks[next];
        gap = next;
    }
    g_blocks[gap] = {};
}

std::string Demangled(const char* name) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                            &std::free);
    return status == 0 ? plain.get() : name;
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// The standard library's templates are compiled into whoever uses them, so they say nothing of who asked.
bool IsLibraryCode(std::string_view function) {
    return StartsWith(function, "std::") || StartsWith(function, "__gnu_cxx::") ||
           StartsWith(function, "operator new") || StartsWith(function, "void std::") || StartsWith(function, "Json::");
}

bool IsHarness(std::string_view function) {
    return StartsWith(function, "drive::") || StartsWith(function, "benchmark::") || StartsWith(function, "bench::");
}

struct Frame {
    std::string function;
    bool ours = false;  // in the game's library or in this program
};

Frame Resolve(void* address) {
    static const void* const program = [] {
        Dl_info self{};
        dladdr(reinterpret_cast<void*>(&TakeSites), &self);
        return self.dli_fbase;
    }();
    Dl_info info{};
    // A return address points just past its call.
    if (dladdr(static_cast<char*>(address) - 1, &info) == 0) return {};
    const std::string_view object = info.dli_fname != nullptr ? info.dli_fname : "";
    const bool ours = info.dli_fbase == program || object.ends_with("libemberkeep-core.so");
    const std::string function = info.dli_sname != nullptr ? Demangled(info.dli_sname) : "";
    if (!function.empty()) return {function, ours};
    const auto offset = static_cast<char*>(address) - static_cast<char*>(info.dli_fbase);
    return {std::string(object.substr(object.rfind('/') + 1)) + "+" + std::to_string(offset), ours};
}

// Who asked and, to tell one site from another, who called it: the first frames past the allocator that belong to the
// game or to the harness.
constexpr int kCallers = 3;

std::string FunctionName(std::string_view function) { return std::string(function.substr(0, function.find('('))); }

Site SiteOf(const Stack& stack) {
    Site site;
    int found = 0;
    for (int i = 1; i < stack.depth && found < kCallers; ++i) {
        const Frame frame = Resolve(stack.frames[i]);
        if (!frame.ours || IsLibraryCode(frame.function)) continue;
        if (found++ == 0) {
            site.function = FunctionName(frame.function);
            site.harness = IsHarness(frame.function);
        } else {
            site.function += " < " + FunctionName(frame.function);
        }
    }
    if (found == 0) site.function = "(outside the game)";
    return site;
}

}  // namespace

AllocationCount::AllocationCount(bool traced) : before(t_made), keptBefore(g_kept) {
    if (traced && !t_traced) {
        std::array<void*, 1> warmUp{};
        backtrace(warmUp.data(), warmUp.size());  // loads the unwinder before anything is counted
        t_traced = true;
    }
    ++t_counting;
}

AllocationCount::~AllocationCount() {
    if (--t_counting == 0) t_traced = false;
}

int64_t AllocationCount::Made() const { return t_made - before; }

void AllocationCount::Forget() const { g_kept = std::min(g_kept, keptBefore); }

KeptBlocks::KeptBlocks() {
    Clear();  // which also brings the whole table into memory before anyone measures it
    g_keeping = true;
    t_keeping = true;
}

KeptBlocks::~KeptBlocks() {
    t_keeping = false;
    g_keeping = false;
    Clear();
}

void KeptBlocks::Clear() const {
    const BlocksLock lock;
    g_blocks.fill({});
    g_keptBlocks = g_keptBytes = g_unkept = 0;
}

int64_t KeptBlocks::Count() const { return g_keptBlocks; }
int64_t KeptBlocks::Bytes() const { return g_keptBytes; }
int64_t KeptBlocks::Untracked() const { return g_unkept; }

std::vector<Site> TakeSites() {
    std::map<std::string, Site> bySite;
    for (size_t i = 0; i < g_kept; ++i) {
        const Site found = SiteOf(g_stacks[i]);
        Site& site = bySite.try_emplace(found.function, found).first->second;
        ++site.count;
    }
    if (g_untraced > 0) bySite["(not traced)"] = {"(not traced)", false, g_untraced};
    g_kept = 0;
    g_untraced = 0;

    std::vector<Site> sites;
    for (auto& [function, site] : bySite) sites.push_back(std::move(site));
    std::ranges::sort(sites, std::greater(), &Site::count);
    return sites;
}

}  // namespace bench

extern "C" {

void* malloc(size_t size) noexcept {
    bench::Note();
    void* memory = __libc_malloc(size);
    bench::Keep(memory, size);
    return memory;
}

void* calloc(size_t count, size_t size) noexcept {
    bench::Note();
    void* memory = __libc_calloc(count, size);
    bench::Keep(memory, count * size);
    return memory;
}

void* realloc(void* old, size_t size) noexcept {
    if (size > 0) bench::Note();
    bench::Drop(old);
    void* memory = __libc_realloc(old, size);
    bench::Keep(memory, size);
    return memory;
}

void free(void* memory) noexcept {
    bench::Drop(memory);
    __libc_free(memory);
}

void* memalign(size_t alignment, size_t size) noexcept {
    bench::Note();
    void* memory = __libc_memalign(alignment, size);
    bench::Keep(memory, size);
    return memory;
}

void* aligned_alloc(size_t alignment, size_t size) noexcept { return memalign(alignment, size); }

int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* memory = memalign(alignment, size);
    if (memory == nullptr) return ENOMEM;
    *out = memory;
    return 0;
}
}
