// Heap set-up: huge pages while the scene's textures and meshes are allocated, large blocks kept on
// the heap for the rest of the run.
#pragma once

// From here until endLoadingHeap(), large blocks come from the heap and its free end is backed by
// 2 MiB pages where the system allows it. Does nothing when the C library or the kernel cannot.
void beginLoadingHeap();

// Ends the phase: later pages are the usual small ones; large blocks keep coming from the heap.
// Safe to call more than once; does nothing without a beginning.
void endLoadingHeap();

// True between the two calls when the huge-page request was accepted (for the tests).
bool loadingHeapActive();
