#pragma once

#include <QString>
#include <string>

namespace lumeira {

// The window's one pair of conversions between the engine's Windows-1252 texts
// and Qt's strings.
QString ToQString(const std::string& cp1252);
std::string FromQString(const QString& text);

// Engine texts end their lines with CR LF; the text panes want one "\n" per line
// break (a lone CR counts as one too).
QString ToPaneText(const std::string& cp1252);
// The pane's text back with the engine's CR LF line ends.
std::string FromPaneText(const QString& text);
// The same in UTF-8, for what must keep every character (an export).
std::string PaneTextToUtf8(const QString& text);

}  // namespace lumeira
