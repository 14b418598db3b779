/*
 * Tests names for control characters and backslashes and spells the control characters out for
 * display; both functions share one test, but a backslash that is refused is still shown as
 * itself.
 */
#include "platform/FileNames.h"

#include <algorithm>

namespace talvoro {

namespace {

bool isUnusable(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F ||
           (c.unicode() >= 0x80 && c.unicode() < 0xA0) || c == QLatin1Char('\\');
}

} // namespace

bool hasUnusableNameCharacter(QStringView name) {
    return std::any_of(name.begin(), name.end(), isUnusable);
}

QString visibleName(QStringView name) {
    QString visible;
    for (const QChar c : name) {
        if (c == QLatin1Char('\n')) {
            visible += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\r')) {
            visible += QStringLiteral("\\r");
        } else if (c == QLatin1Char('\t')) {
            visible += QStringLiteral("\\t");
        } else if (isUnusable(c) && c != QLatin1Char('\\')) {
            // Two hex digits always suffice, since the control characters end at 0x9F: U+0007
            // becomes \x07 and U+0085 becomes \x85.
            visible += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            visible += c;
        }
    }
    return visible;
}

} // namespace talvoro
