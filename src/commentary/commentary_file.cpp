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
#include "scripture/book_table.h"

namespace lumeira {

namespace {

struct FdCloser {
  int Fd;
  ~FdCloser() { ::close(Fd); }
};

// What is wrong with a commentary file, and what to do about it.
FileError Damaged(const std::string& path, const std::string& what) {
  return FileError(
      path, Say("O comentário {1} está danificado: {2}. Importe-o de novo com lumeira-import.",
                "The commentary {1} is damaged: {2}. Import it again with lumeira-import.",
                "El comentario {1} está dañado: {2}. Impórtelo de nuevo con lumeira-import.",
                {path, what}));
}

// Longer than any header the importer writes ("@66 150 176 176").
constexpr std::size_t kMaxHeaderLength = 64;

// Up to `length` bytes of the file from `offset` (fewer at its end).
std::string ReadAt(int fd, std::uint64_t offset, std::uint64_t length) {
  std::string bytes(static_cast<std::size_t>(length), '\0');
  std::size_t read = 0;
  while (read < bytes.size()) {
    const ssize_t got =
        ::pread(fd, bytes.data() + read, bytes.size() - read, static_cast<off_t>(offset + read));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {};
    if (got == 0) break;
    read += static_cast<std::size_t>(got);
  }
  bytes.resize(read);
  return bytes;
}

// The number, counted from 1, of the line starting at offset: for a message,
// so counted only when one is said.
std::string LineNumberAt(int fd, std::uint64_t offset) {
  const std::string before = ReadAt(fd, 0, offset);
  return std::to_string(std::count(before.begin(), before.end(), '\n') + 1);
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
  // A chapter the program's book lacks (Psalm 151 of another versification)
  // is kept: no passage the reader opens meets it.
  if (verses.Book < 1 || verses.Book > kBookCount) return false;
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
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FileError(path_, CannotOpenFileMessage(path_, std::strerror(errno)));
  const FdCloser closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw FileError(path_, ReadErrorMessage(path_));
  if (!S_ISREG(info.st_mode)) {
    throw FileError(path_, CannotReadFileMessage(path_, NotAFileReason(path_)));
  }
  size_ = static_cast<std::uint64_t>(info.st_size);
  modified_ = ModifiedTime(info);

  // The head: the first line and the module's name and description.
  const std::string head = ReadAt(fd, 0, std::min<std::uint64_t>(size_, kMaxSmallFileLine));
  std::string_view line;
  std::size_t next = 0;
  if (!LineAt(head, 0, line, next) || line != kCommentaryFirstLine) {
    throw Damaged(path_, Say("a primeira linha não é \"{1}\"", "its first line is not \"{1}\"",
                             "su primera línea no es \"{1}\"", {kCommentaryFirstLine}));
  }
  const bool secondEnded = LineAt(head, next, line, next);
  const std::size_t tab = line.find('\t');
  if (!secondEnded || tab == std::string_view::npos || tab == 0) {
    throw Damaged(path_, Say("a linha 2 não traz o nome e a descrição do módulo",
                             "line 2 does not hold the module's name and description",
                             "la línea 2 no lleva el nombre y la descripción del módulo"));
  }
  name_ = std::string(line.substr(0, tab));
  description_ = std::string(line.substr(tab + 1));

  // Where the entries start: an "@" at the start of a line (a paragraph never
  // starts with one). The file is read once, in pieces, and never held whole.
  const std::uint64_t body = next;
  // A header is read where it is met; one cut by the end of a piece is read
  // again whole afterwards.
  struct Header {
    std::uint64_t At = 0;
    std::uint32_t Length = 0;  // with its line end; 0 while not read
    bool Sound = false;
    CommentaryVerses Verses;
  };
  std::vector<Header> headers;
  std::vector<char> piece(std::size_t{1} << 20);
  char previous = '\n';
  for (std::uint64_t at = body; at < size_;) {
    const ssize_t got = ::pread(fd, piece.data(), piece.size(), static_cast<off_t>(at));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw FileError(path_, ReadErrorMessage(path_));
    const char* const first = piece.data();
    const char* const last = first + got;
    for (const char* c = first; (c = static_cast<const char*>(std::memchr(c, '@', last - c)));
         ++c) {
      if ((c == first ? previous : c[-1]) != '\n') continue;
      Header header;
      header.At = at + static_cast<std::uint64_t>(c - first);
      const std::size_t room = std::min<std::size_t>(kMaxHeaderLength, last - c);
      if (const auto* end = static_cast<const char*>(std::memchr(c, '\n', room))) {
        header.Length = static_cast<std::uint32_t>(end - c + 1);
        std::string_view text(c, static_cast<std::size_t>(end - c));
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        header.Sound = ParseHeader(text, header.Verses);
      }
      headers.push_back(header);
    }
    previous = last[-1];
    at += static_cast<std::uint64_t>(got);
  }
  if (previous != '\n') {
    throw Damaged(path_, Say("o arquivo termina no meio de uma linha",
                             "the file ends in the middle of a line",
                             "el archivo termina en medio de una línea"));
  }
  if (headers.empty() && body == size_) {
    throw Damaged(path_,
                  Say("não tem nenhuma entrada", "it holds no entry", "no tiene ninguna entrada"));
  }
  if (headers.empty() || headers.front().At != body) {
    throw Damaged(path_, Say("a linha 3 não começa uma entrada", "line 3 does not start an entry",
                             "la línea 3 no empieza una entrada"));
  }

  std::vector<IndexEntry> index;
  index.reserve(headers.size());
  for (std::size_t h = 0; h < headers.size(); ++h) {
    Header& header = headers[h];
    if (header.Length == 0) {
      const std::string text = ReadAt(fd, header.At, kMaxHeaderLength);
      if (LineAt(text, 0, line, next)) {
        header.Length = static_cast<std::uint32_t>(next);
        header.Sound = ParseHeader(line, header.Verses);
      }
    }
    if (!header.Sound) {
      throw Damaged(path_,
                    Say("a linha {1} não é um cabeçalho de entrada", "line {1} is no entry header",
                        "la línea {1} no es una cabecera", {LineNumberAt(fd, header.At)}));
    }
    IndexEntry entry{header.Verses, header.At + header.Length, 0};
    const std::uint64_t end = h + 1 < headers.size() ? headers[h + 1].At : size_;
    if (end <= entry.Offset) {
      throw Damaged(
          path_, Say("a entrada da linha {1} não tem texto", "the entry on line {1} has no text",
                     "la entrada de la línea {1} no tiene texto", {LineNumberAt(fd, header.At)}));
    }
    entry.Length = end - entry.Offset;
    index.push_back(entry);
  }
  std::stable_sort(index.begin(), index.end(), [](const IndexEntry& a, const IndexEntry& b) {
    return Before(a.Verses, b.Verses);
  });
  index_ = std::move(index);
}

std::vector<CommentaryEntry> CommentaryFile::EntriesFor(const CommentaryPassage& passage) {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FileError(path_, CannotOpenFileMessage(path_, std::strerror(errno)));
  const FdCloser closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw FileError(path_, ReadErrorMessage(path_));
  if (static_cast<std::uint64_t>(info.st_size) != size_ || ModifiedTime(info) != modified_) {
    Index();  // imported again since
  }
  // Entries of one book lie together; those of the passage among them.
  const auto first =
      std::lower_bound(index_.begin(), index_.end(), passage.Book,
                       [](const IndexEntry& entry, int book) { return entry.Verses.Book < book; });
  std::vector<CommentaryEntry> entries;
  for (auto it = first; it != index_.end() && it->Verses.Book == passage.Book; ++it) {
    if (it->Verses.Chapter > passage.LastChapter) break;
    if (!EntryMeetsPassage(it->Verses, passage)) continue;
    const std::string bytes = ReadAt(fd, it->Offset, it->Length);
    if (bytes.size() != it->Length) throw FileError(path_, ReadErrorMessage(path_));
    CommentaryEntry entry{it->Verses, {}};
    for (std::string& paragraph : SplitLines(bytes)) {
      if (!paragraph.empty()) entry.Paragraphs.push_back(std::move(paragraph));
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace lumeira
