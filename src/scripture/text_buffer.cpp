/*
 * Holds a text behind a shared owner, heap string or file mapping, and reads it through a view
 * into that owner. Copies share the owner and one index slot, so bytes and index outlive whichever
 * copy is dropped first. The index is built from the view on first request.
 */
#include "scripture/text_buffer.h"

#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/small_file.h"

namespace lumeira {

namespace {

struct Mapping {
  void* address = nullptr;
  std::size_t length = 0;
  ~Mapping() {
    if (address) ::munmap(address, length);
  }
};

}  // namespace

struct TextBuffer::IndexSlot {
  std::once_flag Made;
  TextIndex Index;
};

TextBuffer::TextBuffer(std::string text) : index_(std::make_shared<IndexSlot>()) {
  // The view is taken from the string in its shared place: a short string keeps its bytes inside
  // itself, so a view of the parameter would dangle.
  auto owned = std::make_shared<const std::string>(std::move(text));
  view_ = *owned;
  owner_ = std::move(owned);
}

const TextIndex& TextBuffer::Index() const {
  if (!index_) {
    static const TextIndex none;  // of the empty buffer
    return none;
  }
  // If building throws, the flag stays unset and the next call tries again.
  std::call_once(index_->Made, [this] { index_->Index = TextIndex::Of(view_); });
  return index_->Index;
}

TextBuffer TextBuffer::MapFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    throw FileError(path, CannotOpenFileMessage(path));
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    throw FileError(path, ReadErrorMessage(path));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError(path, CannotReadFileMessage(path, NotAFileReason(path)));
  }
  TextBuffer buffer;
  // mmap refuses a length of zero, so an empty file gives the default buffer, without owner or
  // slot.
  if (info.st_size <= 0) {
    ::close(fd);
    return buffer;
  }
  auto mapping = std::make_shared<Mapping>();
  mapping->length = static_cast<std::size_t>(info.st_size);
  void* address = ::mmap(nullptr, mapping->length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  ::close(fd);
  if (address == MAP_FAILED) {
    throw FileError(path, ReadErrorMessage(path));
  }
  // Set only after the check, so that a failed mapping is never unmapped.
  mapping->address = address;
  const auto* bytes = static_cast<const char*>(address);
  const void* zero = std::memchr(bytes, '\0', mapping->length);
  // Ten bytes with a zero at offset 4 give a view of 4, while all 10 stay mapped.
  const std::size_t length =
      zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - bytes) : mapping->length;
  buffer.view_ = std::string_view(bytes, length);
  buffer.owner_ = std::move(mapping);
  buffer.index_ = std::make_shared<IndexSlot>();
  return buffer;
}

}  // namespace lumeira
