#pragma once

#include <QColor>
#include <QString>

class QChart;
class QPalette;
class QValueAxis;

namespace talvoro {

// An axis of counts from low to high: whole numbers only, at steps of 1, 2, 5, 10, 20, …, so
// that at most about maxSteps labels stand on it and none repeats (fewer on a short upright
// axis, whose labels would otherwise crowd into one another).
void setWholeNumberTicks(QValueAxis& axis, int low, int high, int maxSteps = 10);

// The chart's background, texts and lines in the palette's colours (a dark desktop gets a
// dark chart); the series keep their own.
void followPalette(QChart& chart, const QPalette& palette);

// A chart draws its legend and axis labels as rich text: a name from a guide goes in through
// this, so it shows as written and loads nothing.
QString chartLabel(const QString& name);

// A series colour that stands out from the chart's background: the colour itself where it
// does, else the same hue made lighter or darker until it does.
QColor standingOut(const QColor& color, const QPalette& palette);

} // namespace talvoro
