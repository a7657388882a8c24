/*
 * Builds small named controls and puts texts on them from tables. The object name ties the two
 * together: Named sets it when a control is made, and ApplyLanguageRows looks it up to find where
 * a row's text goes, then passes it on by target and by the control's class. The controls must
 * therefore exist under the root before the rows are applied.
 */
#include "platform/ui/form_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QtGlobal>

#include "platform/ui/text_codec.h"

namespace lumeira {

namespace {

// Tries each class in turn, as these share no common setter for a caption; an object of another
// class is left unchanged.
void SetCaption(QObject* object, const QString& text) {
  if (auto* menu = qobject_cast<QMenu*>(object)) {
    menu->setTitle(text);
  } else if (auto* action = qobject_cast<QAction*>(object)) {
    action->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(object)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
    button->setText(text);
  }
}

void SetHint(QObject* object, const QString& text) {
  // An action is no widget, so it needs its own branch; a menu takes its hint as a widget.
  if (auto* action = qobject_cast<QAction*>(object)) {
    action->setToolTip(text);
  } else if (auto* widget = qobject_cast<QWidget*>(object)) {
    widget->setToolTip(text);
  }
}

void SetTarget(QObject* object, TextTarget target, const QString& text) {
  auto* widget = qobject_cast<QWidget*>(object);
  switch (target) {
    case TextTarget::Caption:
      SetCaption(object, text);
      break;
    case TextTarget::Hint:
      SetHint(object, text);
      break;
    case TextTarget::AccessibleName:
      // A caption may serve as the name, so its access-key mark is removed before a screen reader
      // gets it.
      if (widget) widget->setAccessibleName(WithoutMnemonic(text));
      break;
    case TextTarget::AccessibleDescription:
      if (widget) widget->setAccessibleDescription(text);
      break;
  }
}

}  // namespace

void SetAccessibleTexts(QWidget* control, const QString& name, const QString& description) {
  // Texts that are already set are not set again, so a repeated call announces no change to
  // assistive tools.
  if (control->accessibleName() != name) control->setAccessibleName(name);
  if (control->accessibleDescription() != description) {
    control->setAccessibleDescription(description);
  }
}

QWidget* ColouredPanel(const char* name, const QColor& colour, QWidget* parent) {
  auto* panel = Named(new QWidget(parent), name);
  // Without this a plain child widget would show its parent's background instead of the Window
  // colour set below.
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  // The colour is worked out once, here; a later change of theme does not alter the panel.
  palette.setColor(QPalette::Window, OnPalette(colour));
  panel->setPalette(palette);
  return panel;
}

QToolButton* IconButton(const char* name, QStyle::StandardPixmap icon, QWidget* parent) {
  auto* button = Named(new QToolButton(parent), name);
  // The icon comes from the parent's style, so the parent must not be null.
  button->setIcon(parent->style()->standardIcon(icon));
  button->setAutoRaise(true);
  return button;
}

QFrame* IndicatorBar(const char* name, QWidget* parent) {
  auto* bar = Named(new QFrame(parent), name);
  bar->setAutoFillBackground(true);
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Window, kIndicatorGreen);
  bar->setPalette(palette);
  return bar;
}

void SetBold(QWidget* control, bool bold) {
  QFont font = control->font();
  font.setBold(bold);
  control->setFont(font);
}

QIcon DrawnIcon(QSize size, const std::function<void(QPainter&)>& draw) {
  QIcon icon;
  for (const qreal ratio : {1.0, 2.0}) {
    // A 16x16 icon gets a 32x32 pixmap at ratio 2, while the painter still works in 16x16
    // coordinates.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    draw(painter);
    // The painter must let go of the pixmap before the icon takes it.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

void ShowToolButtonFocus(QWidget* strip) {
  // Replaces whatever style sheet the strip had before.
  strip->setStyleSheet(QStringLiteral(
      "QToolButton:focus { border: 2px solid palette(highlight); border-radius: 3px; }"));
}

QString WithoutMnemonic(const QString& caption) {
  QString plain;
  plain.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Skips the mark and copies what follows unexamined, so "A&&B" gives "A&B"; a trailing "&" has
    // nothing after it and stays.
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    plain.append(caption[i]);
  }
  return plain;
}

void ApplyLanguageRows(QObject* root, std::span<const LanguageRow> rows,
                       const std::function<const std::string&(int)>& lineText) {
  for (const LanguageRow& row : rows) {
    // findChild searches only below the root, so the root's own name is compared first.
    QObject* target = root->objectName() == QLatin1String(row.Object)
                          ? root
                          : root->findChild<QObject*>(QString::fromLatin1(row.Object));
    if (target == nullptr) {
#ifndef NDEBUG
      // A row whose control is not there names a control renamed or removed:
      // a debug build says which, so the table is brought in line with the form.
      qWarning("language line %d: no control named \"%s\" under \"%s\"", row.Line, row.Object,
               qPrintable(root->objectName()));
#endif
      continue;
    }
    const QString text = lineText ? ToQString(lineText(row.Line)) : U(row.FormText);
    SetTarget(target, row.Target, text);
  }
}

}  // namespace lumeira
