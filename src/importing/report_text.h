#pragma once

#include <cstddef>
#include <string>

namespace lumeira::ingest {

// Pieces of the importer's console report, which is UTF-8.

// 31102 -> "31,102", as the report prints counts.
std::string Grouped(std::size_t number);

// The English name of book 1..66: the reader of a console report may not have
// the edition's language, and every book is told apart by them.
std::string EnglishName(int book);

// "Genesis 1:3" (a damaged source may well have "Genesis 1:0").
std::string PlaceOf(int book, int chapter, int verse);

}  // namespace lumeira::ingest
