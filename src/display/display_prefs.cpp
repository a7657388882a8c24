/*
 * Reads and writes the small text files under Font/ that hold fonts and background colors, one
 * value a line, so a value's meaning rests on its line number alone. LoadDisplayPreferences builds
 * each path from a target's stem and gathers what ReadFontFile and ReadColorFile find. A missing
 * or short file, or a line that is no number, does not fail the load: the value is left at its
 * default or at none.
 */
#include "display/display_prefs.h"

#include <charconv>
#include <vector>

#include "base/file_io.h"
#include "base/small_file.h"

namespace lumeira {
namespace {

// Indexed by the number of the PreferenceTarget, so the order must be the enum's.
constexpr std::string_view kStems[] = {"Mm1", "Mm2", "Mm3", "Lb1"};

std::string_view Stem(PreferenceTarget target) {
  return kStems[static_cast<int>(target)];
}

// At most the four lines a preference file holds.
std::vector<std::string> ReadLinesIfPresent(const std::string& path) {
  if (!FileExists(path)) return {};
  return ReadSmallFileLines(path, {.MaxLines = 4});
}

}  // namespace

std::optional<int> ParseNumberLine(const std::string& line) {
  std::size_t begin = line.find_first_not_of(" \t");
  std::size_t end = line.find_last_not_of(" \t");
  if (begin == std::string::npos) return std::nullopt;
  const char* first = line.data() + begin;
  const char* last = line.data() + end + 1;
  // from_chars takes a minus sign but no plus, so a plus is stepped over first: " +12 " gives 12.
  // A lone "+", "12 3" and a number too large for int give none.
  if (*first == '+') ++first;
  int value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

std::string FontFilePath(const std::string& appDir, PreferenceTarget target) {
  return appDir + "Font/" + std::string(Stem(target)) + "_font.txt";
}

std::string ColorFilePath(const std::string& appDir, PreferenceTarget target) {
  return appDir + "Font/" + std::string(Stem(target)) + "_color.txt";
}

std::string NotesColorFilePath(const std::string& appDir) {
  return appDir + "Font/Re1_color.txt";
}

FontPreference ReadFontFile(const std::string& path) {
  const std::vector<std::string> lines = ReadLinesIfPresent(path);
  FontPreference font;
  // An empty first line keeps the name the struct starts with.
  if (lines.size() > 0 && !lines[0].empty()) font.Name = lines[0];
  if (lines.size() > 1) font.Size = ParseNumberLine(lines[1]);
  if (lines.size() > 2) font.Color = ParseNumberLine(lines[2]);
  if (lines.size() > 3) {
    if (auto code = ParseNumberLine(lines[3])) font.Styles = StylesOfCode(*code);
  }
  return font;
}

NotesBackgroundPreference ReadColorFile(const std::string& path) {
  const std::vector<std::string> lines = ReadLinesIfPresent(path);
  NotesBackgroundPreference color;
  if (lines.size() > 0) color.Color = ParseNumberLine(lines[0]);
  if (lines.size() > 1) color.Index = ParseNumberLine(lines[1]);
  return color;
}

DisplayPreferences LoadDisplayPreferences(const std::string& appDir) {
  DisplayPreferences prefs;
  for (PreferenceTarget target : kPreferenceTargets) {
    prefs.Fonts[static_cast<int>(target)] = ReadFontFile(FontFilePath(appDir, target));
  }
  for (PreferenceTarget target : kPreferenceTargets) {
    // Only the color is kept here; the index in a second line counts for the notes alone.
    prefs.Backgrounds[static_cast<int>(target)] =
        ReadColorFile(ColorFilePath(appDir, target)).Color;
  }
  prefs.NotesBackground = ReadColorFile(NotesColorFilePath(appDir));
  return prefs;
}

void WriteFontFile(const std::string& path, const std::string& name, int size, StoredColor color,
                   const StyleSet& styles) {
  // The order is the one ReadFontFile counts on: name, size, color, style code.
  WriteFileAtomic(path, JoinLinesCrLf({name, std::to_string(size), std::to_string(color),
                                       std::to_string(StyleCode(styles))}));
}

void WriteColorFile(const std::string& path, StoredColor color) {
  WriteFileAtomic(path, JoinLinesCrLf({std::to_string(color)}));
}

void WriteNotesColorFile(const std::string& path, StoredColor color, int index) {
  // Color first, index second, as ReadColorFile takes them; the one-line file of WriteColorFile
  // leaves Index untouched there.
  WriteFileAtomic(path, JoinLinesCrLf({std::to_string(color), std::to_string(index)}));
}

}  // namespace lumeira
