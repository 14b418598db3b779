/*
 * Stores the page zoom as a small text file and reads it back. The value is bounded both ways, so
 * a number beyond the limits in the file is brought within them instead of being refused.
 */
#include "shell/ZoomPreference.h"

#include "pages/PageZoom.h"
#include "platform/TextFile.h"

namespace talvoro {

namespace {

const QString kHeader = QStringLiteral("Zoom");

QString preferencePath(const QString& writableFolder) {
    return writableFolder + QLatin1Char('/') + kZoomPreferenceFileName;
}

} // namespace

Outcome<WriteFailure> rememberPageZoom(const QString& writableFolder, int percent) {
    return writeTextAtomically(preferencePath(writableFolder),
                               kHeader + QStringLiteral("\r\n") +
                                   QString::number(boundedZoom(percent)) + QStringLiteral("\r\n"));
}

std::optional<int> rememberedPageZoom(const QString& writableFolder) {
    const std::optional<ByteLines> lines = readByteLines(preferencePath(writableFolder));
    if (!lines || lines->size() != 2 || lines->at(0) != kHeader.toLatin1()) {
        return std::nullopt;
    }
    bool number = false;
    // toInt gives 0 for text that is no number, such as "12a"; without the flag that 0 would be
    // bounded and pass for a zoom.
    const int percent = lines->at(1).toByteArray().toInt(&number);
    if (!number) {
        return std::nullopt;
    }
    return boundedZoom(percent);
}

} // namespace talvoro
