/*
 * Compares the RTF writer and reader with each other, with stored word processor files and with
 * the external program unrtf. Most tests build a NoteDocument from small helpers, or hand raw
 * bytes to ReadRtf, and compare the document that comes out. Damaged input is checked from two
 * sides: ReadRtf must still return the text it can find, while NoteLooksDamaged must tell such
 * bytes from whole notes. The unrtf test skips itself where the program is not installed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "base/cp1252.h"
#include "base/file_io.h"
#include "notes/pane_menu.h"
#include "notes/rtf_reader.h"
#include "notes/rtf_writer.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

CharFormat Plain() {
  return CharFormat{};
}

// Hands a default format to the callable and returns it changed, so a case states only what
// differs from Plain. The callable must take the format by reference, as the lambdas below do with
// auto&, or its change would be lost.
template <typename Change>
CharFormat With(Change change) {
  CharFormat format;
  change(format);
  return format;
}

// Sets the paragraphs directly instead of calling Append, so a case can fix the exact run
// boundaries, the bullets and the empty paragraphs.
NoteDocument Paragraphs(std::vector<NoteParagraph> paragraphs) {
  NoteDocument note;
  note.Paragraphs = std::move(paragraphs);
  return note;
}

struct RoundTripCase {
  const char* Name;
  NoteDocument Note;
};

// Everything the editor can put into a note survives writing and reading back.
TEST(NotesRtf, RoundTripKeepsTextAndFormat) {
  // Each paragraph is a list of runs, optionally followed by the bullet flag, so {{}, true} is a
  // bulleted paragraph without text. The colours case comes back to red after blue, so a colour
  // has to survive being used twice.
  const std::vector<RoundTripCase> cases = {
      {"empty note", NoteDocument{}},
      {"plain", Paragraphs({{{{"plain text", Plain()}}}})},
      {"bold", Paragraphs({{{{"a ", Plain()}, {"bold", With([](auto& f) { f.Bold = true; })}}}})},
      {"italic", Paragraphs({{{{"it", With([](auto& f) { f.Italic = true; })}}}})},
      {"underline",
       Paragraphs({{{{"u", With([](auto& f) { f.Underline = true; })}, {"x", Plain()}}}})},
      {"strike-out",
       Paragraphs({{{{"s", With([](auto& f) { f.StrikeOut = true; })}, {"x", Plain()}}}})},
      {"all four styles", Paragraphs({{{{"all", With([](auto& f) {
                                           f.Bold = f.Italic = f.Underline = f.StrikeOut = true;
                                         })}}}})},
      {"font and size", Paragraphs({{{{"big", With([](auto& f) {
                                         f.Font = "Times New Roman";
                                         // Sizes are in half-points: 44 is 22 pt, and the 17 below
                                         // is 8.5 pt, which a count of whole points could not
                                         // hold.
                                         f.HalfPoints = 44;
                                       })},
                                      {"small", With([](auto& f) { f.HalfPoints = 17; })}}}})},
      {"colours", Paragraphs({{{{"red", With([](auto& f) { f.Color = 0xFF0000; })},
                                {"auto", Plain()},
                                {"blue", With([](auto& f) { f.Color = 0x0000FF; })},
                                {"red again", With([](auto& f) { f.Color = 0xFF0000; })}}}})},
      {"bullets between paragraphs",
       Paragraphs({{{{"list:", Plain()}}},
                   {{{"one", Plain()}}, true},
                   {{{"two", With([](auto& f) { f.Bold = true; })}}, true},
                   {{{"after", Plain()}}}})},
      {"empty paragraphs and an empty bullet",
       Paragraphs({{{}}, {{{"x", Plain()}}}, {{}, true}, {{}}})},
      {"accented letters", Paragraphs({{{{"Oração à João, coração é ñ ü ß €", Plain()}}}})},
      {"outside Windows-1252", Paragraphs({{{{"Ω א 你好 😀 done", Plain()}}}})},
      {"RTF's own characters", Paragraphs({{{{"a\\b {c} \\par d\te\u2028f", Plain()}}}})},
      {"font names outside ASCII",
       Paragraphs({{{{"x", With([](auto& f) { f.Font = "Fonte Ação"; })}}}})},
      {"font names with the table's own characters",
       Paragraphs({{{{"x", With([](auto& f) { f.Font = "Font;Semi"; })},
                     {"y", With([](auto& f) { f.Font = ";{Odd}\\;"; })}}}})},
  };
  for (const RoundTripCase& c : cases) {
    const std::string rtf = WriteRtf(c.Note);
    // Compares documents, not just PlainText, so a lost format or bullet fails as well.
    EXPECT_EQ(ReadRtf(rtf), c.Note) << c.Name << "\n" << rtf;
    // Only 7-bit bytes in the file: the rest travels as escapes.
    for (unsigned char byte : rtf) ASSERT_LT(byte, 0x80) << c.Name;
  }
}

TEST(NotesRtf, WritesWindows1252AsHexAndTheRestAsUnicodeEscapes) {
  const std::string rtf = WriteRtf(Paragraphs({{{{"é€Ω😀", Plain()}}}}));
  EXPECT_NE(rtf.find("\\'e9\\'80\\u937?\\u-10179?\\u-8704?"), std::string::npos) << rtf;
}

std::string Fixture(const std::string& name) {
  return ReadFileBytes(std::string(LUMEIRA_FIXTURES_DIR) + "/notes/" + name);
}

TEST(NotesRtf, ReadsWhatWordPadWrites) {
  const NoteDocument note = ReadRtf(Fixture("wordpad.rtf"));
  EXPECT_EQ(note.PlainText(),
            "Estudo de João 3, versículo 16.\nAmor riscado e €uro.\nprimeiro\nsegundo\nfim");
  // The sizes are asserted, not expected, because the indexed reads below would run past the end
  // of a shorter list.
  ASSERT_EQ(note.Paragraphs.size(), 5u);
  const auto& first = note.Paragraphs[0].Runs;
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first[1].Text, "João 3");
  EXPECT_TRUE(first[1].Format.Bold);
  EXPECT_EQ(first[1].Format.Font, "Calibri");
  // 22 half-points are 11 pt.
  EXPECT_EQ(first[1].Format.HalfPoints, 22);
  EXPECT_TRUE(first[3].Format.Italic);
  const auto& second = note.Paragraphs[1].Runs;
  EXPECT_EQ(second[0].Format.Color, 0xFF0000u);
  EXPECT_TRUE(second[0].Format.Underline);
  EXPECT_TRUE(second[2].Format.StrikeOut);
  EXPECT_EQ(second[2].Format.Color, 0x0000FFu);
  // A colour without a value means the automatic one, which is distinct from an explicit black.
  EXPECT_FALSE(second[3].Format.Color.has_value());
  EXPECT_FALSE(note.Paragraphs[1].Bullet);
  EXPECT_TRUE(note.Paragraphs[2].Bullet);
  EXPECT_TRUE(note.Paragraphs[3].Bullet);
  EXPECT_FALSE(note.Paragraphs[4].Bullet);
  EXPECT_EQ(note.Paragraphs[4].Runs[0].Format.HalfPoints, 28);
}

// Style sheets, list tables, document information, headers, pictures, field
// instructions and hidden text are skipped; the text around them is kept.
TEST(NotesRtf, ReadsWhatAFullWordProcessorWrites) {
  const NoteDocument note = ReadRtf(Fixture("word.rtf"));
  // Literal braces and backslashes must be escaped in RTF, so the last paragraph also checks that
  // the escapes are undone.
  EXPECT_EQ(note.PlainText(), "Coração e alma — link א\nitem um\nitem dois\n1.\tpasso\nfim{}\\");
  ASSERT_EQ(note.Paragraphs.size(), 5u);
  const auto& runs = note.Paragraphs[0].Runs;
  EXPECT_EQ(runs[0].Text, "Coração");
  EXPECT_TRUE(runs[0].Format.Bold);
  EXPECT_EQ(runs[0].Format.Font, "Calibri");
  EXPECT_EQ(runs[2].Text, "alma");
  EXPECT_TRUE(runs[2].Format.Italic);
  EXPECT_EQ(runs[2].Format.Color, 0xC00000u);
  EXPECT_EQ(runs[4].Text, "link");
  EXPECT_TRUE(runs[4].Format.Underline);
  EXPECT_TRUE(note.Paragraphs[1].Bullet);
  EXPECT_TRUE(note.Paragraphs[2].Bullet);
  EXPECT_FALSE(note.Paragraphs[3].Bullet) << "a numbered item keeps its number as text";
  EXPECT_EQ(note.Paragraphs[4].Runs.back().Format.HalfPoints, 32);
}

TEST(NotesRtf, ToleratesDamageAndPlainText) {
  // Groups still open at the end of the input keep their text. The blank after \b only ends the
  // control word, so a single blank remains between "off" and "here".
  EXPECT_EQ(ReadRtf("{\\rtf1 cut off {\\b here").PlainText(), "cut off here");
  // The first } ends the document group, and what follows it is ignored.
  EXPECT_EQ(ReadRtf("{\\rtf1 a}} b}").PlainText(), "a");
  EXPECT_EQ(ReadRtf("{\\rtf1 x\\u").PlainText(), "x?");
  // Input that does not start as RTF is taken as Windows-1252 text: E7 and E3 become ç and ã, and
  // the CR LF pair becomes one line break.
  EXPECT_EQ(ReadRtf("not rtf\r\nna\xe7\xe3o").PlainText(), "not rtf\nnação");
  EXPECT_EQ(ReadRtf("").PlainText(), "");
}

// A note cut short or holding binary bytes is damaged; our own notes, what
// word processors write and plain text are not.
TEST(NotesRtf, TellsADamagedNote) {
  NoteDocument note;
  note.Append("fé {e} \\ amor", CharFormat{});
  const std::string ours = WriteRtf(note);
  // Escaped braces must not count as group marks: in "a\{ b}" the last brace closes the document,
  // while in "a\} {b}" it closes only the inner group and the outer one stays open. Control bytes
  // are accepted as the four data bytes announced by \bin4, but not in the text. The cases with a
  // NUL byte give their length, since a C string would end there.
  const struct {
    std::string bytes;
    bool damaged;
  } cases[] = {
      {ours, false},
      {ours.substr(0, ours.rfind('}')), true},
      {ours.substr(0, ours.size() / 2), true},
      {"{\\rtf1 a\\{ b}", false},
      {"{\\rtf1 a\\} {b}", true},
      {"{\\rtf1 a}} b}", false},
      {std::string("{\\rtf1 a\0b}", 11), true},
      {"{\\rtf1 {\\pict\\bin4 \x01\x02\x03\x04}x}", false},
      {"not rtf\r\nna\xe7\xe3o\tok", false},
      {std::string("\x7f"
                   "ELF\x02\x01\x01\0\0",
                   9),
       true},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(NoteLooksDamaged(c.bytes), c.damaged) << c.bytes;
}

// Long damaged shapes that once cost time or memory growing faster than their
// size (bench/core_notes_rtf_bench.cpp times them): their result still holds.
TEST(NotesRtf, LongDamagedShapesKeepTheirMeaning) {
  const std::string blanks(400000, ' ');
  // The blanks on both sides of the font name must be trimmed away.
  const NoteDocument font =
      ReadRtf("{\\rtf1{\\fonttbl{\\f0" + blanks + "Courier New" + blanks + ";}}\\f0 x}");
  ASSERT_EQ(font.Paragraphs.size(), 1u);
  ASSERT_EQ(font.Paragraphs[0].Runs.size(), 1u);
  EXPECT_EQ(font.Paragraphs[0].Runs[0].Format.Font, "Courier New");

  // Groups nested far beyond any word processor's: the text inside is kept,
  // and the format of the outer groups comes back when they end.
  const std::string open(100000, '{'), close(100000, '}');
  // \b applies inside the innermost group only, so closing the groups brings the plain format back
  // and starts a second run.
  const NoteDocument deep = ReadRtf("{\\rtf1 " + open + "\\b bold" + close + " plain}");
  ASSERT_EQ(deep.Paragraphs.size(), 1u);
  const std::vector<TextRun>& runs = deep.Paragraphs[0].Runs;
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].Text, "bold");
  EXPECT_TRUE(runs[0].Format.Bold);
  EXPECT_EQ(runs[1].Text, " plain");
  EXPECT_FALSE(runs[1].Format.Bold);
  // Here the groups are never closed, and the text inside them still counts.
  EXPECT_EQ(ReadRtf("{\\rtf1 a" + open + "b").PlainText(), "ab");
}

// --- An independent reader: Debian's unrtf -----------------------------------

std::string RunUnrtf(const std::string& path) {
  // The unique_ptr closes the pipe with pclose on every way out, which also waits for the process
  // to end.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(
      ::popen(("unrtf --text '" + path + "' 2>/dev/null").c_str(), "r"), ::pclose);
  if (!pipe) return {};
  std::string out;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) {
    out.append(buffer.data(), n);
  }
  // The text follows the line of dashes that ends unrtf's own header.
  const std::size_t body = out.find("-----------------\n");
  // 18 is the length of the marker, dashes and newline together, so the result starts with the
  // first byte of the text. Output without the marker gives an empty string, which then fails the
  // word comparison.
  return body == std::string::npos ? std::string() : out.substr(body + 18);
}

// Words in order; single marks (bullet markers, which each reader draws its
// own way) are left out. unrtf writes Windows-1252 and "?" for the rest.
std::vector<std::string> Words(const std::string& utf8) {
  std::istringstream in(Utf8ToCp1252(utf8));
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    // The cast is needed because isalnum is undefined for negative values, and a byte such as E9
    // is negative where char is signed.
    if (word.size() == 1 && !std::isalnum(static_cast<unsigned char>(word[0]))) continue;
    words.push_back(word);
  }
  return words;
}

TEST(NotesRtf, UnrtfReadsTheSameTextFromOurFiles) {
  if (std::system("command -v unrtf > /dev/null 2>&1") != 0) GTEST_SKIP() << "unrtf not installed";
  testing::TempDir dir;
  const NoteDocument note = Paragraphs({
      {{{"Estudo de ", Plain()}, {"João 3.16", With([](auto& f) { f.Bold = f.Italic = true; })}}},
      {{{"Porque Deus amou o mundo", With([](auto& f) { f.Color = 0x800000; })}}},
      {{{"primeiro ponto", Plain()}}, true},
      {{{"segundo ponto", With([](auto& f) { f.Underline = true; })}}, true},
      {{{"ação, coração {chaves} \\ barra", With([](auto& f) { f.Font = "Courier New"; })}}},
  });
  const std::string word = WriteWordExport(dir.Dir(), note);
  const std::string saved = dir.File("nota.rtf");
  WriteFileAtomic(saved, WriteRtf(note));
  for (const std::string& path : {word, saved}) {
    // Words expects UTF-8 and converts it to Windows-1252 itself, so unrtf's output is first
    // turned into UTF-8. Both sides then pass through the same conversion, and differences in
    // spacing or line breaks disappear.
    EXPECT_EQ(Words(Cp1252ToUtf8(RunUnrtf(path))), Words(note.PlainText())) << path;
  }
}

}  // namespace
}  // namespace lumeira
