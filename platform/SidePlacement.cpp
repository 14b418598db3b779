#include "platform/SidePlacement.h"

#include <algorithm>

namespace talvoro {

namespace {

int clampedTop(int top, int height, const QRect& available) {
    return std::clamp(top, available.top(), available.bottom() + 1 - height);
}

// The left edge outside the owner on that side, or nothing when the window does not fit there.
bool outsideLeftEdge(const QRect& owner, int width, const QRect& available, Side side, int& left) {
    left = side == Side::Right ? owner.right() + 1 : owner.left() - width;
    return left >= available.left() && left + width <= available.right() + 1;
}

} // namespace

QSize fittedSize(const QSize& wanted, const QRect& available) {
    return wanted.boundedTo(available.size());
}

QRect sidePlacement(const QRect& owner, const QSize& side, const QRect& available,
                    int keepClearFrom, Side preferred) {
    const QSize size = fittedSize(side, available);
    const Side other = preferred == Side::Right ? Side::Left : Side::Right;
    int left = 0;
    for (const Side candidate : {preferred, other}) {
        if (outsideLeftEdge(owner, size.width(), available, candidate, left)) {
            return QRect(QPoint(left, clampedTop(owner.top(), size.height(), available)), size);
        }
    }
    // No room beside the owner: over its preferred edge, down against its buttons, where the
    // views end in empty space (a page's question and options start at the top).
    left = preferred == Side::Right ? std::min(owner.right(), available.right()) + 1 - size.width()
                                    : std::max(owner.left(), available.left());
    left = std::clamp(left, available.left(), available.right() + 1 - size.width());
    return QRect(QPoint(left, clampedTop(keepClearFrom - size.height(), size.height(), available)),
                 size);
}

} // namespace talvoro
