#include "scripture/prefaulted_read.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

#include "base/file_io.h"

namespace lumeira {

namespace {

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

// A Bible text is several megabytes, and on a virtual machine taking its pages
// one fault at a time costs more than reading and scanning it. Asking for huge
// pages and faulting the range in one call makes loading several times faster.
// Both are hints: a kernel that declines them just faults as usual.
void PrepareLargeBuffer(const char* data, std::size_t size) {
  constexpr std::size_t kWorthIt = 1 << 20;
  if (size < kWorthIt) return;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + size + page - 1) & ~(page - 1);
  void* start = reinterpret_cast<void*>(begin);
  ::madvise(start, end - begin, MADV_HUGEPAGE);
  ::madvise(start, end - begin, MADV_POPULATE_WRITE);
}

}  // namespace

std::string ReadPrefaulted(const std::string& path) {
  return ReadFileBytes(path, &PrepareLargeBuffer);
}

}  // namespace lumeira
