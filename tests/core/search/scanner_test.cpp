#include "search/scanner.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <random>
#include <vector>

#include "base/cp1252.h"
#include "base/folding.h"
#include "search/highlight.h"
#include "support/fixture_bible.h"

namespace lumeira {
namespace {

using testing::FixtureBible;

std::string ScannerFixture() {
  return FixtureBible()
      .Book("Gênesis", 1, 7)
      .Verse("Gênesis", 1, 1, "aab aaaa xa1b")
      .Verse("Gênesis", 1, 2, "Jesus e JESUS e jesús")
      .Verse("Gênesis", 1, 3, "o Senhor disse ao senhor do senhorio: SENHOR")
      .Verse("Gênesis", 1, 4, "palavra \"fim\" (fim) fim-de fim.")
      .Verse("Gênesis", 1, 5, "Gênesis no texto")
      .Verse("Gênesis", 1, 6, "so velho em 2012")
      .Verse("Gênesis", 1, 7, "nassim. \"assim, (assim; assim!")
      .Book("Isaías", 1, 3)
      .Verse("Isaías", 1, 1, "Immanuel, e Emmanuel; o que seguiu followed")
      .Verse("Isaías", 1, 2, "¿Quién es? (Deus) «quien» 'quien' quien-Deus deus2 Jesús jes")
      .Verse("Isaías", 1, 3, "fimº fim× ªfim ÷fim")
      .Book("Mateus", 1, 1)
      .Verse("Mateus", 1, 1, "so novo e Mateus")
      .Build();
}

struct Scan {
  std::string word;
  int scope = 3;
  int exact = 0;
  int whole = 0;
  int highlight = 0;
};

ScanResults ScanFor(const std::string& text, const Scan& s) {
  ScanSettings settings;
  settings.SearchScope = static_cast<Scope>(s.scope);  // as a saved search stores it
  settings.ExactMode = s.exact == 1;
  settings.WholeWordMode = s.whole == 1;
  settings.HighlightMode = s.highlight == 1;
  ScanResults results;
  std::size_t pos = 0;
  ScanScripture(text, pos, W(s.word), settings, results);
  EXPECT_LE(pos, text.size());
  // The window scans with the text's index: every result must be the same.
  const TextIndex index = TextIndex::Of(text);
  ScanResults indexed;
  std::size_t indexedPos = 0;
  ScanScripture(ScanText(text, index), indexedPos, W(s.word), settings, indexed);
  EXPECT_EQ(indexedPos, pos) << s.word;
  EXPECT_EQ(indexed.HitPositions, results.HitPositions) << s.word;
  EXPECT_EQ(indexed.ResultRefs, results.ResultRefs) << s.word;
  EXPECT_EQ(indexed.ResultVerses, results.ResultVerses) << s.word;
  EXPECT_EQ(indexed.ResultExtra, results.ResultExtra) << s.word;
  EXPECT_EQ(indexed.MatchedForm, results.MatchedForm) << s.word;
  return results;
}

TEST(ScanScripture, CountsEveryOccurrence) {
  const std::string text = ScannerFixture();
  struct Case {
    Scan scan;
    std::size_t hits;
    const char* why;
  };
  const Case cases[] = {
      {{"ab"}, 1, "in aab: a failed attempt at the first a uses nothing up"},
      {{"aa"}, 3, "aab once, aaaa twice: no match inside a completed one"},
      {{"aaa"}, 1, "aaaa once"},
      {{"manuel"}, 2, "the m that ends a failed attempt at mm starts the word"},
      {{"lowed"}, 1, "followed"},
      {{"followed", 3, 0, 1}, 1, "a whole word at the end of a verse line"},
      {{"quien"}, 4, "folded: Quién and three quien"},
      {{"quien", 3, 0, 1}, 4, "whole word after ¿, «, ' and before a hyphen"},
      {{"deus", 3, 0, 1}, 2, "(Deus) and -Deus are whole; deus2 is not"},
      {{"jes", 3, 0, 1}, 1, "an accented letter is part of a word: Jesús is not jes"},
      {{"jes"}, 5, "Jesus, JESUS, jesús, Jesús and jes"},
      {{"fim", 3, 0, 1}, 6, "quoted, in parentheses, before - . or ×, after ÷; not beside º or ª"},
      {{"immanuel", 3, 0, 1}, 1, "a whole word right after the verse number"},
      {{"12"}, 0, "a digit never starts a match"},
      {{"a1b"}, 1, "digits inside a word compare normally"},
      {{"genesis"}, 1, "a book name matches verse text, never its heading"},
      {{"mateus", 2}, 1, "the first New-Testament heading is not matched either"},
      {{"novo", 1}, 0, "the Old Testament alone stops at the marker"},
      {{"novo", 2}, 1, ""},
      {{"velho", 2}, 0, "the New Testament alone starts at the marker"},
      {{"velho", 3}, 1, ""},
      {{"jesus"}, 4, "folded: JESUS, Jesus, jesús and Jesús"},
      {{"jesus", 3, 1}, 0, "exact: no form written exactly so"},
      {{"Jesus", 3, 1}, 1, ""},
      {{"palavra", 3, 0, 1}, 1, "whole word right after the verse number"},
      {{"fim"}, 8, ""},
      {{"assim", 3, 0, 1}, 3, "whole word after a quote or parenthesis; nassim is not"},
      {{"assim"}, 4, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScanFor(text, c.scan).HitPositions.size(), c.hits) << c.scan.word << ": " << c.why;
  }
}

// Whatever a query begins with, headings and the layout's markers are never
// part of a match: a ">" and its heading line are passed over, the "+" is no
// text, and a match may run across verse lines but not into a heading.
TEST(ScanScripture, NoQueryMatchesAHeadingOrAMarker) {
  const std::string text = FixtureBible()
                               .Book("Gênesis", 2, 2)
                               .Verse("Gênesis", 1, 1, "no princípio")
                               .Verse("Gênesis", 1, 2, "a terra")
                               .Verse("Gênesis", 2, 1, "assim foram")
                               .Verse("Gênesis", 2, 2, "e havendo")
                               .Book("Mateus", 1, 1)
                               .Verse("Mateus", 1, 1, "livro")
                               .Build();
  struct Case {
    const char* word;
    int scope;
    std::vector<std::string> refs;  // the rows found
  };
  const Case cases[] = {
      {">Gênesis", 3, {}},
      {">genesis 2", 3, {}},
      {">", 3, {}},
      {">Mateus", 2, {}},
      {"+\r\n>Mateus", 3, {}},
      {"+\r", 3, {}},
      {"\r\n>Gênesis 2", 3, {}},
      {"terra\r\n>", 3, {}},
      {"\r\n+", 3, {}},
      {"havendo\r\n+", 3, {}},
      // Across a verse line end is not across a heading: the row is the verse
      // the match begins in.
      {"\r\n2 a", 3, {"Gênesis 1.1"}},
      {"terra\r\n", 3, {"Gênesis 1.2"}},
      // A digit never starts a match.
      {"2 a", 3, {}},
      {"1 livro", 2, {}},
  };
  for (const auto& c : cases) {
    const ScanResults r = ScanFor(text, {c.word, c.scope});
    std::vector<std::string> refs;
    for (const auto& ref : r.ResultRefs) refs.push_back(Cp1252ToUtf8(ref));
    EXPECT_EQ(refs, c.refs) << "'" << c.word << "'";
    EXPECT_EQ(r.HitPositions.size(), c.refs.size()) << "'" << c.word << "'";
  }
}

// A verse line of a quarter of a megabyte full of hits. The rows are the same
// as on short lines; how long building them takes is measured in bench/.
TEST(ScanScripture, BuildsTheRowsOfAVeryLongVerseLine) {
  std::string longVerse;
  for (int i = 0; i < 50000; ++i) longVerse += "amor ";
  // A number inside the text makes the rows after it count from it.
  const std::string text = FixtureBible()
                               .Book("Salmos", 2, 3)
                               .Verse("Salmos", 1, 2, longVerse + "7 amor")
                               .Verse("Salmos", 2, 1, "o amor")
                               .Build();
  const ScanResults r = ScanFor(text, {"amor", 3, 0, 0, 1});
  ASSERT_EQ(r.HitPositions.size(), 50002u);
  ASSERT_EQ(r.ResultCount(), 3);
  EXPECT_EQ(r.ResultRefs[0], "Salmos 1.2");
  EXPECT_EQ(r.ResultExtra[0], 49999);
  EXPECT_EQ(r.ResultVerses[0].size(), 2 + longVerse.size() + 6);
  EXPECT_TRUE(r.ResultVerses[0].starts_with("2 AMOR AMOR "));
  EXPECT_TRUE(r.ResultVerses[0].ends_with("AMOR 7 AMOR"));
  EXPECT_EQ(r.ResultRefs[1], "Salmos 1.7");
  EXPECT_EQ(r.ResultVerses[1], "7 AMOR");
  EXPECT_EQ(r.ResultExtra[1], 0);
  EXPECT_EQ(r.ResultRefs[2], "Salmos 2.1");
  EXPECT_EQ(r.ResultVerses[2], "1 o AMOR");
}

TEST(ScanScripture, BuildsOneRowPerVerseWithItsReference) {
  const std::string text = ScannerFixture();
  const ScanResults r = ScanFor(text, {"aa"});
  ASSERT_EQ(r.ResultCount(), 1);
  EXPECT_EQ(r.ResultRefs[0], W("Gênesis 1.1"));
  EXPECT_EQ(r.ResultVerses[0], "1 aab aaaa xa1b");
  EXPECT_EQ(r.ResultExtra[0], 2);
  EXPECT_EQ(r.HitPositions[0], text.find("aab") + 1);

  const ScanResults nt = ScanFor(text, {"novo"});
  ASSERT_EQ(nt.ResultCount(), 1);
  EXPECT_EQ(nt.ResultRefs[0], "Mateus 1.1");
}

TEST(ScanScripture, HighlightRaisesEveryFormOfTheFirstMatch) {
  const std::string text = ScannerFixture();
  const ScanResults r = ScanFor(text, {"senhor", 3, 0, 0, 1});
  EXPECT_EQ(r.MatchedForm, "Senhor");
  EXPECT_EQ(r.MatchedUpper, "SENHOR");
  ASSERT_EQ(r.ResultCount(), 1);
  EXPECT_EQ(r.ResultVerses[0], "3 o SENHOR disse ao SENHOR do SENHORio: SENHOR");
  EXPECT_EQ(r.ResultExtra[0], 3);

  const ScanResults plain = ScanFor(text, {"senhor"});
  EXPECT_TRUE(plain.MatchedForm.empty());
  EXPECT_EQ(plain.ResultVerses[0], "3 o Senhor disse ao senhor do senhorio: SENHOR");
}

TEST(HighlightForm, ComparesAccentedLettersByCaseOnly) {
  std::string verse = W("CORAÇÃO coração coracao");
  HighlightForm(verse, W("coração"), W("CORAÇÃO"));
  EXPECT_EQ(verse, W("CORAÇÃO CORAÇÃO coracao"));
}

TEST(ScanScripture, SeveralWordModeTakesNoVerseTextForLaterWords) {
  const std::string text = ScannerFixture();
  ScanSettings settings;
  settings.MultiWordMode = true;
  ScanResults results;
  std::size_t pos = 0;
  ScanScripture(text, pos, "velho", settings, results, 2);
  ASSERT_EQ(results.ResultCount(), 1);
  EXPECT_EQ(results.ResultRefs[0], W("Gênesis 1.6"));
  EXPECT_TRUE(results.ResultVerses[0].empty());
}

TEST(ScanScripture, ATextWithoutMarkersScansToItsEnd) {
  const std::string text = FixtureBible()
                               .Book("Salmos", 2, 2)
                               .Verse("Salmos", 2, 2, "ultimo fim")
                               .WithoutClosingMarker()
                               .Build();
  for (int scope : {1, 2, 3}) {
    const ScanResults r = ScanFor(text, {"fim", scope});
    EXPECT_EQ(r.HitPositions.size(), 1u) << "scope " << scope;
  }
}

class RecordingProgress : public ScanProgress {
 public:
  void Show(int bar, std::size_t maximum) override { shown[bar] = maximum; }
  void Move(int bar, std::size_t position) override { last[bar] = position; }
  void Hide(int) override {}
  std::size_t shown[4] = {};
  std::size_t last[4] = {};
};

TEST(ScanScripture, MovesTheProgressBarsToTheirEnds) {
  const std::string text = ScannerFixture();
  ScanSettings settings;
  ScanResults results;
  RecordingProgress progress;
  std::size_t pos = 0;
  ScanScripture(text, pos, "fim", settings, results, 1, &progress);
  EXPECT_EQ(progress.shown[1], text.size());
  EXPECT_EQ(progress.last[1], text.size());
  EXPECT_EQ(progress.shown[2], 7u);  // hits - 1
  EXPECT_EQ(progress.last[2], 7u);
}

// Texts with no heading: a word at the very start and the very end is found,
// and the text's ends bound a whole word.
TEST(ScanScripture, FindsWordsAtTheTextsEnds) {
  struct Case {
    const char* text;
    const char* word;
    int whole;
    std::vector<std::size_t> hits;  // 1-based
  };
  const Case cases[] = {
      {"amor e amor", "amor", 0, {1, 8}},
      {"amor e amor", "amor", 1, {1, 8}},
      {"amores e amor", "amor", 1, {10}},
      {"amor", "amor", 1, {1}},
      {"amo", "amor", 0, {}},
      {"aaaa", "aa", 0, {1, 3}},
      {"aab", "ab", 0, {2}},
  };
  for (const auto& c : cases) {
    const ScanResults r = ScanFor(c.text, {c.word, 3, 0, c.whole});
    EXPECT_EQ(r.HitPositions, c.hits) << c.text << " / " << c.word;
  }
}

// The scanner's rules walked one byte at a time, as plainly as they are said:
// every place the word lies, left to right, the next looked for after the end
// of the last; a heading passed over, the "+" that ends an Old-Testament scan;
// no start on a digit; a whole word with no letter or digit beside it. The
// scanner must find exactly these hits however it gets there.
bool IsLetterOrDigit(unsigned char c) {
  if (std::isalnum(c) && c < 0x80) return true;
  if (c >= 0xC0) return c != 0xD7 && c != 0xF7;  // À..ÿ but × and ÷
  const std::string others = "\x83\x8A\x8C\x8E\x9A\x9C\x9E\x9F\xAA\xB5\xBA";  // ƒŠŒŽšœžŸªµº
  return others.find(static_cast<char>(c)) != std::string::npos;
}

std::vector<std::size_t> HitsByTheRules(const std::string& text, const std::string& word,
                                        const ScanSettings& settings) {
  const auto read = [&](char c) { return settings.ExactMode ? c : FoldChar(c); };
  const std::string w = settings.ExactMode ? word : FoldText(word);
  const std::size_t n = text.size();
  std::size_t i = 0;  // 0-based: where the next occurrence may start
  if (settings.SearchScope == Scope::NewTestament) {
    const std::size_t plus = text.find('+');
    if (plus != std::string::npos) {
      i = plus + 1;
      for (std::size_t k = 0; k <= 20 && plus + k < n; ++k) {
        if (text[plus + k] == '>') {
          i = plus + k;
          break;
        }
      }
    }
  }
  const auto isMarker = [](char c) { return c == '>' || c == '+'; };
  const auto bounded = [&](std::size_t at) {
    return at >= n || !IsLetterOrDigit(static_cast<unsigned char>(text[at]));
  };
  std::vector<std::size_t> hits;
  while (i < n) {
    if (text[i] == '+') {
      if (settings.SearchScope == Scope::OldTestament) break;
      ++i;
      continue;
    }
    if (text[i] == '>') {  // the heading line, to its CR
      const std::size_t cr = text.find('\r', i + 1);
      i = cr == std::string::npos ? n : cr + 1;
      continue;
    }
    bool lies = i + w.size() <= n && !(text[i] >= '0' && text[i] <= '9');
    for (std::size_t k = 0; lies && k < w.size(); ++k) {
      lies = !isMarker(text[i + k]) && read(text[i + k]) == w[k];
    }
    const bool whole = (i == 0 || bounded(i - 1)) && bounded(i + w.size());
    if (lies && (!settings.WholeWordMode || whole)) {
      hits.push_back(i + 1);
      i += w.size();
    } else {
      ++i;
    }
  }
  return hits;
}

TEST(ScanScripture, FindsWhatTheByteByByteRulesFindOnRandomTexts) {
  // Few letters, many of them the word's own, in runs, with accents, capitals,
  // digits, headings and the "+" line: where a fast scan could lose its place.
  const std::string alphabet = W("aAáãbBcllLLoOóvVeEéê1 .:,;?!\r\n>>+¿(-º×");
  const std::string words[] = {"la",  "ll", "lo",  "love", "LOVE", "lla", "ala", "aa",
                               "aaa", "vé", "a b", "o",    "e.",   "lol", "a1",  "l-a"};
  // Texts of whole words as well, a few of them among much else, where most
  // blocks of the index lack some letter pair of the word and the scan passes
  // over them.
  const std::string pieces[] = {"love", "Lové", "lord", "shepherd",       "vé",
                                "lo",   "vel",  "la",   "\r\n>Lo 1 \r\n", "\r\n+\r\n"};
  const std::string filler[] = {"ab ab ab ab ", "cd. cd ", "1 ", "\r\n"};
  std::mt19937 random(2026);
  for (int round = 0; round < 500; ++round) {
    std::string text;
    // A few texts longer than the stretch the scanner reads at a time, so a
    // heading or an attempt may run across from one stretch into the next.
    const bool ofWords = round >= 400;
    const std::size_t length = round % 400 < 3 ? 70000 + random() % 30000
                               : ofWords       ? 1 + random() % 2000
                                               : 1 + random() % 300;
    while (text.size() < length) {
      if (ofWords) {
        text += random() % 16 == 0 ? W(pieces[random() % std::size(pieces)])
                                   : filler[random() % std::size(filler)];
      } else {
        text += alphabet[random() % alphabet.size()];
      }
    }
    const TextIndex index = TextIndex::Of(text);
    for (const std::string& word : words) {
      for (int modes = 0; modes < 16; ++modes) {
        ScanSettings settings;
        settings.ExactMode = (modes & 1) != 0;
        settings.WholeWordMode = (modes & 2) != 0;
        settings.SearchScope = (modes & 4) != 0   ? Scope::OldTestament
                               : (modes & 8) != 0 ? Scope::NewTestament
                                                  : Scope::WholeBible;
        const std::vector<std::size_t> expected = HitsByTheRules(text, W(word), settings);
        // Alone, and with the index the window makes: the same hits.
        for (const ScanText scanned : {ScanText(text), ScanText(text, index)}) {
          ScanResults results;
          std::size_t pos = 0;
          ScanScripture(scanned, pos, W(word), settings, results);
          ASSERT_EQ(results.HitPositions, expected)
              << "word \"" << word << "\", modes " << modes << ", indexed "
              << (scanned.Index != nullptr) << ", text \"" << text << "\"";
        }
      }
    }
  }
}

}  // namespace
}  // namespace lumeira
