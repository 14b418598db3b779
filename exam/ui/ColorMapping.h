#pragma once

#include "exam/Color.h"

#include <QColor>

namespace talvoro {

// The colour on screen: RGB values as they stand, system colours from the desktop's palette.
QColor toQColor(const Color& color);

// The contrast between two colours as readers of the screen perceive it, from 1 (the same) to
// 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The colour itself where it reaches that contrast on the background; else the same hue made
// darker on a light background, or lighter on a dark one, until it does.
QColor readableOn(const QColor& color, const QColor& background, double ratio = 4.5);

} // namespace talvoro
