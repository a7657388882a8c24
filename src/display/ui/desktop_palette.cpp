/*
 * Turns a text value into one of three palette choices and puts that choice on the application.
 * FollowDesktopPalette hands the environment value to PaletteChoiceOf and the result to
 * ApplyPaletteChoice, which touches nothing for Desktop and otherwise settles the style before the
 * palette. An unset variable reads as an empty string and so ends as Desktop.
 */
#include "display/ui/desktop_palette.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace lumeira {

namespace {

bool StyleNamedByReader(const QApplication& app) {
  // A variable set to nothing counts as no style named.
  return !qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE") ||
         app.arguments().contains(QStringLiteral("-style")) ||
         app.arguments().contains(QStringLiteral("--style"));
}

}  // namespace

PaletteChoice PaletteChoiceOf(const QString& value) {
  // Trimmed and lower-cased first, so " Dark " matches as well as "dark".
  const QString choice = value.trimmed().toLower();
  if (choice == QLatin1String("dark")) return PaletteChoice::Dark;
  if (choice == QLatin1String("light")) return PaletteChoice::Light;
  return PaletteChoice::Desktop;
}

QPalette DarkPalette() {
  const QColor window(45, 47, 51);
  const QColor base(30, 31, 34);
  const QColor text(230, 230, 230);
  const QColor disabled(128, 128, 128);
  QPalette palette;
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::ToolTipBase, QColor(60, 62, 66));
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, disabled);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, window);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::BrightText, QColor(255, 90, 90));
  palette.setColor(QPalette::Light, QColor(70, 72, 76));
  palette.setColor(QPalette::Midlight, QColor(58, 60, 64));
  palette.setColor(QPalette::Mid, QColor(38, 39, 42));
  palette.setColor(QPalette::Dark, QColor(20, 20, 22));
  palette.setColor(QPalette::Shadow, Qt::black);
  palette.setColor(QPalette::Highlight, QColor(61, 126, 200));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, QColor(110, 170, 255));
  palette.setColor(QPalette::LinkVisited, QColor(190, 140, 255));
  // setColor without a group writes the active, inactive and disabled groups alike, so these
  // disabled colours must come after the calls above or be overwritten by them.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, disabled);
  }
  palette.setColor(QPalette::Disabled, QPalette::Base, window);
  return palette;
}

void ApplyPaletteChoice(QApplication& app, PaletteChoice choice) {
  if (choice == PaletteChoice::Desktop) return;
  if (!StyleNamedByReader(app)) {
    // create returns null when the style is not available; the current style then stays and only
    // the palette changes.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
  }
  // Comes after setStyle because the light palette is asked of the style now in force.
  app.setPalette(choice == PaletteChoice::Dark ? DarkPalette() : app.style()->standardPalette());
}

void FollowDesktopPalette(QApplication& app) {
  ApplyPaletteChoice(app, PaletteChoiceOf(qEnvironmentVariable("LUMEIRA_PALETTE")));
}

}  // namespace lumeira
