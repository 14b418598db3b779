#pragma once

#include "exam/Color.h"

#include <QColor>

namespace talvoro {

// The colour on screen: RGB values as they stand, system colours from the desktop's palette.
QColor toQColor(const Color& color);

} // namespace talvoro
