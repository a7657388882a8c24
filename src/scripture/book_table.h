/*
 * Holds the fixed facts about the 66 books in one compile-time table, from which the name tables,
 * the chapter counts and the book indexes are derived. A row's position is its identity: index i
 * is book number i + 1, so moving a row renumbers the book. For each edition a row gives the
 * heading name and a source for the folded name used in comparisons. The strings are UTF-8 while
 * the derived tables are Windows-1252, so lengths differ: "Gênesis" takes 8 bytes here and 7
 * there.
 */
#pragma once

#include <array>
#include <string_view>

namespace lumeira {

// The array takes its size from this number. A row too many fails to compile, but with one too few
// the last row would be left without names and with 0 chapters, and the table itself would still
// compile.
inline constexpr int kBookCount = 66;
// As an index this is 39: Malachi, book 39, ends the Old Testament at index 38, and Matthew
// follows at 39. Loops over indexes therefore split at this value minus one.
inline constexpr int kFirstNewTestamentBook = 40;  // book numbers count from 1

// One row of the book table: the book's names in the three editions (UTF-8;
// the tables built from it are Windows-1252) and its number of chapters.
struct BookRow {
  std::string_view Portuguese;
  // Goes into the folded table with no lowering on the way, so an entry has to be stored already
  // folded: "Êxodo" as "exodo".
  std::string_view PortugueseFolded;
  // Serves as heading name and, lowered, as folded name. BookIndex also searches this column at
  // build time, so respelling "Job", "Psalms" or "Isaiah" stops the build.
  std::string_view English;
  // Used for headings and the book list only; the folded Spanish name comes from the next column.
  std::string_view Spanish;
  // Written without accents, so that lowering alone gives the folded name: "GENESIS" becomes
  // "genesis".
  std::string_view SpanishCapitals;
  // One count for all three editions. The checks on an imported source measure against it: Ruth
  // has 4, so an absent chapter 4 is reported as missing and a chapter 5 as extra.
  int Chapters;
};

// One row per book, in canonical order: index 0 is Genesis, 65 Revelation.
inline constexpr std::array<BookRow, kBookCount> kBookTable = {{
    {"Gênesis", "genesis", "Genesis", "Génesis", "GENESIS", 50},
    {"Êxodo", "exodo", "Exodus", "Éxodo", "EXODO", 40},
    {"Levítico", "levitico", "Leviticus", "Levítico", "LEVITICO", 27},
    {"Números", "numeros", "Numbers", "Números", "NUMEROS", 36},
    {"Deuteronômio", "deuteronomio", "Deuteronomy", "Deuteronomio", "DEUTERONOMIO", 34},
    {"Josué", "josue", "Joshua", "Josué", "JOSUE", 24},
    {"Juízes", "juizes", "Judges", "Jueces", "JUECES", 21},
    {"Rute", "rute", "Ruth", "Rut", "RUT", 4},
    {"I Samuel", "i samuel", "I Samuel", "I Samuel", "I SAMUEL", 31},
    {"II Samuel", "ii samuel", "II Samuel", "II Samuel", "II SAMUEL", 24},
    {"I Reis", "i reis", "I Kings", "I Reyes", "I REYES", 22},
    {"II Reis", "ii reis", "II Kings", "II Reyes", "II REYES", 25},
    {"I Crônicas", "i cronicas", "I Chronicles", "I Crónicas", "I CRONICAS", 29},
    {"II Crônicas", "ii cronicas", "II Chronicles", "II Crónicas", "II CRONICAS", 36},
    {"Esdras", "esdras", "Ezra", "Esdras", "ESDRAS", 10},
    {"Neemias", "neemias", "Nehemiah", "Nehemías", "NEHEMIAS", 13},
    {"Ester", "ester", "Esther", "Ester", "ESTER", 10},
    // Job: the Portuguese folded entry keeps "Jó" so it never equals a folded
    // key; the lookup recognises Job through its own written forms.
    {"Jó", "Jó", "Job", "Job", "Job", 42},
    {"Salmos", "salmos", "Psalms", "Salmos", "SALMOS", 150},
    {"Provérbios", "proverbios", "Proverbs", "Proverbios", "PROVERBIOS", 31},
    {"Eclesiastes", "eclesiastes", "Ecclesiastes", "Eclesiastés", "ECLESIASTES", 12},
    // The English headings name book 22 "Song" and book 50 "Phillipians".
    {"Cantares", "cantares", "Song", "Cantares", "CANTARES", 8},
    {"Isaías", "isaias", "Isaiah", "Isaías", "ISAIAS", 66},
    {"Jeremias", "jeremias", "Jeremiah", "Jeremías", "JEREMIAS", 52},
    {"Lamentações", "lamentacoes", "Lamentations", "Lamentaciones", "LAMENTACIONES", 5},
    {"Ezequiel", "ezequiel", "Ezekiel", "Ezequiel", "EZEQUIEL", 48},
    {"Daniel", "daniel", "Daniel", "Daniel", "DANIEL", 12},
    {"Oséias", "oseias", "Hosea", "Oseas", "OSEAS", 14},
    {"Joel", "joel", "Joel", "Joel", "JOEL", 3},
    {"Amós", "amos", "Amos", "Amós", "AMOS", 9},
    {"Obadias", "obadias", "Obadiah", "Abdías", "ABDIAS", 1},
    {"Jonas", "jonas", "Jonah", "Jonás", "JONAS", 4},
    {"Miquéias", "miqueias", "Micah", "Miqueas", "MIQUEAS", 7},
    {"Naum", "naum", "Nahum", "Nahum", "NAHUM", 3},
    {"Habacuque", "habacuque", "Habakkuk", "Habacuc", "HABACUC", 3},
    {"Sofonias", "sofonias", "Zephaniah", "Sofonías", "SOFONIAS", 3},
    {"Ageu", "ageu", "Haggai", "Hageo", "HAGEO", 2},
    {"Zacarias", "zacarias", "Zechariah", "Zacarías", "ZACARIAS", 14},
    {"Malaquias", "malaquias", "Malachi", "Malaquías", "MALAQUIAS", 4},
    {"Mateus", "mateus", "Matthew", "Mateo", "MATEO", 28},
    {"Marcos", "marcos", "Mark", "Marcos", "MARCOS", 16},
    {"Lucas", "lucas", "Luke", "Lucas", "LUCAS", 24},
    {"João", "joao", "John", "Juan", "JUAN", 21},
    {"Atos", "atos", "Acts", "Hechos", "HECHOS", 28},
    {"Romanos", "romanos", "Romans", "Romanos", "ROMANOS", 16},
    {"I Coríntios", "i corintios", "I Corinthians", "I Corintios", "I CORINTIOS", 16},
    {"II Coríntios", "ii corintios", "II Corinthians", "II Corintios", "II CORINTIOS", 13},
    {"Gálatas", "galatas", "Galatians", "Gálatas", "GALATAS", 6},
    {"Efésios", "efesios", "Ephesians", "Efesios", "EFESIOS", 6},
    {"Filipenses", "filipenses", "Phillipians", "Filipenses", "FILIPENSES", 4},
    {"Colossenses", "colossenses", "Colossians", "Colosenses", "COLOSENSES", 4},
    {"I Tessalonicenses", "i tessalonicenses", "I Thessalonians", "I Tesalonicenses",
     "I TESALONICENSES", 5},
    {"II Tessalonicenses", "ii tessalonicenses", "II Thessalonians", "II Tesalonicenses",
     "II TESALONICENSES", 3},
    {"I Timóteo", "i timoteo", "I Timothy", "I Timoteo", "I TIMOTEO", 6},
    {"II Timóteo", "ii timoteo", "II Timothy", "II Timoteo", "II TIMOTEO", 4},
    {"Tito", "tito", "Titus", "Tito", "TITO", 3},
    {"Filemom", "filemom", "Philemon", "Filemón", "FILEMON", 1},
    {"Hebreus", "hebreus", "Hebrews", "Hebreos", "HEBREOS", 13},
    {"Tiago", "tiago", "James", "Santiago", "SANTIAGO", 5},
    {"I Pedro", "i pedro", "I Peter", "I Pedro", "I PEDRO", 5},
    {"II Pedro", "ii pedro", "II Peter", "II Pedro", "II PEDRO", 3},
    {"I João", "i joao", "I John", "I Juan", "I JUAN", 5},
    {"II João", "ii joao", "II John", "II Juan", "II JUAN", 1},
    {"III João", "iii joao", "III John", "III Juan", "III JUAN", 1},
    {"Judas", "judas", "Jude", "Judas", "JUDAS", 1},
    {"Apocalipse", "apocalipse", "Revelation", "Apocalipsis", "APOCALIPSIS", 22},
}};

}  // namespace lumeira
