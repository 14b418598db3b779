#include "exam/DecimalField.h"

#include <QtNumeric>
#include <limits>

namespace talvoro {

namespace {

bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

std::optional<qint64> decimalField(QByteArrayView field) {
    QByteArrayView text = field;
    while (!text.isEmpty() && isAsciiSpace(text.front())) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && isAsciiSpace(text.back())) {
        text.chop(1);
    }
    qsizetype at = 0;
    const bool negative = !text.isEmpty() && text.front() == '-';
    if (!text.isEmpty() && (text.front() == '-' || text.front() == '+')) {
        ++at;
    }
    if (at == text.size()) {
        return std::nullopt;
    }
    // The magnitude is gathered unsigned, where even the lowest value's fits, and overflow is
    // caught by the multiplication and addition themselves rather than by a division per digit.
    quint64 magnitude = 0;
    for (; at < text.size(); ++at) {
        const quint64 digit = quint64(static_cast<unsigned char>(text[at])) - '0';
        if (digit > 9 || qMulOverflow(magnitude, quint64(10), &magnitude) ||
            qAddOverflow(magnitude, digit, &magnitude)) {
            return std::nullopt;
        }
    }
    constexpr quint64 kHighest = quint64(std::numeric_limits<qint64>::max());
    if (magnitude > kHighest + (negative ? 1 : 0)) {
        return std::nullopt;
    }
    return negative ? -qint64(magnitude - 1) - 1 : qint64(magnitude);
}

} // namespace talvoro
