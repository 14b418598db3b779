/*
 * Words the loader's messages and shortens the file fields they quote; a field still in bytes is
 * cut before decoding and then goes through the text overload.
 */
#include "exam/ExamTexts.h"

#include "exam/Explanations.h"
#include "platform/TextFile.h"

namespace talvoro {

namespace {

constexpr qsizetype kQuotedLength = 40;

} // namespace

QString quotedField(QStringView field) {
    if (field.size() <= kQuotedLength) {
        return field.toString();
    }
    return field.first(kQuotedLength).toString() + QStringLiteral("…");
}

// The one byte beyond the limit tells the other overload that something was cut: of 100 bytes 41
// are decoded, and the result is 40 characters and "…".
QString quotedField(QByteArrayView field) {
    // One byte is one character: the bytes beyond the first to be cut off need no decoding.
    return quotedField(decodeWindows1252(field.first(qMin(field.size(), kQuotedLength + 1))));
}

QString rejectionMessage(const QString& path, const Failure<GuideFailure>& rejection) {
    const QString heading = rejection.kind == GuideFailure::WrongColumnCount
                                ? kWrongColumnsMessage + QStringLiteral(": «%1».").arg(path)
                                : QStringLiteral("No se pudo cargar el archivo «%1».").arg(path);
    // Both texts go in with a single arg call, so a "%1" inside a quoted field stays as it is.
    return heading + QStringLiteral("\nLínea %1: %2.").arg(rejection.subject, rejection.reason);
}

QString explanationsDamagedMessage(const ExplanationsFile& file) {
    return QStringLiteral("Algunas líneas de %1 no se pudieron leer (la primera, la línea %2) y "
                          "no se mostrarán sus explicaciones.")
        .arg(kExplanationsFileName)
        .arg(file.firstDamagedLine);
}

} // namespace talvoro
