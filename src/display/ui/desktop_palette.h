#pragma once

#include <QPalette>
#include <QString>

class QApplication;

namespace lumeira {

// Which palette the window wears: the desktop's (its platform theme, a style
// named by QT_STYLE_OVERRIDE or -style), or dark or light whatever the desktop
// says, for a desktop that does not tell Qt (LUMEIRA_PALETTE=dark|light).
enum class PaletteChoice { Desktop, Dark, Light };

// The choice a LUMEIRA_PALETTE value makes; anything else leaves the desktop's.
PaletteChoice PaletteChoiceOf(const QString& value);

// The dark palette of the Fusion style: window and panes dark, text light.
QPalette DarkPalette();

// Sets the application's palette as chosen. Dark and light come with the Fusion
// style, whose drawing follows the palette, unless a style was named on the
// command line or in QT_STYLE_OVERRIDE. The window's own colours follow
// whatever palette is in force when it is built.
void ApplyPaletteChoice(QApplication& app, PaletteChoice choice);

// LUMEIRA_PALETTE, read and applied: the application start's one call.
void FollowDesktopPalette(QApplication& app);

}  // namespace lumeira
