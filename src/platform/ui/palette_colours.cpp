/*
 * Tells dark palettes from light ones and adapts fixed colours to them.
 */
#include "platform/ui/palette_colours.h"

#include <QGuiApplication>

namespace lumeira {

bool IsDarkPalette(const QPalette& palette) {
  return palette.color(QPalette::Window).lightnessF() <
         palette.color(QPalette::WindowText).lightnessF();
}

QColor OnPalette(const QColor& light) {
  if (!IsDarkPalette(QGuiApplication::palette())) return light;
  const QColor hsl = light.toHsl();
  // Lightness 0.8 becomes 0.2, and black turns white; hue, saturation and alpha stay.
  return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), 1.0f - hsl.lightnessF(),
                          hsl.alphaF())
      .toRgb();
}

}  // namespace lumeira
