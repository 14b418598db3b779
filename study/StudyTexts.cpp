#include "study/StudyTexts.h"

namespace talvoro {

namespace {

const QString kNothingMissed = QStringLiteral(
    "No hay preguntas que repasar: en el último intento todas las preguntas se contestaron bien.");
const QString kRetakeUnreadable =
    QStringLiteral("No se pudo leer la guía para preparar el repaso.");

QString retakeUnwritable(const QString& fileName) {
    return QStringLiteral("No se pudo escribir la guía de repaso «%1». Compruebe que la carpeta "
                          "de la guía admite escritura y que el disco tiene espacio libre.")
        .arg(fileName);
}

// An attempt that missed nothing, and a day with nothing due, are said plainly; the rest warns.
UserMessage plain(const QString& text) {
    return {text, QString(), MessageIcon::None};
}

UserMessage warning(const QString& text) {
    return {text, QString(), MessageIcon::Warning};
}

} // namespace

UserMessage describe(const Failure<RetakeFailure>& failure) {
    switch (failure.kind) {
    case RetakeFailure::NothingMissed:
        return plain(kNothingMissed);
    case RetakeFailure::NothingToRetake:
        return warning(kNothingMissed);
    case RetakeFailure::GuideUnreadable:
        return warning(kRetakeUnreadable);
    case RetakeFailure::Unwritable:
        break;
    }
    return warning(retakeUnwritable(failure.subject));
}

UserMessage describe(const Failure<DayReviewFailure>& failure) {
    switch (failure.kind) {
    case DayReviewFailure::NothingDue:
        return plain(kNothingDueMessage);
    case DayReviewFailure::GuideUnreadable:
        return warning(kRetakeUnreadable);
    case DayReviewFailure::Unwritable:
        break;
    }
    return warning(retakeUnwritable(failure.subject));
}

QString replaceRetakeQuestion(const QString& fileName) {
    return QStringLiteral("Ya hay una guía de repaso «%1». ¿Desea reemplazarla por el repaso del "
                          "último intento?")
        .arg(fileName);
}

} // namespace talvoro
