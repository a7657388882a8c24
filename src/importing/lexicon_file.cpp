#include "importing/lexicon_file.h"

#include <algorithm>

#include "importing/xml_tokens.h"

namespace lumeira::ingest {

namespace {

// Runs of white space as one space, trimmed; the module's braces around
// words of the King James Version ("{angels}") are no text of their own.
std::string OneLine(std::string_view text) {
  std::string withoutBraces(text);
  std::erase_if(withoutBraces, [](char c) { return c == '{' || c == '}'; });
  return SqueezedBlanks(withoutBraces);
}

// "StrongsHebrew:433", "StrongsGreek:0025" -> "H433", "G25".
std::string ReferenceText(std::string_view target, Lexicon fallback) {
  Lexicon lexicon = fallback;
  if (target.find("Hebrew") != std::string_view::npos) lexicon = Lexicon::Hebrew;
  if (target.find("Greek") != std::string_view::npos) lexicon = Lexicon::Greek;
  const std::size_t colon = target.rfind(':');
  std::string_view digits = colon == std::string_view::npos ? target : target.substr(colon + 1);
  while (!digits.empty() && (digits.front() == 'H' || digits.front() == 'G')) {
    digits.remove_prefix(1);
  }
  std::string text(1, LexiconLetter(lexicon));
  text += digits;
  if (const auto number = ParseStrongNumber(text)) return StrongNumberText(*number);
  return {};
}

// The definition's gloss: without the derivation and the renderings of the
// King James Version that follow ":-" / ":--", its first clause.
std::string Gloss(std::string_view definition, bool derivationApart) {
  std::string text = OneLine(definition);
  for (const std::string_view renderings : {":-", " - ", ": -"}) {
    if (const auto at = text.find(renderings); at != std::string::npos) text.resize(at);
  }
  // Hebrew entries begin with their derivation as the first clause ("Plural
  // of H433;", "A primitive root;").
  if (!derivationApart) {
    if (const auto semicolon = text.find(';');
        semicolon != std::string::npos && semicolon + 1 < text.size()) {
      text.erase(0, semicolon + 1);
    }
  }
  if (const auto semicolon = text.find(';'); semicolon != std::string::npos) {
    text.resize(semicolon);
  }
  text = OneLine(text);
  while (!text.empty() &&
         (text.back() == ':' || text.back() == ',' || text.back() == '.' || text.back() == ' ')) {
    text.pop_back();
  }
  if (text.size() > kShortDefinitionBytes) {
    constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
    std::size_t cut = kShortDefinitionBytes - kEllipsis.size();
    while (cut > 0 && text[cut] != ' ') --cut;
    text.resize(cut);
    while (!text.empty() && (text.back() == ' ' || text.back() == ',')) text.pop_back();
    text += kEllipsis;
  }
  return text;
}

// The full entry as the file holds it: blanks squeezed, line breaks kept as
// "\n", a backslash doubled.
std::string Escaped(std::string_view text) {
  std::string out;
  std::size_t start = 0;
  bool firstLine = true;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string line = OneLine(text.substr(start, end - start));
    if (!line.empty()) {
      if (!firstLine) out += "\\n";
      firstLine = false;
      for (const char c : line) {
        if (c == '\\') out += '\\';
        out += c;
      }
    }
    start = end + 1;
  }
  return out;
}

}  // namespace

LexiconEntry ParseLexiconEntry(StrongNumber number, std::string_view markup) {
  LexiconEntry entry;
  entry.Number = number;
  std::string full;
  std::string definition;  // the <def> text outside <orig>
  bool sawOrig = false;
  // Where the text of the tokens goes.
  std::string* field = nullptr;
  int defDepth = 0;
  int origDepth = 0;
  int skipDepth = 0;       // <orth type="writing">: the word in Beta code
  int referenceDepth = 0;  // inside <ref>: its own text is replaced by the number
  std::string_view fieldElement;

  XmlTokenizer tokenizer(markup, "lexicon entry " + StrongNumberText(number));
  XmlToken token;
  try {
    while (tokenizer.Next(token)) {
      if (token.Kind == TokenKind::Text) {
        if (skipDepth > 0 || referenceDepth > 0) continue;
        if (field != nullptr) {
          *field += token.Text;
          continue;
        }
        full += token.Text;
        if (defDepth > 0 && origDepth == 0) definition += token.Text;
        continue;
      }
      const bool opens = token.Kind == TokenKind::StartTag;
      const bool closes = token.Kind == TokenKind::EndTag;
      if (field != nullptr) {
        if (closes && token.Name == fieldElement) field = nullptr;
        continue;
      }
      if (token.Name == "orth" && closes && skipDepth > 0) {
        --skipDepth;
        continue;
      }
      if (token.Name == "orth" || token.Name == "pron") {
        const std::string type = token.Attribute("type");
        if (token.Name == "orth" && type == "writing") {
          if (token.Kind == TokenKind::StartTag) ++skipDepth;
          continue;
        }
        if (!opens) continue;
        std::string* target = token.Name == "pron" ? &entry.Pronunciation
                              : type == "trans"    ? &entry.Transliteration
                                                   : &entry.Original;
        if (target->empty()) {
          field = target;
          fieldElement = token.Name;
        } else {
          // Further forms (the feminine and neuter of an article) stay in
          // the entry's text.
          full += ' ';
        }
        continue;
      }
      if (token.Name == "def") {
        if (opens) ++defDepth;
        if (closes && defDepth > 0) --defDepth;
        full += ' ';
        definition += ' ';
      } else if (token.Name == "orig") {
        sawOrig = true;
        if (opens) ++origDepth;
        if (closes && origDepth > 0) --origDepth;
      } else if (token.Name == "ref") {
        if (opens) {
          ++referenceDepth;
          const std::string reference = ReferenceText(token.Attribute("target"), number.Language);
          full += reference;
          if (defDepth > 0 && origDepth == 0) definition += reference;
        } else if (token.Kind == TokenKind::EmptyTag) {
          full += ReferenceText(token.Attribute("target"), number.Language);
        }
        if (closes && referenceDepth > 0) --referenceDepth;
      } else if (token.Name == "lb") {
        full += '\n';
        if (defDepth > 0) definition += ' ';
      } else if (BreaksWords(token.Name)) {
        full += ' ';
      }
    }
  } catch (const std::exception&) {
    // Broken markup: what was read so far stands.
  }
  entry.Original = OneLine(entry.Original);
  entry.Transliteration = OneLine(entry.Transliteration);
  entry.Pronunciation = OneLine(entry.Pronunciation);
  entry.ShortDefinition = Gloss(definition, sawOrig);
  entry.FullEntry = Escaped(full);
  return entry;
}

std::string LexiconFileBytes(const std::string& description, std::vector<LexiconEntry> entries) {
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const LexiconEntry& a, const LexiconEntry& b) { return a.Number < b.Number; });
  std::string bytes(kLexiconFirstLine);
  bytes += "\r\n";
  bytes += OneLine(description);
  bytes += "\r\n";
  const LexiconEntry* previous = nullptr;
  for (const LexiconEntry& entry : entries) {
    if (previous != nullptr && previous->Number == entry.Number) continue;
    previous = &entry;
    bytes += StrongNumberText(entry.Number);
    for (const std::string* field : {&entry.Original, &entry.Transliteration, &entry.Pronunciation,
                                     &entry.ShortDefinition, &entry.FullEntry}) {
      bytes += '\t';
      bytes += *field;
    }
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace lumeira::ingest
