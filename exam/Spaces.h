#pragma once

#include <QStringView>

namespace talvoro {

// The text without its leading and trailing spaces; tabs and other blanks stay. Guide fields,
// the page script's trim and typed session names are trimmed this way.
inline QStringView trimSpaces(QStringView text) {
    while (!text.isEmpty() && text.front() == u' ') {
        text = text.mid(1);
    }
    while (!text.isEmpty() && text.back() == u' ') {
        text.chop(1);
    }
    return text;
}

} // namespace talvoro
