#pragma once

class QAbstractItemView;
struct QMetaObject;

namespace talvoro {

// The question grid as a screen reader meets it: a list of cells, each named by its question
// and state, so that every move says the one cell it lands on (a table would have the reader
// say the whole row whenever the row changes). Applies to the views of each class it is installed
// for, and to those only; installing a class again does nothing.
void installGridAccessibility(const QMetaObject& gridClass);

// Tells a screen reader that the view's current cell holds the focus: the view itself, as it
// takes the focus, would be said without its cell.
void announceCurrentCell(QAbstractItemView& view);

// For a view's focusInEvent: tells the current cell once the window has told a reader of the
// view's own focus, so the cell is the focus the reader ends on.
void announceCurrentCellAfterFocus(QAbstractItemView& view);

} // namespace talvoro
