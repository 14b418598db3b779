/*
 * Turns the exam's colours into screen colours and finds text colours that can be read on a
 * background. System colours are looked up in the application's palette on every call, so nothing
 * is cached here when the palette changes. Contrast rests on relative luminance, which readableOn
 * computes afresh for each mix it tries.
 */
#include "exam/ui/ColorMapping.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace talvoro {

QColor toQColor(const Color& color) {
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

namespace {

double relativeLuminance(const QColor& color) {
    // Undoes the sRGB curve: the weights below hold only for linear light.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so argument order does not matter; white on black gives 1.05
    // / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& color, const QColor& background, double ratio) {
    // Black and white contrast equally at a luminance of about 0.179, near 4.58 each, so the
    // target chosen here reaches the default 4.5 on any background.
    const QColor target =
        relativeLuminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    // Mixed towards black or white in small steps; the last step is that colour itself.
    for (int step = 0; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed =
            QColor::fromRgbF(float(color.redF() + (target.redF() - color.redF()) * t),
                             float(color.greenF() + (target.greenF() - color.greenF()) * t),
                             float(color.blueF() + (target.blueF() - color.blueF()) * t));
        if (contrastRatio(mixed, background) >= ratio) {
            return mixed;
        }
    }
    // Reached only when a higher ratio is out of reach even for the target.
    return target;
}

} // namespace talvoro
