#pragma once

class QAbstractItemView;
struct QMetaObject;

namespace talvoro {

// The question grid as a screen reader meets it: a list of cells, each named by its question
// and state, so that every move says the one cell it lands on (a table would have the reader
// say the whole row whenever the row changes). Installed once; applies to the views of the
// grid's class only.
void installGridAccessibility(const QMetaObject& gridClass);

// Tells a screen reader that the view's current cell holds the focus: the view itself, as it
// takes the focus, would be said without its cell.
void announceCurrentCell(QAbstractItemView& view);

} // namespace talvoro
