#pragma once

#include <QColor>
#include <QPalette>

namespace lumeira {

// A palette is dark when its window is darker than the text written on it: a
// dark desktop theme, a dark style, or the dark palette the reader asked for.
bool IsDarkPalette(const QPalette& palette);

// A colour the window fixes for itself (the sky blue of the strips, the navy of
// the splash, the black of a caption), laid out for a light window: on a dark
// application palette the same hue with its lightness turned over, so a pale
// background becomes a deep one and dark text a pale one; on a light palette
// the colour as it is.
QColor OnPalette(const QColor& light);

}  // namespace lumeira
