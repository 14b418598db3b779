#include "study/StudyTexts.h"

#include "study/AttemptAnswersRecord.h"
#include "study/PendingAttempts.h"

#include <QDir>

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

UserMessage describe(const Failure<HistoryFailure>& failure) {
    return warning(QStringLiteral("El historial «%1» no se pudo abrir. Compruebe que el archivo "
                                  "admite lectura.")
                       .arg(QDir::toNativeSeparators(failure.subject)));
}

std::optional<UserMessage> historyProblemMessage(const GuideHistory& history) {
    if (!history.read) {
        return describe(history.read.failure());
    }
    if (history.damagedLines == 0) {
        return std::nullopt;
    }
    const QString where = QDir::toNativeSeparators(history.path);
    const QString lines =
        history.damagedLines == 1
            ? QStringLiteral("La línea %1 del historial «%2» está dañada y no se muestra.")
                  .arg(history.firstDamagedLine)
                  .arg(where)
            : QStringLiteral("%1 líneas del historial «%2» están dañadas (la primera, la línea "
                             "%3) y no se muestran.")
                  .arg(history.damagedLines)
                  .arg(where)
                  .arg(history.firstDamagedLine);
    return warning(lines + QStringLiteral(" Los demás intentos se muestran, y el archivo se "
                                          "conserva tal como está."));
}

namespace {

QString historyNotWritten(const QString& path, const Failure<HistoryFailure>& failure) {
    QString message =
        QStringLiteral("No se pudo anotar este intento en el historial «%1». Compruebe que la "
                       "carpeta de la guía admite escritura y que el disco tiene espacio libre; "
                       "el historial anterior no se ha modificado.")
            .arg(QDir::toNativeSeparators(path));
    if (failure.kind == HistoryFailure::UnwritableCopyLeft) {
        message += QStringLiteral(" Queda además una copia suya en «%1», que puede borrar.")
                       .arg(QDir::toNativeSeparators(failure.subject));
    }
    return message;
}

} // namespace

QString recordMessage(const RecordResult& result) {
    if (!result.outcome && result.outcome.failure().kind == RecordFailure::NoGuide) {
        return QStringLiteral("Este intento no se anotó en el historial: ninguna guía de la "
                              "carpeta tiene las preguntas de esta sesión.");
    }
    const QString path = result.guideFolder + kHistoryFileName;
    QStringList told;
    if (!result.history) {
        told.append(historyNotWritten(path, result.history.failure()));
    } else if (!result.historyKeptAs.isEmpty()) {
        told.append(QStringLiteral("El historial «%1» no se pudo leer. Se conserva como «%2» y se "
                                   "empieza un historial nuevo con este intento.")
                        .arg(QDir::toNativeSeparators(path),
                             QDir::toNativeSeparators(result.historyKeptAs)));
    }
    if (!result.answersWritten && result.history) {
        told.append(kAttemptAnswersNotRecordedMessage);
    }
    if (!result.outcome) {
        told.append(result.keptAside ? kAttemptKeptMessage : kAttemptNotKeptMessage);
    } else if (result.othersWaiting) {
        told.append(pendingAttemptsMessage({QDir::toNativeSeparators(result.guideFolder)}));
    }
    return told.join(QLatin1Char(' '));
}

QString replaceRetakeQuestion(const QString& fileName) {
    return QStringLiteral("Ya hay una guía de repaso «%1». ¿Desea reemplazarla por el repaso del "
                          "último intento?")
        .arg(fileName);
}

} // namespace talvoro
