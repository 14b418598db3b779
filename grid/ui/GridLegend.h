#pragma once

class QWidget;

namespace talvoro {

// The grid's legend: one label per kind of cell, each in the fixed colours of that cell, so it
// reads the same under any desktop theme.
QWidget* makeGridLegend(QWidget* parent);

} // namespace talvoro
