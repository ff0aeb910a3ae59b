// Loads a library late, with its thread-local block 16 bytes into a page, and ends: the leak check
// that runs at the end must get through that block.

#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kEdge = 16;
constexpr std::size_t kBlock = 3 * sizeof(long);  // What the library's block asks of the heap.

std::array<void*, 1 << 16> walked;  // Kept, so that nothing here is a leak.

}  // namespace

int main() {
    // Blocks of one size come out in order, so the heap is walked until the next one is on the
    // edge.
    walked[0] = std::malloc(kBlock);
    walked[1] = std::malloc(kBlock);
    const auto address = [](const void* block) { return reinterpret_cast<std::uintptr_t>(block); };
    const std::uintptr_t stride = address(walked[1]) - address(walked[0]);
    std::size_t count = 2;
    while ((address(walked[count - 1]) + stride) % kPage != kEdge && count < walked.size())
        walked[count++] = std::malloc(kBlock);

    void* library = dlopen(SLOT_LIBRARY, RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    const auto slotOf = reinterpret_cast<long* (*)()>(dlsym(library, "slotOf"));
    const std::uintptr_t slot = address(slotOf());
    if (slot % kPage != kEdge) {
        std::fprintf(stderr, "The block fell %zu bytes into its page, so nothing was checked\n",
                     static_cast<std::size_t>(slot % kPage));
        return 1;
    }
    return 0;
}
