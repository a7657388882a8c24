#include "base/cp1252.h"

#include <gtest/gtest.h>

#include <optional>

namespace lumeira {
namespace {

struct DecodeCase {
  const char* name;
  std::string_view bytes;
  std::optional<char32_t> codePoint;  // nullopt: not UTF-8 at that place
};

const DecodeCase kDecodeCases[] = {
    {"ascii", "a", U'a'},
    {"two bytes", "\xC3\xA7", U'\u00E7'},
    {"three bytes", "\xE2\x82\xAC", U'\u20AC'},
    {"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600'},
    {"Windows-1252 letter", "\xE7", std::nullopt},
    {"lone continuation", "\x80", std::nullopt},
    {"overlong two bytes", "\xC0\xAF", std::nullopt},
    {"overlong three bytes", "\xE0\x80\xAF", std::nullopt},
    {"surrogate", "\xED\xA0\x80", std::nullopt},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
    {"cut at the end", "\xE2\x82", std::nullopt},
    {"broken continuation", "\xC3(", std::nullopt},
};

TEST(ReadUtf8, AcceptsOnlyWellFormedSequences) {
  for (const auto& c : kDecodeCases) {
    std::size_t pos = 0;
    EXPECT_EQ(ReadUtf8(c.bytes, pos), c.codePoint) << c.name;
    EXPECT_EQ(pos, c.codePoint ? c.bytes.size() : 0) << c.name;
  }
}

// The same cases inside a text: IsUtf8 answers as the decoder does, and names
// the offset of the first sequence it refuses.
TEST(IsUtf8, AgreesWithTheDecoderAndFindsTheFirstBadByte) {
  for (const auto& c : kDecodeCases) {
    const std::string text = std::string("ab").append(c.bytes).append("cd");
    std::size_t bad = 99;
    EXPECT_EQ(IsUtf8(text, &bad), c.codePoint.has_value()) << c.name;
    if (!c.codePoint) EXPECT_EQ(bad, 2u) << c.name;
  }
}

TEST(NextCodePoint, TakesWhatIsNotUtf8AsWindows1252) {
  const std::string_view mixed = "\x93\xC3\xA9\xE7";  // curly quote, é in UTF-8, ç in 1252
  std::size_t pos = 0;
  EXPECT_EQ(NextCodePoint(mixed, pos), U'\u201C');
  EXPECT_EQ(NextCodePoint(mixed, pos), U'\u00E9');
  EXPECT_EQ(NextCodePoint(mixed, pos), U'\u00E7');
  EXPECT_EQ(pos, mixed.size());
}

TEST(Cp1252ByteOf, IsTheInverseOfTheTable) {
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(Cp1252ByteOf(kCp1252ToUnicode[byte]), byte) << byte;
  }
  EXPECT_EQ(Cp1252ByteOf(U'\u0100'), -1);  // A macron
  EXPECT_EQ(Cp1252ByteOf(U'\u05D0'), -1);  // alef
}

TEST(Utf8ToCp1252, RoundTripsTheCodePageAndReportsWhatItReplaced) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) {
    if (kCp1252ToUnicode[byte] >= 0x80 && kCp1252ToUnicode[byte] < 0xA0) continue;  // unassigned
    all += static_cast<char>(byte);
  }
  MappingReport report;
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all), &report), all);
  EXPECT_EQ(report.Total(), 0u);

  // Nearest forms, dropped combining marks, "?" for what has none; bytes that
  // are not UTF-8 are taken as they stand.
  EXPECT_EQ(Utf8ToCp1252("\xC4\x81\x62\xCC\x81 \xD7\x90 \xE7", &report), "ab ? \xE7");
  EXPECT_EQ(report.Total(), 3u);
}

TEST(MessageToUtf8, KeepsUtf8PiecesAndConvertsTheRest) {
  EXPECT_EQ(MessageToUtf8("Arquivo \xE7 /tmp/\xC3\xA9"), "Arquivo \xC3\xA7 /tmp/\xC3\xA9");
  EXPECT_EQ(MessageToUtf8("\x80"), "\xE2\x82\xAC");
}

}  // namespace
}  // namespace lumeira
