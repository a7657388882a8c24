/*
 * Checks that a mapped file reads as text up to a zero byte, and that copies of a buffer keep that
 * text when the file and the first buffer are replaced.
 */
#include "scripture/text_buffer.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/file_io.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

TEST(TextBuffer, MapsAFileUpToItsFirstZeroByte) {
  testing::TempDir dir;
  dir.Write("plain.dat", ">Psalms 1 \r\n1 text\r\n>\r\n");
  // The length 7 carries the zero and "def" into the file; the literal alone would end at "abc".
  dir.Write("zero.dat", std::string("abc\0def", 7));
  dir.Write("empty.dat", "");
  EXPECT_EQ(TextBuffer::MapFile(dir.File("plain.dat")), ">Psalms 1 \r\n1 text\r\n>\r\n");
  EXPECT_EQ(TextBuffer::MapFile(dir.File("zero.dat")), "abc");
  EXPECT_TRUE(TextBuffer::MapFile(dir.File("empty.dat")).empty());
  EXPECT_THROW(TextBuffer::MapFile(dir.File("missing.dat")), FileError);
}

TEST(TextBuffer, CopiesShareTheTextAndOutliveAReplacedFile) {
  testing::TempDir dir;
  dir.Write("biblia_ing.dat", "old text");
  TextBuffer mapped = TextBuffer::MapFile(dir.File("biblia_ing.dat"));
  const TextBuffer copy = mapped;
  // Equal pointers show one shared text, not two equal ones.
  EXPECT_EQ(copy.data(), mapped.data());
  // The importer replaces a file by renaming a new one over it.
  WriteFileAtomic(dir.File("biblia_ing.dat"), "new text, longer than the old one");
  mapped = TextBuffer("other");
  EXPECT_EQ(copy, "old text");
  EXPECT_EQ(mapped, "other");
}

}  // namespace
}  // namespace lumeira
