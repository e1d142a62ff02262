/*
 * Gets zero-filled pages from VirtualAlloc on Windows and from an anonymous mmap elsewhere.
 */
#include "zeroed_pages.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace tharvel {

#ifdef _WIN32

void* mapZeroedPages(std::size_t bytes) {
  return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void unmapZeroedPages(void* pages, std::size_t) {
  // MEM_RELEASE requires a size of 0 and frees the whole reservation, so the caller's size goes
  // unused.
  VirtualFree(pages, 0, MEM_RELEASE);
}

void adviseHugePages(void*, std::size_t) {}

#else

void* mapZeroedPages(std::size_t bytes) {
  void* const pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // mmap reports failure as MAP_FAILED, which is not null, so it is translated for callers.
  return pages == MAP_FAILED ? nullptr : pages;
}

void unmapZeroedPages(void* pages, std::size_t bytes) { munmap(pages, bytes); }

void adviseHugePages([[maybe_unused]] void* start,
                     [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  madvise(start, bytes, MADV_HUGEPAGE);
#endif
}

#endif

}  // namespace tharvel
