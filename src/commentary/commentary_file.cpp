#include "commentary/commentary_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"
#include "base/small_file.h"
#include "scripture/book_tables.h"
#include "scripture/text_buffer.h"

namespace lumeira {

namespace {

// What is wrong with a commentary file, and what to do about it.
FileError Damaged(const std::string& path, const std::string& what) {
  return FileError(
      path, Say("O comentário {1} está danificado: {2}. Importe-o de novo com lumeira-import.",
                "The commentary {1} is damaged: {2}. Import it again with lumeira-import.",
                "El comentario {1} está dañado: {2}. Impórtelo de nuevo con lumeira-import.",
                {path, what}));
}

std::string LineSaid(std::string_view text, std::size_t offset) {
  const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset),
                               '\n') +
                    1;
  return std::to_string(line);
}

// The line starting at `from`, without its line end; `next` is where the
// following line starts (text.size() when none does). False when the line has
// no line end: the file was cut off there.
bool LineAt(std::string_view text, std::size_t from, std::string_view& line, std::size_t& next) {
  const std::size_t end = text.find('\n', from);
  if (end == std::string_view::npos) {
    line = text.substr(from);
    next = text.size();
    return false;
  }
  line = text.substr(from, end - from);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  next = end + 1;
  return true;
}

// "@<book> <chapter> <first> <last>": four numbers after the "@", single
// blanks between them.
bool ParseHeader(std::string_view line, CommentaryVerses& verses) {
  if (line.empty() || line.front() != '@') return false;
  line.remove_prefix(1);
  int values[4] = {};
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (line.empty() || line.front() != ' ') return false;
      line.remove_prefix(1);
    }
    std::size_t digits = 0;
    long value = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9' && digits < 6) {
      value = value * 10 + (line[digits] - '0');
      ++digits;
    }
    if (digits == 0) return false;
    values[i] = static_cast<int>(value);
    line.remove_prefix(digits);
  }
  if (!line.empty()) return false;
  verses = {values[0], values[1], values[2], values[3]};
  if (verses.Book < 1 || verses.Book > kBookCount) return false;
  if (verses.Chapter > kChapterCounts[static_cast<std::size_t>(verses.Book - 1)]) return false;
  if (verses.Chapter == 0 && (verses.FirstVerse != 0 || verses.LastVerse != 0)) return false;
  return verses.LastVerse >= verses.FirstVerse;
}

std::int64_t ModifiedTime(const struct stat& info) {
  return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

bool Before(const CommentaryVerses& a, const CommentaryVerses& b) {
  if (a.Book != b.Book) return a.Book < b.Book;
  if (a.Chapter != b.Chapter) return a.Chapter < b.Chapter;
  return a.FirstVerse < b.FirstVerse;
}

}  // namespace

bool EntryMeetsPassage(const CommentaryVerses& entry, const CommentaryPassage& passage) {
  if (entry.Book != passage.Book) return false;
  const bool fromChapterOneStart = passage.FirstChapter == 1 && passage.FirstVerse == 0;
  if (entry.Chapter == 0) return fromChapterOneStart;
  if (entry.Chapter < passage.FirstChapter || entry.Chapter > passage.LastChapter) return false;
  const int from = entry.Chapter == passage.FirstChapter ? passage.FirstVerse : 0;
  const int through = entry.Chapter == passage.LastChapter && passage.LastVerse != 0
                          ? passage.LastVerse
                          : std::numeric_limits<int>::max();
  if (entry.FirstVerse == 0) return from == 0;
  return entry.FirstVerse <= through && entry.LastVerse >= std::max(from, 1);
}

CommentaryFile::CommentaryFile(std::string path) : path_(std::move(path)) {
  Index();
}

void CommentaryFile::Index() {
  struct stat info {};
  if (::stat(path_.c_str(), &info) == 0) {
    size_ = static_cast<std::uint64_t>(info.st_size);
    modified_ = ModifiedTime(info);
  }
  // The file is mapped only while it is indexed.
  const TextBuffer buffer = TextBuffer::MapFile(path_);
  const std::string_view text = buffer.View();
  if (text.size() != size_) {
    throw Damaged(path_, Say("está cortado ou traz um byte zero",
                             "it is cut short or holds a zero byte",
                             "está cortado o lleva un byte cero"));
  }
  std::string_view line;
  std::size_t next = 0;
  if (!LineAt(text, 0, line, next) || line != kCommentaryFirstLine) {
    throw Damaged(path_, Say("a primeira linha não é \"{1}\"", "its first line is not \"{1}\"",
                             "su primera línea no es \"{1}\"", {kCommentaryFirstLine}));
  }
  const bool secondEnded = LineAt(text, next, line, next);
  const std::size_t tab = line.find('\t');
  if (!secondEnded || tab == std::string_view::npos || tab == 0) {
    throw Damaged(path_, Say("a linha 2 não traz o nome e a descrição do módulo",
                             "line 2 does not hold the module's name and description",
                             "la línea 2 no lleva el nombre y la descripción del módulo"));
  }
  name_ = std::string(line.substr(0, tab));
  description_ = std::string(line.substr(tab + 1));

  std::vector<IndexEntry> index;
  std::size_t at = next;
  if (at < text.size() && text[at] != '@') {
    throw Damaged(path_, Say("a linha 3 não começa uma entrada", "line 3 does not start an entry",
                             "la línea 3 no empieza una entrada"));
  }
  while (at < text.size()) {
    // `at` starts a header line.
    IndexEntry entry;
    if (!LineAt(text, at, line, next) || !ParseHeader(line, entry.Verses)) {
      throw Damaged(path_, Say("a linha {1} não é um cabeçalho de entrada",
                               "line {1} is no entry header", "la línea {1} no es una cabecera",
                               {LineSaid(text, at)}));
    }
    entry.Offset = next;
    // The next header: an "@" at the start of a line (a paragraph never
    // starts with one).
    std::size_t end = next;
    while (true) {
      const void* found = end < text.size()
                              ? std::memchr(text.data() + end, '@', text.size() - end)
                              : nullptr;
      if (!found) {
        end = text.size();
        break;
      }
      end = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
      if (text[end - 1] == '\n') break;
      ++end;
    }
    if (end == next) {
      throw Damaged(path_, Say("a entrada da linha {1} não tem texto",
                               "the entry on line {1} has no text", "la entrada de la línea {1} "
                                                                    "no tiene texto",
                               {LineSaid(text, at)}));
    }
    entry.Length = end - next;
    index.push_back(entry);
    at = end;
  }
  if (text.empty() || text.back() != '\n') {
    throw Damaged(path_, Say("o arquivo termina no meio de uma linha",
                             "the file ends in the middle of a line",
                             "el archivo termina en medio de una línea"));
  }
  if (index.empty()) {
    throw Damaged(path_, Say("não tem nenhuma entrada", "it holds no entry",
                             "no tiene ninguna entrada"));
  }
  std::stable_sort(index.begin(), index.end(),
                   [](const IndexEntry& a, const IndexEntry& b) { return Before(a.Verses, b.Verses); });
  index_ = std::move(index);
}

std::vector<CommentaryEntry> CommentaryFile::EntriesFor(const CommentaryPassage& passage) {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FileError(path_, CannotOpenFileMessage(path_, std::strerror(errno)));
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw FileError(path_, ReadErrorMessage(path_));
  if (static_cast<std::uint64_t>(info.st_size) != size_ || ModifiedTime(info) != modified_) {
    Index();  // imported again since
  }
  // Entries of one book lie together; those of the passage among them.
  const auto first = std::lower_bound(
      index_.begin(), index_.end(), passage.Book,
      [](const IndexEntry& entry, int book) { return entry.Verses.Book < book; });
  std::vector<CommentaryEntry> entries;
  for (auto it = first; it != index_.end() && it->Verses.Book == passage.Book; ++it) {
    if (it->Verses.Chapter > passage.LastChapter) break;
    if (!EntryMeetsPassage(it->Verses, passage)) continue;
    std::string bytes(it->Length, '\0');
    std::size_t read = 0;
    while (read < bytes.size()) {
      const ssize_t got = ::pread(fd, bytes.data() + read, bytes.size() - read,
                                  static_cast<off_t>(it->Offset + read));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) throw FileError(path_, ReadErrorMessage(path_));
      read += static_cast<std::size_t>(got);
    }
    CommentaryEntry entry{it->Verses, {}};
    for (std::string& paragraph : SplitLines(bytes)) {
      if (!paragraph.empty()) entry.Paragraphs.push_back(std::move(paragraph));
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace lumeira
