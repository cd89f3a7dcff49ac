// The loading phase's heap: huge pages while the scene loads, the usual allocator afterwards.
#include "base/LoadingHeap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The kernel's flags ("hg" huge pages advised, "nh" refused) and name of the mapping holding p.
struct Mapping {
    bool found = false;
    std::string name;
    std::string flags;
};

Mapping mappingOf(const void* p) {
    uintptr_t address = reinterpret_cast<uintptr_t>(p);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    Mapping result;
    bool inside = false;
    while (std::getline(smaps, line)) {
        unsigned long start = 0, end = 0;
        if (sscanf(line.c_str(), "%lx-%lx ", &start, &end) == 2) {
            inside = address >= start && address < end;
            if (inside) {
                // address, permissions, offset, device, inode, then the name if there is one
                std::istringstream fields(line);
                std::string skipped;
                for (int i = 0; i < 5; ++i)
                    fields >> skipped;
                result.found = true;
                fields >> result.name;
            }
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            result.flags = line;
        }
    }
    return result;
}

bool hasFlag(const Mapping& mapping, const char* flag) {
    return mapping.flags.find(std::string(" ") + flag) != std::string::npos;
}

} // namespace

TEST(LoadingHeap, LargeBlocksUseHugePagesOnlyWhileLoading) {
    const size_t size = 4 << 20; // a decoded 1024x1024 texture
    beginLoadingHeap();
    if (!loadingHeapActive()) {
        endLoadingHeap();
        GTEST_SKIP() << "this allocator or kernel offers no huge pages for the heap";
    }
    char* volatile texture = static_cast<char*>(malloc(size));
    Mapping during = mappingOf(texture + size - 1);
    endLoadingHeap();
    EXPECT_FALSE(loadingHeapActive());
    EXPECT_EQ(during.name, "[heap]");
    EXPECT_TRUE(hasFlag(during, "hg")) << during.flags;

    // What is allocated after loading must not keep whole huge pages resident.
    char* volatile later = static_cast<char*>(malloc(size));
    Mapping after = mappingOf(later + size - 1);
    EXPECT_TRUE(after.found);
    EXPECT_FALSE(hasFlag(after, "hg")) << after.flags;
    free(later);
    free(texture);
}
