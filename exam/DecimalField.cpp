#include "exam/DecimalField.h"

#include <limits>

namespace talvoro {

namespace {

bool isAsciiSpace(QChar c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

} // namespace

std::optional<qint64> decimalField(QStringView field) {
    QStringView text = field;
    while (!text.isEmpty() && isAsciiSpace(text.front())) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && isAsciiSpace(text.back())) {
        text.chop(1);
    }
    qsizetype at = 0;
    const bool negative = !text.isEmpty() && text.front() == u'-';
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        ++at;
    }
    if (at == text.size()) {
        return std::nullopt;
    }
    // Gathered as a negative value, whose range reaches one further than the positive one.
    constexpr qint64 kLowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; at < text.size(); ++at) {
        const int digit = text[at].unicode() - u'0';
        if (digit < 0 || digit > 9 || value < (kLowest + digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 - digit;
    }
    if (!negative && value == kLowest) {
        return std::nullopt;
    }
    return negative ? value : -value;
}

} // namespace talvoro
