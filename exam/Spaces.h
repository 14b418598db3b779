#pragma once

#include <QByteArrayView>
#include <QStringView>

namespace talvoro {

namespace detail {

template <class View> View withoutOuterSpaces(View text) {
    while (!text.isEmpty() && text.front() == u' ') {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && text.back() == u' ') {
        text.chop(1);
    }
    return text;
}

} // namespace detail

// The text without its leading and trailing spaces; tabs and other blanks stay. Guide fields,
// the page script's trim and typed session names are trimmed this way.
inline QStringView trimSpaces(QStringView text) {
    return detail::withoutOuterSpaces(text);
}
// The same for a field still in the file's bytes.
inline QByteArrayView trimSpaces(QByteArrayView field) {
    return detail::withoutOuterSpaces(field);
}

} // namespace talvoro
