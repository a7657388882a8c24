#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "notes/style_code.h"
#include "platform/stored_color.h"

namespace lumeira {

// The panes and lists whose font and background the reader can choose: the
// reading pane, the prophecy view's two panes and every list.
enum class PreferenceTarget { ReadingPane, ProphecyPane, FulfilmentPane, Lists };
inline constexpr std::array<PreferenceTarget, 4> kPreferenceTargets = {
    PreferenceTarget::ReadingPane, PreferenceTarget::ProphecyPane, PreferenceTarget::FulfilmentPane,
    PreferenceTarget::Lists};

// A font file: each value only when its line is there. Styles is empty for a
// code outside 1..16, which leaves the control's styles as they were.
struct FontPreference {
  std::optional<std::string> Name;  // Windows-1252
  std::optional<int> Size;          // points
  std::optional<StoredColor> Color;
  std::optional<StyleSet> Styles;
};

// Re1_color.txt: the notes editor's background and the colour box entry.
struct NotesBackgroundPreference {
  std::optional<StoredColor> Color;
  std::optional<int> Index;
};

// Everything the folder Font holds, read once at start-up.
struct DisplayPreferences {
  std::array<FontPreference, 4> Fonts;                    // by PreferenceTarget
  std::array<std::optional<StoredColor>, 4> Backgrounds;  // by PreferenceTarget
  NotesBackgroundPreference NotesBackground;
};

// A number line as the files of the folder Font hold it: optional blanks, an
// optional sign and digits. Anything else yields nothing and the setting keeps
// its value.
std::optional<int> ParseNumberLine(const std::string& line);

std::string FontFilePath(const std::string& appDir, PreferenceTarget target);
std::string ColorFilePath(const std::string& appDir, PreferenceTarget target);
std::string NotesColorFilePath(const std::string& appDir);

// Missing files and missing or unreadable lines are no error: the value is
// simply absent. A file that exists but cannot be read throws FileError.
FontPreference ReadFontFile(const std::string& path);
NotesBackgroundPreference ReadColorFile(const std::string& path);
DisplayPreferences LoadDisplayPreferences(const std::string& appDir);

// Each replaces its whole file; FileError when it cannot be written.
void WriteFontFile(const std::string& path, const std::string& name, int size, StoredColor color,
                   const StyleSet& styles);
void WriteColorFile(const std::string& path, StoredColor color);
void WriteNotesColorFile(const std::string& path, StoredColor color, int index);

// The list font chosen with the font button never grows above 10 points.
inline int CapListFontSize(int points) {
  return points > 10 ? 10 : points;
}

}  // namespace lumeira
