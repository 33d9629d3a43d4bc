// Memory kept for the next page while a job prints: freed memory stays with the program while a
// holder lives (nested holders too) and is given back when the last one ends.
#include "platform/shell/KeptMemory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)
// Sixty-four blocks of 64 KB (a page's stream and compressor are of that size), written to and freed.
void allocateAndFree()
{
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 64; ++i) {
        blocks.push_back(std::make_unique<char[]>(64 * 1024));
        blocks.back()[0] = char(i);
        blocks.back()[64 * 1024 - 1] = char(i);
    }
    while (!blocks.empty())
        blocks.pop_back();
}

constexpr std::size_t kMB = 1024 * 1024;

TEST(KeptMemory, FreedMemoryStaysWhileHeldAndGoesBackAfter)
{
    {
        const shell::KeptMemory job;
        {
            const shell::KeptMemory nested;
        }
        allocateAndFree(); // after the nested holder ended, the job's still holds
        EXPECT_GE(mallinfo2().keepcost, 3 * kMB) << "the freed blocks stay for the next page";
    }
    EXPECT_LT(mallinfo2().keepcost, kMB) << "given back when the job ends";
    allocateAndFree();
    EXPECT_LT(mallinfo2().keepcost, kMB) << "the library's own rules again";
}
#endif

} // namespace
