#include "progress/ui/ChartStyle.h"

#include "exam/ui/ColorMapping.h"

#include <QAbstractAxis>
#include <QChart>
#include <QLegend>
#include <QPalette>
#include <QValueAxis>

namespace talvoro {

void setWholeNumberTicks(QValueAxis& axis, int low, int high, int maxSteps) {
    high = qMax(high, low + 1);
    int step = 1;
    // 1, 2, 5, 10, 20, 50, … until the range takes no more than maxSteps steps.
    for (int scale = 1; (high - low) / step > maxSteps; scale *= 10) {
        for (int multiple : {1, 2, 5}) {
            step = multiple * scale;
            if ((high - low) / step <= maxSteps) {
                break;
            }
        }
    }
    // The chart lays out a tick for every step of the range each time the range or the step
    // changes, so the two change in the order that never puts many steps on the axis on the
    // way: a coarser step before a wider range, a narrower range before a finer step.
    axis.setMinorTickCount(0);
    axis.setTickAnchor(low);
    if (step >= axis.tickInterval()) {
        axis.setTickInterval(step);
        axis.setRange(low, high);
    } else {
        axis.setRange(low, high);
        axis.setTickInterval(step);
    }
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setLabelFormat(QStringLiteral("%d"));
}

void followPalette(QChart& chart, const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    const QColor lines = palette.color(QPalette::Mid);
    chart.setBackgroundBrush(palette.color(QPalette::Base));
    chart.setTitleBrush(text);
    chart.legend()->setLabelColor(text);
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(lines);
        axis->setGridLineColor(lines);
    }
}

QString chartLabel(const QString& name) {
    return name.toHtmlEscaped();
}

QColor standingOut(const QColor& color, const QPalette& palette) {
    return readableOn(color, palette.color(QPalette::Base), 3.0);
}

} // namespace talvoro
