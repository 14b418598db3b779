#pragma once

#include <QRect>

namespace talvoro {

enum class Side { Left, Right };

// Where a side window goes beside the window that owns it, as frame rectangles on the screen's
// available area: outside the owner on the preferred side, else on the other side; else, when
// question (the owner's question and options) is given, over the owner beside the question on
// the preferred side first, shrunk as far as least (the smallest size it reads at; its size
// when not given) to fit there; else over the owner at the preferred edge with its bottom just
// above keepClearFrom (the top of the owner's row of buttons), never past the available area.
// A window larger than the area is shrunk to it.
QRect sidePlacement(const QRect& owner, const QSize& side, const QRect& available,
                    int keepClearFrom, Side preferred, const QRect& question = QRect(),
                    const QSize& least = QSize());

// The size a window opens at: the size it asks for, no larger than the available area.
QSize fittedSize(const QSize& wanted, const QRect& available);

} // namespace talvoro
