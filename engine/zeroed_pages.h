// Fresh zero-filled memory straight from the operating system, for large
// tables that need no clearing: anonymous mappings on POSIX, VirtualAlloc on
// Windows.
#pragma once

#include <cstddef>

namespace tharvel {

// `bytes` of zeroed, writable memory, or nullptr when memory runs out.
void* mapZeroedPages(std::size_t bytes);

// Returns memory from mapZeroedPages; `bytes` is the size it was asked for.
void unmapZeroedPages(void* pages, std::size_t bytes);

// Asks for huge pages under [start, start + bytes) where the system offers
// them (Linux); a hint only, without effect elsewhere.
void adviseHugePages(void* start, std::size_t bytes);

}  // namespace tharvel
