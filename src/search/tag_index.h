#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "search/result_hit.h"
#include "search/scanner.h"

namespace lumeira {

// A word of the text that carries a tag (a Strong's number): where its tagged
// words start, 1-based as the scanner's hits, how far they reach, and which
// tagged verse it lies in (an ordinal that only tells verses apart).
struct TagHit {
  std::size_t Position = 0;
  std::size_t Length = 0;
  std::uint32_t Verse = 0;
};

// What a search asks of the tags of an edition's words without knowing where
// they come from: a query that names a tag is answered from them instead of
// being scanned for as a word. The index belongs to one text and answers for
// that text alone.
class TagIndex {
 public:
  virtual ~TagIndex() = default;

  // The text whose positions the hits give.
  virtual std::string_view TaggedText() const = 0;
  // Whether the query is a tag (a Strong's number, "H0430" or "G26").
  virtual bool NamesTag(std::string_view query) const = 0;
  // Every tagged element carrying the tag within the scope, in text order.
  virtual std::vector<TagHit> FindTag(std::string_view query, Scope scope) const = 0;
  // The words of a verse line ("16 For God so loved…", as the text holds it,
  // whatever the case) that carry the tag, as offsets in the line.
  virtual std::vector<TextSpan> TagSpansInLine(std::string_view query,
                                               std::string_view line) const = 0;
};

// Whether a search for query in text is a tag search answered by tags.
inline bool SearchesTag(const TagIndex* tags, std::string_view text, std::string_view query) {
  return tags != nullptr && tags->TaggedText().data() == text.data() &&
         tags->TaggedText().size() == text.size() && tags->NamesTag(query);
}

}  // namespace lumeira
