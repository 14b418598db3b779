/*
 * Converts a model colour to a screen colour: a system tag picks a role in the application's
 * palette and the RGB values are ignored, while None leaves the switch and uses them.
 */
#include "exam/ui/ColorMapping.h"

#include <QApplication>
#include <QPalette>

namespace talvoro {

QColor toQColor(const Color& color) {
    // Read on each call, so a changed palette takes effect at the next conversion.
    const QPalette palette = QApplication::palette();
    switch (color.system) {
    case Color::System::GrayText:
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case Color::System::WindowText:
        return palette.color(QPalette::WindowText);
    case Color::System::HighlightText:
        return palette.color(QPalette::HighlightedText);
    case Color::System::Highlight3D:
        return palette.color(QPalette::Light);
    case Color::System::None:
        break;
    }
    return QColor(color.red, color.green, color.blue);
}

} // namespace talvoro
