#pragma once

// Commentaries for the tests, in the layout lumeira-import writes
// (Comentarios/<module>.dat): the first line, the module's name and
// description, then each entry's header and its paragraphs, every line ended
// by CR LF, UTF-8.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lumeira::testing {

class FixtureCommentary {
 public:
  FixtureCommentary(std::string module, std::string description)
      : module_(std::move(module)), description_(std::move(description)) {}

  // An entry over verses first..last of a chapter (0 0 for the chapter's
  // introduction; chapter 0 for the book's), its paragraphs in order.
  FixtureCommentary& Entry(int book, int chapter, int first, int last,
                           std::vector<std::string> paragraphs) {
    std::string header = "@";
    for (const int number : {book, chapter, first, last}) {
      if (header.size() > 1) header += ' ';
      header += std::to_string(number);
    }
    entries_.push_back({std::move(header), std::move(paragraphs)});
    return *this;
  }

  std::string Build() const {
    std::string text = "LUMEIRA COMMENTARY 1\r\n" + module_ + "\t" + description_ + "\r\n";
    for (const auto& [header, paragraphs] : entries_) {
      text += header + "\r\n";
      for (const std::string& paragraph : paragraphs) text += paragraph + "\r\n";
    }
    return text;
  }

  // The file name the importer gives it: the module's name in lower case.
  std::string FileName() const {
    std::string name = module_;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name + ".dat";
  }

  // Writes it into dataDir's Comentarios/ (made when missing); returns its path.
  std::string WriteInto(const std::string& dataDir) const { return WriteInto(dataDir, Build()); }
  std::string WriteInto(const std::string& dataDir, const std::string& bytes) const {
    const std::filesystem::path folder = std::filesystem::path(dataDir) / "Comentarios";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / FileName()).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

 private:
  struct RawEntry {
    std::string Header;
    std::vector<std::string> Paragraphs;
  };
  std::string module_;
  std::string description_;
  std::vector<RawEntry> entries_;
};

// A commentary on John 1 and 3 and Psalm 23 with an introduction to John, the
// introduction of John 3, a section over John 3.1-8, single verses, references
// and a heading: what the tests of the reader and the view share.
inline FixtureCommentary SampleCommentary() {
  FixtureCommentary commentary("Sample", "A Sample Commentary");
  commentary.Entry(19, 23, 0, 0, {"# The shepherd psalm", "David sings of [[19 23:1|v. 1]]."})
      .Entry(19, 23, 1, 1, {"The Lord is my shepherd: all is well."})
      .Entry(19, 23, 2, 6, {"Green pastures and still waters."})
      .Entry(43, 0, 0, 0, {"John wrote that ye might believe."})
      .Entry(43, 1, 1, 5, {"In the beginning was the Word; compare [[1 1:1|Genesis 1:1]]."})
      .Entry(43, 3, 0, 0, {"Nicodemus comes by night."})
      .Entry(43, 3, 1, 8,
             {"# New birth", "Except a man be born again: see [[43 3:16-17|verses 16-17]].",
              "The wind bloweth where it listeth."})
      .Entry(43, 3, 16, 16, {"God so loved the world."})
      .Entry(43, 3, 17, 21, {"Not to condemn, but to save."});
  return commentary;
}

}  // namespace lumeira::testing
