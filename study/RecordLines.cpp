/*
 * Copies a file's bytes line by line, leaving out the lines the caller's test picks; the test sees
 * each line without its line end.
 */
#include "study/RecordLines.h"

namespace talvoro {

QByteArray withoutLines(const QByteArray& bytes, const std::function<bool(QByteArrayView)>& drop) {
    QByteArray kept;
    kept.reserve(bytes.size());
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
            ++end;
        }
        // For "a\r\nb", end is 1 and next becomes 3, so CR LF counts as one line end.
        qsizetype next = end;
        if (next < bytes.size() && bytes[next] == '\r') {
            ++next;
        }
        if (next < bytes.size() && bytes[next] == '\n' && (next == end || bytes[end] == '\r')) {
            ++next;
        }
        if (!drop(QByteArrayView(bytes).sliced(start, end - start))) {
            kept += QByteArrayView(bytes).sliced(start, next - start);
        }
        start = next;
    }
    return kept;
}

} // namespace talvoro
