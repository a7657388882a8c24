#include "scripture/text_buffer.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "base/folding.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

TEST(TextBuffer, MapsAFileUpToItsFirstZeroByte) {
  testing::TempDir dir;
  dir.Write("plain.dat", ">Psalms 1 \r\n1 text\r\n>\r\n");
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
  EXPECT_EQ(copy.data(), mapped.data());
  // The importer replaces a file by renaming a new one over it.
  WriteFileAtomic(dir.File("biblia_ing.dat"), "new text, longer than the old one");
  mapped = TextBuffer("other");
  EXPECT_EQ(copy, "old text");
  EXPECT_EQ(mapped, "other");
}

// The search asks for the index from its worker while the window may copy the
// buffer: one index is made, whoever asks first, and every copy reads it. A
// buffer of another text has its own.
TEST(TextBuffer, CopiesShareOneIndexMadeOnce) {
  const TextBuffer text(W(">Gênesis 1 \r\n1 No PRINCÍPIO\r\n+\r\n>Mateus 1 \r\n"));
  const TextBuffer copy = text;
  std::vector<const TextIndex*> seen(4);
  std::vector<std::thread> askers;
  for (std::size_t k = 0; k < seen.size(); ++k) {
    askers.emplace_back([&, k] { seen[k] = &(k % 2 ? copy : text).Index(); });
  }
  for (std::thread& asker : askers) asker.join();
  for (const TextIndex* index : seen) EXPECT_EQ(index, seen[0]);
  const TextIndex& index = text.Index();
  EXPECT_EQ(index.Folded(), FoldText(text.View()));
  // Both headings with the ends of their lines, and the "+" line between them.
  ASSERT_EQ(index.Markers.size(), 3u);
  EXPECT_EQ(index.Markers[0].At, 0u);
  EXPECT_TRUE(index.Markers[0].Heading);
  EXPECT_EQ(text[index.Markers[0].LineEnd], '\r');
  EXPECT_FALSE(index.Markers[1].Heading);
  EXPECT_EQ(text[index.Markers[1].At], '+');
  EXPECT_TRUE(index.Markers[2].Heading);
  EXPECT_NE(&TextBuffer(std::string("other")).Index(), &index);
  EXPECT_TRUE(TextBuffer().Index().Folded().empty());
}

}  // namespace
}  // namespace lumeira
