#pragma once

#include <QColor>
#include <cstdint>

#include "platform/stored_color.h"

class QComboBox;
class QWidget;

namespace lumeira {

// The colour a stored value stands for on this desktop: a plain colour as it
// is, a system colour as the palette's colour of that role now.
QColor ResolveStoredColor(StoredColor color);

// Sets the background of a text pane or list.
void SetBackground(QWidget* widget, const QColor& colour);
// Sets the text colour of a pane or list.
void SetTextColour(QWidget* widget, const QColor& colour);
QColor TextColour(const QWidget* widget);

// Fills a colour box with the named colours, a swatch beside each name.
void FillColourBox(QComboBox* box);
// The first entry of the box whose colour equals `colour` exactly, or -1.
int ColourBoxIndexOf(const QComboBox* box, const QColor& colour);
QColor ColourBoxColour(const QComboBox* box, int index);

}  // namespace lumeira
