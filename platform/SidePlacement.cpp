#include "platform/SidePlacement.h"

#include <algorithm>
#include <optional>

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

// Over the owner beside the question on that side, between the owner's top and its buttons: the
// side window at its size, or as much of it as the room holds down to its least. Nothing when
// even its least does not fit.
std::optional<QRect> besideQuestion(const QRect& owner, const QSize& size, const QSize& least,
                                    const QRect& available, int keepClearFrom,
                                    const QRect& question, Side side) {
    const int top = std::max(owner.top(), available.top());
    const int bottom = std::min(keepClearFrom, available.bottom() + 1);
    const int from =
        side == Side::Right ? question.right() + 1 : std::max(owner.left(), available.left());
    const int to =
        side == Side::Right ? std::min(owner.right(), available.right()) + 1 : question.left();
    const QSize room(to - from, bottom - top);
    if (least.width() > room.width() || least.height() > room.height()) {
        return std::nullopt;
    }
    const QSize placed = size.boundedTo(room);
    const int left = side == Side::Right ? to - placed.width() : from;
    return QRect(QPoint(left, bottom - placed.height()), placed);
}

} // namespace

QSize fittedSize(const QSize& wanted, const QRect& available) {
    return wanted.boundedTo(available.size());
}

QRect sidePlacement(const QRect& owner, const QSize& side, const QRect& available,
                    int keepClearFrom, Side preferred, const QRect& question, const QSize& least) {
    const QSize size = fittedSize(side, available);
    const Side other = preferred == Side::Right ? Side::Left : Side::Right;
    int left = 0;
    for (const Side candidate : {preferred, other}) {
        if (outsideLeftEdge(owner, size.width(), available, candidate, left)) {
            return QRect(QPoint(left, clampedTop(owner.top(), size.height(), available)), size);
        }
    }
    if (question.isValid()) {
        const QSize smallest = least.isValid() ? least.boundedTo(size) : size;
        for (const Side candidate : {preferred, other}) {
            if (const std::optional<QRect> placed = besideQuestion(
                    owner, size, smallest, available, keepClearFrom, question, candidate)) {
                return *placed;
            }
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
