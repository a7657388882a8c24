#pragma once

// A commentary the size of the Treasury of David (about 30 MB, Psalm 119 alone
// near 2 MB over 176 entries), for the benchmarks of the commentary beside the
// text: the imported tdavid.dat of the program directory when it is there,
// else one made up in its shape, written once into the temporary folder.

#include <filesystem>
#include <fstream>
#include <string>

namespace lumeira::bench {

inline std::string MadeUpParagraph(int psalm, int verse, int length) {
  std::string text = "On verse " + std::to_string(verse) + " of this psalm; compare [[19 " +
                     std::to_string(psalm) + ":" + std::to_string(verse) + "|Ps " +
                     std::to_string(psalm) + ":" + std::to_string(verse) + "]]. ";
  while (static_cast<int>(text.size()) < length) {
    text += "The words of the Lord are pure words, as silver tried in a furnace of earth. ";
  }
  return text;
}

// The path of the commentary file to read.
inline std::string BigCommentaryPath(const std::string& appDir) {
  const std::string imported = appDir + "Comentarios/tdavid.dat";
  if (std::filesystem::exists(imported)) return imported;
  const std::string made = (std::filesystem::temp_directory_path() / "lumeira-bench-tdavid.dat");
  if (std::filesystem::exists(made)) return made;
  std::ofstream out(made + ".part", std::ios::binary);
  out << "LUMEIRA COMMENTARY 1\r\nTDavid\tThe Treasury of David (made up)\r\n";
  for (int psalm = 1; psalm <= 150; ++psalm) {
    const bool longest = psalm == 119;
    out << "@19 " << psalm << " 0 0\r\n# Psalm " << psalm << "\r\n"
        << MadeUpParagraph(psalm, 1, 4000) << "\r\n";
    for (int verse = 1; verse <= (longest ? 176 : 12); ++verse) {
      out << "@19 " << psalm << " " << verse << " " << verse << "\r\n";
      for (int paragraph = 0; paragraph < 3; ++paragraph) {
        out << MadeUpParagraph(psalm, verse, longest ? 3300 : 5000) << "\r\n";
      }
    }
  }
  out.close();
  std::filesystem::rename(made + ".part", made);
  return made;
}

}  // namespace lumeira::bench
