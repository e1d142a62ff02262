// The wheel's copy of the library is built on a recent glibc but has to
// load on older ones. What the engine and the static C++ runtime take from
// glibc is old enough, except for a few functions that glibc added or gave a
// new version in 2.25 to 2.36. This file provides those to the library
// itself, in ways every glibc since 2.17 supports, so that the highest
// version the library asks of glibc stays at 2.14 (memcpy). The version
// script keeps all of it local: nothing here is exported or overrides the
// process's own functions.

#include <dlfcn.h>
#include <link.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>

#if defined(__x86_64__)
#define THARVEL_GLIBC_BASE "GLIBC_2.2.5"
#elif defined(__aarch64__)
#define THARVEL_GLIBC_BASE "GLIBC_2.17"
#else
#error "the wheel's library is built for x86_64 and aarch64 only"
#endif

extern "C" {

// glibc 2.32. Zero means "maybe more than one thread", so shared counts in
// the C++ runtime always use atomic operations: correct in every process.
char __libc_single_threaded = 0;

// glibc 2.33 made fstat a function of its own; before, it was a wrapper
// around __fxstat. The system call is the same on every version.
int fstat(int fd, struct stat* status) noexcept {
  return static_cast<int>(syscall(SYS_fstat, fd, status));
}

// glibc 2.25 and 2.36, for std::random_device, which the C++ runtime's
// string code pulls in though the engine never draws from it.
int getentropy(void* buffer, size_t length) noexcept {
  if (length > 256) {
    errno = EIO;
    return -1;
  }
  auto* out = static_cast<unsigned char*>(buffer);
  while (length > 0) {
    long got = syscall(SYS_getrandom, out, length, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    out += got;
    length -= static_cast<size_t>(got);
  }
  return 0;
}

uint32_t arc4random() noexcept {
  uint32_t value;
  if (getentropy(&value, sizeof value) == 0) return value;
  // Kernels before 3.17 have no getrandom.
  int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    ssize_t got = read(fd, &value, sizeof value);
    close(fd);
    if (got == static_cast<ssize_t>(sizeof value)) return value;
  }
  // glibc's own arc4random cannot fail either: it ends the process.
  abort();
}

// glibc 2.35, for the exception unwinder of the static runtime: finds the
// loaded object that holds an address and that object's unwind table, as
// glibc's own does, through dl_iterate_phdr (glibc 2.2.5).
namespace {
struct ObjectSearch {
  uintptr_t address;
  struct dl_find_object* result;
  bool found;
};

int searchObject(struct dl_phdr_info* info, size_t, void* data) {
  auto* search = static_cast<ObjectSearch*>(data);
  uintptr_t start = UINTPTR_MAX;
  uintptr_t end = 0;
  bool holds = false;
  const ElfW(Phdr)* unwindTable = nullptr;
  for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type == PT_LOAD) {
      uintptr_t low = info->dlpi_addr + segment.p_vaddr;
      uintptr_t high = low + segment.p_memsz;
      if (low < start) start = low;
      if (high > end) end = high;
      if (search->address >= low && search->address < high) holds = true;
    } else if (segment.p_type == PT_GNU_EH_FRAME) {
      unwindTable = &segment;
    }
  }
  if (!holds) return 0;
  std::memset(search->result, 0, sizeof *search->result);
  search->result->dlfo_map_start = reinterpret_cast<void*>(start);
  search->result->dlfo_map_end = reinterpret_cast<void*>(end);
  search->result->dlfo_eh_frame =
      unwindTable ? reinterpret_cast<void*>(info->dlpi_addr +
                                            unwindTable->p_vaddr)
                  : nullptr;
  search->found = true;
  return 1;
}
}  // namespace

int _dl_find_object(void* address, struct dl_find_object* result) noexcept {
  ObjectSearch search{reinterpret_cast<uintptr_t>(address), result, false};
  dl_iterate_phdr(searchObject, &search);
  return search.found ? 0 : -1;
}

// glibc 2.34 moved the thread functions into the C library under a new
// version; the unwinder's references (made __wrap_* by the linker) go to
// the versions every glibc has.
int tharvel_glibc_pthread_once(pthread_once_t*, void (*)());
int tharvel_glibc_pthread_key_create(pthread_key_t*, void (*)(void*));
int __wrap_pthread_once(pthread_once_t* once, void (*init)());
int __wrap___pthread_key_create(pthread_key_t* key, void (*destroy)(void*));
__asm__(".symver tharvel_glibc_pthread_once, pthread_once@" THARVEL_GLIBC_BASE);
__asm__(".symver tharvel_glibc_pthread_key_create, pthread_key_create@" THARVEL_GLIBC_BASE);

int __wrap_pthread_once(pthread_once_t* once, void (*init)()) {
  return tharvel_glibc_pthread_once(once, init);
}

int __wrap___pthread_key_create(pthread_key_t* key, void (*destroy)(void*)) {
  return tharvel_glibc_pthread_key_create(key, destroy);
}

}  // extern "C"
