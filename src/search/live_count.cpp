/*
 * Turns the text of the search box into a query and counts its hits and verses with the scanner or
 * the tag index. ReadLiveQuery decides whether there is something to count, CountQuery counts the
 * words in one text, and LiveCountText joins the labelled counts into one line. The scans of
 * CountQuery share the caller's scratch tables, so what a later step needs is taken out of them
 * before the next scan.
 */
#include "search/live_count.h"

#include <unordered_set>

namespace lumeira {

LiveQuery ReadLiveQuery(std::string_view boxText) {
  LiveQuery query;
  const BoxRequest request = ParseBoxRequest(boxText);
  // The query still has its default kind here, Nothing.
  if (request.RequestKind != BoxRequest::Kind::Search) return query;
  query.Words = SplitQuery(request.Text);
  switch (query.Words.QueryStatus) {
    case QueryWords::Status::Ok:
      query.QueryKind = LiveQuery::Kind::Count;
      break;
    case QueryWords::Status::WordTooShort:
      query.QueryKind = LiveQuery::Kind::WordTooShort;
      break;
    case QueryWords::Status::SameWordTwice:
      query.QueryKind = LiveQuery::Kind::SameWordTwice;
      break;
    case QueryWords::Status::TooManyWords:
      query.QueryKind = LiveQuery::Kind::TooManyWords;
      break;
  }
  return query;
}

QueryCount CountQuery(std::string_view text, const QueryWords& words, ScanSettings settings,
                      ScanResults& scratch, const TagIndex* tags) {
  const auto& w = words.Words;
  if (w[1].empty() && SearchesTag(tags, text, w[0])) {
    const std::vector<TagHit> hits = tags->FindTag(w[0], settings.SearchScope);
    QueryCount count;
    count.Hits = hits.size();
    for (std::size_t k = 0; k < hits.size(); ++k) {
      // Relies on the hits of one verse standing together: verses 5, 5, 9 give 3 hits and 2
      // verses.
      if (k == 0 || hits[k].Verse != hits[k - 1].Verse) ++count.Verses;
    }
    return count;
  }
  // As the second word of a several-word search the scanner lists the verses
  // but takes none of their texts: all a count needs.
  settings.HighlightMode = false;
  settings.MultiWordMode = true;
  std::size_t scanPos = 0;
  QueryCount count;
  ScanScripture(text, scanPos, w[0], settings, scratch, 2);
  if (w[1].empty()) {
    count.Hits = scratch.HitPositions.size();
    count.Verses = scratch.ResultRefs.size();
    return count;
  }
  if (scratch.HitPositions.empty()) return count;
  // Moved out because the scan for the second word works in the same scratch.
  const std::vector<std::string> first = std::move(scratch.ResultRefs);
  ScanScripture(text, scanPos, w[1], settings, scratch, 2);
  const std::unordered_set<std::string> second(scratch.ResultRefs.begin(),
                                               scratch.ResultRefs.end());
  std::unordered_set<std::string> third;
  if (!w[2].empty()) {
    ScanScripture(text, scanPos, w[2], settings, scratch, 3);
    third.insert(scratch.ResultRefs.begin(), scratch.ResultRefs.end());
  }
  std::size_t retained = 0;
  // If the first word lists verses A, B, C and the second B, C, two are retained; a third word
  // found only in C leaves one.
  for (const std::string& ref : first) {
    if (second.count(ref) && (w[2].empty() || third.count(ref))) ++retained;
  }
  scratch.Clear();
  count.Hits = retained;
  count.Verses = retained;
  return count;
}

// Without counts the line is empty; the separator goes in only once some text stands before it.
std::string LiveCountText(const std::vector<LabelledCount>& counts) {
  std::string text;
  for (const LabelledCount& count : counts) {
    if (!text.empty()) text += " \xB7 ";
    text += count.Label + ": " + std::to_string(count.Count.Hits) + " / " +
            std::to_string(count.Count.Verses);
  }
  return text;
}

}  // namespace lumeira
