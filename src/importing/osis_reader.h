#pragma once

#include <string>
#include <string_view>

#include "importing/bible_builder.h"

namespace lumeira::ingest {

// Reads the verse texts of an OSIS document into the builder. Verses may be
// containers (<verse osisID="Gen.1.1">...</verse>) or milestones (<verse
// sID=.../> ... <verse eID=.../>); notes and titles are left out, the text of
// every other element (w, transChange, q, divineName ...) is kept. Text
// outside verses (introductions, headings between verses) is not scripture and
// is dropped. Books outside the 66 are noted in the builder and skipped.
// Throws LumeiraError, naming sourceName and the line, for broken markup and for
// a document that ends before its elements are closed (a file cut off).
void ReadOsis(std::string_view xml, const std::string& sourceName, BibleBuilder& builder);

// The text of one verse entry of an OSIS SWORD module (a fragment that may
// also hold the headings, paragraph milestones and notes of that verse). With
// strongTags, its words' Strong's numbers are marked in it for the builder
// (strong_tags.h), as ReadOsis always marks them.
std::string OsisVerseText(std::string_view fragment, bool strongTags = false);

}  // namespace lumeira::ingest
