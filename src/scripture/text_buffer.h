#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "scripture/text_index.h"

namespace lumeira {

// The text of one Bible edition, shared by every copy: either held in memory
// (edition 1, which is descrambled after reading) or mapped read-only from its
// file (a plain edition read by a short-lived tool, which then copies nothing).
class TextBuffer {
 public:
  TextBuffer() = default;
  TextBuffer(std::string text);  // NOLINT(google-explicit-constructor): a text is a buffer

  // Maps the file read-only; the text ends at its first zero byte. Throws
  // FileError when the file cannot be opened or mapped. A file replaced by
  // renaming (as the importer writes) leaves the mapping intact.
  static TextBuffer MapFile(const std::string& path);

  std::string_view View() const { return view_; }
  operator std::string_view() const { return view_; }  // NOLINT(google-explicit-constructor)
  const char* data() const { return view_.data(); }
  std::size_t size() const { return view_.size(); }
  bool empty() const { return view_.empty(); }
  char operator[](std::size_t index) const { return view_[index]; }

  friend bool operator==(const TextBuffer& a, std::string_view b) { return a.view_ == b; }

  // The text's index, made on the first call from any thread (the others
  // wait for it) and kept as long as a copy of the buffer lives: a text that
  // is never searched pays nothing for it.
  const TextIndex& Index() const;

 private:
  struct IndexSlot;
  std::shared_ptr<const void> owner_;
  std::shared_ptr<IndexSlot> index_;
  std::string_view view_;
};

}  // namespace lumeira
