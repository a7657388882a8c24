#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QStyle>
#include <functional>
#include <span>
#include <string>

#include "platform/ui/palette_colours.h"

class QFrame;
class QIcon;
class QObject;
class QPainter;
class QToolButton;
class QWidget;

namespace lumeira {

// Colours of the form.
inline const QColor kSkyBlue(166, 202, 240);
inline const QColor kIndicatorGreen(0, 160, 0);

// A UTF-8 literal of the source as a QString.
inline QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// Gives a control its form name.
template <typename T>
T* Named(T* object, const char* name) {
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

QWidget* ColouredPanel(const char* name, const QColor& colour, QWidget* parent);
QToolButton* IconButton(const char* name, QStyle::StandardPixmap icon, QWidget* parent);
// One of the green bars under the flag pictures.
QFrame* IndicatorBar(const char* name, QWidget* parent);
void SetBold(QWidget* control, bool bold);
// An icon the program draws itself, `size` in logical pixels: drawn once for
// each pixel density (1 and 2), so it stays sharp on a screen of twice the
// pixels. `draw` paints in logical coordinates.
QIcon DrawnIcon(QSize size, const std::function<void(QPainter&)>& draw);
// The tool buttons of a strip show a frame of the palette's highlight while
// they hold the keyboard focus: an auto-raised button filled by its picture (a
// flag) shows none of its own.
void ShowToolButtonFocus(QWidget* strip);
// A menu caption as plain text: the "&" that marks its access key goes, "&&"
// is one "&" ("&O Plano de Deus" reads "O Plano de Deus").
QString WithoutMnemonic(const QString& caption);

// What a screen reader says of a control: its name (what it is) and its
// description (what it does). Empty texts leave Qt's own: a button's caption,
// a control's hint.
void SetAccessibleTexts(QWidget* control, const QString& name, const QString& description);

// What one line of the language file sets: the caption or the hint of a
// control found by its name, or the name or description a screen reader says
// for it (a button that shows only an icon is named by its hint).
enum class TextTarget { Caption, Hint, AccessibleName, AccessibleDescription };
struct LanguageRow {
  int Line;
  const char* Object;
  TextTarget Target;
  const char* FormText;  // UTF-8, shown until a language file has been applied
};

// Sets each row's control under `root` to its form text, or to the text of
// its line (Windows-1252) when `lineText` is given. A row whose control is not
// there is skipped; a debug build warns of it, naming the control.
void ApplyLanguageRows(QObject* root, std::span<const LanguageRow> rows,
                       const std::function<const std::string&(int)>& lineText = {});

}  // namespace lumeira
