#include "scripture/prefaulted_read.h"

#include <cstdint>
#include <fstream>

#include <sys/mman.h>
#include <unistd.h>

#include "base/cp1252.h"
#include "base/errors.h"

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
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw FileError(path, W("Não foi possível abrir o arquivo - Cannot open the file: ") + path);
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0) throw FileError(path, W("Erro de leitura - Read error: ") + path);
  std::string bytes;
  if (size > 0) {
    bytes.reserve(static_cast<std::size_t>(size));
    PrepareLargeBuffer(bytes.data(), static_cast<std::size_t>(size));
    bytes.resize(static_cast<std::size_t>(size));
  }
  if (size > 0 && !in.read(bytes.data(), size)) {
    throw FileError(path, W("Erro de leitura - Read error: ") + path);
  }
  return bytes;
}

}  // namespace lumeira
