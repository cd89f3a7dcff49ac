// Heap set-up for the start-up phase, when the scene's textures and meshes are allocated.
#pragma once

// From here until endLoadingHeap(), large blocks come from the heap and its free end is backed by
// 2 MiB pages where the system allows it. Does nothing when the C library or the kernel cannot.
void beginLoadingHeap();

// Ends the phase: later blocks go back to the usual small pages and separate mappings. Safe to call
// at any time, also more than once or without a beginning.
void endLoadingHeap();

// True between the two calls when the huge-page request was accepted (for the tests).
bool loadingHeapActive();
