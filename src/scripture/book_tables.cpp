#include "scripture/book_tables.h"

#include "base/cp1252.h"
#include "base/folding.h"

namespace lumeira {

const std::array<int, kBookCount> kChapterCounts = {
    50, 40, 27, 36, 34, 24, 21, 4, 31, 24, 22, 25, 29, 36, 10, 13, 10, 42, 150, 31, 12, 8,
    66, 52, 5,  48, 12, 14, 3,  9, 1,  4,  7,  3,  3,  3,  2,  14, 4,  28, 16,  24, 21, 28,
    16, 16, 13, 6,  6,  4,  4,  5, 3,  6,  4,  3,  1,  13, 5,  5,  3,  5,  1,   1,  1,  22};

namespace {

struct BookRow {
  std::string_view portuguese;
  std::string_view portugueseFolded;
  std::string_view english;
  std::string_view spanish;
  std::string_view spanishCapitals;
};

// One row per book, in canonical order (UTF-8 here, Windows-1252 in the tables).
constexpr BookRow kBooks[kBookCount] = {
    {"Gênesis", "genesis", "Genesis", "Génesis", "GENESIS"},
    {"Êxodo", "exodo", "Exodus", "Éxodo", "EXODO"},
    {"Levítico", "levitico", "Leviticus", "Levítico", "LEVITICO"},
    {"Números", "numeros", "Numbers", "Números", "NUMEROS"},
    {"Deuteronômio", "deuteronomio", "Deuteronomy", "Deuteronomio", "DEUTERONOMIO"},
    {"Josué", "josue", "Joshua", "Josué", "JOSUE"},
    {"Juízes", "juizes", "Judges", "Jueces", "JUECES"},
    {"Rute", "rute", "Ruth", "Rut", "RUT"},
    {"I Samuel", "i samuel", "I Samuel", "I Samuel", "I SAMUEL"},
    {"II Samuel", "ii samuel", "II Samuel", "II Samuel", "II SAMUEL"},
    {"I Reis", "i reis", "I Kings", "I Reyes", "I REYES"},
    {"II Reis", "ii reis", "II Kings", "II Reyes", "II REYES"},
    {"I Crônicas", "i cronicas", "I Chronicles", "I Crónicas", "I CRONICAS"},
    {"II Crônicas", "ii cronicas", "II Chronicles", "II Crónicas", "II CRONICAS"},
    {"Esdras", "esdras", "Ezra", "Esdras", "ESDRAS"},
    {"Neemias", "neemias", "Nehemiah", "Nehemías", "NEHEMIAS"},
    {"Ester", "ester", "Esther", "Ester", "ESTER"},
    // Job: the Portuguese folded entry keeps "Jó" so it never equals a folded
    // key; the lookup recognises Job through its own written forms.
    {"Jó", "Jó", "Job", "Job", "Job"},
    {"Salmos", "salmos", "Psalms", "Salmos", "SALMOS"},
    {"Provérbios", "proverbios", "Proverbs", "Proverbios", "PROVERBIOS"},
    {"Eclesiastes", "eclesiastes", "Ecclesiastes", "Eclesiastés", "ECLESIASTES"},
    // The English headings name book 22 "Song" and book 50 "Phillipians".
    {"Cantares", "cantares", "Song", "Cantares", "CANTARES"},
    {"Isaías", "isaias", "Isaiah", "Isaías", "ISAIAS"},
    {"Jeremias", "jeremias", "Jeremiah", "Jeremías", "JEREMIAS"},
    {"Lamentações", "lamentacoes", "Lamentations", "Lamentaciones", "LAMENTACIONES"},
    {"Ezequiel", "ezequiel", "Ezekiel", "Ezequiel", "EZEQUIEL"},
    {"Daniel", "daniel", "Daniel", "Daniel", "DANIEL"},
    {"Oséias", "oseias", "Hosea", "Oseas", "OSEAS"},
    {"Joel", "joel", "Joel", "Joel", "JOEL"},
    {"Amós", "amos", "Amos", "Amós", "AMOS"},
    {"Obadias", "obadias", "Obadiah", "Abdías", "ABDIAS"},
    {"Jonas", "jonas", "Jonah", "Jonás", "JONAS"},
    {"Miquéias", "miqueias", "Micah", "Miqueas", "MIQUEAS"},
    {"Naum", "naum", "Nahum", "Nahum", "NAHUM"},
    {"Habacuque", "habacuque", "Habakkuk", "Habacuc", "HABACUC"},
    {"Sofonias", "sofonias", "Zephaniah", "Sofonías", "SOFONIAS"},
    {"Ageu", "ageu", "Haggai", "Hageo", "HAGEO"},
    {"Zacarias", "zacarias", "Zechariah", "Zacarías", "ZACARIAS"},
    {"Malaquias", "malaquias", "Malachi", "Malaquías", "MALAQUIAS"},
    {"Mateus", "mateus", "Matthew", "Mateo", "MATEO"},
    {"Marcos", "marcos", "Mark", "Marcos", "MARCOS"},
    {"Lucas", "lucas", "Luke", "Lucas", "LUCAS"},
    {"João", "joao", "John", "Juan", "JUAN"},
    {"Atos", "atos", "Acts", "Hechos", "HECHOS"},
    {"Romanos", "romanos", "Romans", "Romanos", "ROMANOS"},
    {"I Coríntios", "i corintios", "I Corinthians", "I Corintios", "I CORINTIOS"},
    {"II Coríntios", "ii corintios", "II Corinthians", "II Corintios", "II CORINTIOS"},
    {"Gálatas", "galatas", "Galatians", "Gálatas", "GALATAS"},
    {"Efésios", "efesios", "Ephesians", "Efesios", "EFESIOS"},
    {"Filipenses", "filipenses", "Phillipians", "Filipenses", "FILIPENSES"},
    {"Colossenses", "colossenses", "Colossians", "Colosenses", "COLOSENSES"},
    {"I Tessalonicenses", "i tessalonicenses", "I Thessalonians", "I Tesalonicenses",
     "I TESALONICENSES"},
    {"II Tessalonicenses", "ii tessalonicenses", "II Thessalonians", "II Tesalonicenses",
     "II TESALONICENSES"},
    {"I Timóteo", "i timoteo", "I Timothy", "I Timoteo", "I TIMOTEO"},
    {"II Timóteo", "ii timoteo", "II Timothy", "II Timoteo", "II TIMOTEO"},
    {"Tito", "tito", "Titus", "Tito", "TITO"},
    {"Filemom", "filemom", "Philemon", "Filemón", "FILEMON"},
    {"Hebreus", "hebreus", "Hebrews", "Hebreos", "HEBREOS"},
    {"Tiago", "tiago", "James", "Santiago", "SANTIAGO"},
    {"I Pedro", "i pedro", "I Peter", "I Pedro", "I PEDRO"},
    {"II Pedro", "ii pedro", "II Peter", "II Pedro", "II PEDRO"},
    {"I João", "i joao", "I John", "I Juan", "I JUAN"},
    {"II João", "ii joao", "II John", "II Juan", "II JUAN"},
    {"III João", "iii joao", "III John", "III Juan", "III JUAN"},
    {"Judas", "judas", "Jude", "Judas", "JUDAS"},
    {"Apocalipse", "apocalipse", "Revelation", "Apocalipsis", "APOCALIPSIS"},
};

BookTables BuildTables(int edition) {
  BookTables t;
  t.BookNames.reserve(kBookCount);
  t.FoldedBookNames.reserve(kBookCount);
  for (const BookRow& row : kBooks) {
    switch (edition) {
      case 2:
        t.BookNames.push_back(W(row.english));
        t.FoldedBookNames.push_back(LowerAscii(W(row.english)));
        break;
      case 3:
        t.BookNames.push_back(W(row.spanish));
        t.FoldedBookNames.push_back(LowerAscii(W(row.spanishCapitals)));
        break;
      default:
        t.BookNames.push_back(W(row.portuguese));
        t.FoldedBookNames.push_back(W(row.portugueseFolded));
        break;
    }
  }
  return t;
}

}  // namespace

const BookTables& BookTablesFor(int edition) {
  static const BookTables tables[3] = {BuildTables(1), BuildTables(2), BuildTables(3)};
  if (edition == 2) return tables[1];
  if (edition == 3) return tables[2];
  return tables[0];
}

std::vector<std::string> BookListEntries(const BookTables& tables, const std::string& oldTestament,
                                         const std::string& newTestament) {
  std::vector<std::string> entries;
  entries.reserve(kBookCount + 3);
  entries.push_back("[" + oldTestament + "]");
  for (int i = 0; i < kFirstNewTestamentBook - 1; ++i) entries.push_back(tables.BookNames[i]);
  entries.emplace_back(" ");
  entries.push_back("[" + newTestament + "]");
  for (int i = kFirstNewTestamentBook - 1; i < kBookCount; ++i) {
    entries.push_back(tables.BookNames[i]);
  }
  return entries;
}

int BookIndexByName(const BookTables& tables, std::string_view name) {
  for (int i = 0; i < static_cast<int>(tables.BookNames.size()); ++i) {
    if (tables.BookNames[i] == name) return i;
  }
  return -1;
}

}  // namespace lumeira
