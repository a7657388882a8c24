/*
 * Turns stored colours into QColor, asking the current application palette when one names a system
 * colour, and reads or changes single palette roles of a widget. The combo box keeps only a swatch
 * and a name per entry: entry i stands for kNamedColors[i]. Filling, searching and lookup
 * therefore agree only while the box holds that table's entries in their order.
 */
#include "platform/ui/colour_box.h"

#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace lumeira {
namespace {

// The system colours the colour list offers, and a few more a preference file
// written elsewhere may hold, by their index.
QPalette::ColorRole RoleOfSystemColour(int index) {
  switch (index) {
    case 5:  // window background
      return QPalette::Base;
    case 8:  // window text
      return QPalette::Text;
    case 13:  // highlight
      return QPalette::Highlight;
    case 14:  // highlighted text
      return QPalette::HighlightedText;
    case 18:  // button text
      return QPalette::ButtonText;
    case 23:  // tool-tip text
      return QPalette::ToolTipText;
    case 24:  // tool-tip background
      return QPalette::ToolTipBase;
    case 15:  // button face
    // An index not listed still gives a usable colour, that of the button face.
    default:
      return QPalette::Button;
  }
}

}  // namespace

QColor ResolveStoredColor(StoredColor color) {
  if (IsSystemColor(color)) {
    return QApplication::palette().color(RoleOfSystemColour(SystemColorIndex(color)));
  }
  return QColor::fromRgb(RgbOfStoredColor(color));
}

void SetBackground(QWidget* widget, const QColor& colour) {
  // Changes a copy of the widget's own palette, so its other roles keep their colours.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, colour);
  widget->setPalette(palette);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

QColor TextColour(const QWidget* widget) {
  return widget->palette().color(QPalette::Text);
}

void FillColourBox(QComboBox* box) {
  for (const NamedColor& named : kNamedColors) {
    QPixmap swatch(14, 14);
    swatch.fill(ResolveStoredColor(named.Color));
    box->addItem(QIcon(swatch), QString::fromLatin1(named.Name.data(), named.Name.size()));
  }
}

int ColourBoxIndexOf(const QComboBox* box, const QColor& colour) {
  for (int i = 0; i < box->count(); ++i) {
    // Resolved again at each search, so a system entry matches by today's palette even if its
    // swatch was drawn under an earlier one.
    if (ColourBoxColour(box, i).rgb() == colour.rgb()) return i;
  }
  return -1;
}

QColor ColourBoxColour(const QComboBox* /*box*/, int index) {
  // Covers -1, the index of a combo box with nothing selected: the answer is an invalid QColor.
  if (index < 0 || index >= static_cast<int>(kNamedColors.size())) return {};
  return ResolveStoredColor(kNamedColors[index].Color);
}

}  // namespace lumeira
