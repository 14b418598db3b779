/*
 * Turns the failures and results of studying into Spanish sentences, and only returns them:
 * showing them is left to the caller. The describe overloads are picked by the failure's type, and
 * two of them then choose by its kind. historyProblemMessage passes an unread history on to
 * describe, while recordMessage gathers several sentences into one text. Having nothing to say
 * comes back as an empty string or an empty optional, so callers must test for it before showing
 * anything.
 */
#include "study/StudyTexts.h"

#include "exam/ExamTexts.h"

#include <QDir>

namespace talvoro {

namespace {

const QString kNothingMissed = QStringLiteral(
    "No hay preguntas que repasar: en el último intento todas las preguntas se contestaron bien.");
const QString kAttemptAnswersNotRecorded =
    QStringLiteral("Las respuestas de este intento no se pudieron guardar. Compruebe que la "
                   "carpeta de la guía admite escritura y que el disco tiene espacio libre.");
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

// The failure's subject goes only into the Unwritable text, where it is the name of the retake
// guide; the other texts are fixed.
UserMessage describe(const Failure<RetakeFailure>& failure) {
    switch (failure.kind) {
    case RetakeFailure::NothingMissed:
        return plain(kNothingMissed);
    case RetakeFailure::NothingToRetake:
        return warning(kNothingMissed);
    case RetakeFailure::GuideUnreadable:
        return warning(kRetakeUnreadable);
    // Leaves the switch instead of returning, so the return below also serves a value with no case
    // and the function has a result on every path.
    case RetakeFailure::Unwritable:
        break;
    }
    return warning(retakeUnwritable(failure.subject));
}

// Shares the unreadable and unwritable texts with the retake, since both end in writing a guide of
// questions to go over.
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

// Does not look at the kind: whatever it is, the text speaks of a history that could not be
// opened. It therefore suits failures of reading; a failed write is worded by historyNotWritten.
UserMessage describe(const Failure<HistoryFailure>& failure) {
    return warning(QStringLiteral("El historial «%1» no se pudo abrir. Compruebe que el archivo "
                                  "admite lectura.")
                       .arg(QDir::toNativeSeparators(failure.subject)));
}

UserMessage describe(const Failure<ReviewFailure>& failure) {
    return warning(QStringLiteral("No se pudo leer la guía «%1» para revisar el intento.")
                       .arg(failure.subject));
}

QString attemptAnswersProblem(const AttemptAnswersDamage& damage) {
    const QString shown = QDir::toNativeSeparators(damage.path);
    // Tested before the counts, because an unread file must be reported even if its count of
    // damaged lines is zero.
    if (!damage.read) {
        return QStringLiteral("Las respuestas de los intentos «%1» no se pudieron leer; no se "
                              "tendrán en cuenta.")
            .arg(shown);
    }
    if (damage.damagedLines == 0) {
        return QString();
    }
    if (damage.damagedLines == 1) {
        return QStringLiteral("La línea %1 de las respuestas de los intentos «%2» está dañada; "
                              "no se tendrá en cuenta.")
            .arg(damage.firstDamagedLine)
            .arg(shown);
    }
    return QStringLiteral("Las respuestas de los intentos «%1» tienen %2 líneas dañadas (la "
                          "primera es la %3); no se tendrán en cuenta.")
        .arg(shown)
        .arg(damage.damagedLines)
        .arg(damage.firstDamagedLine);
}

std::optional<UserMessage> reviewProblemMessage(const LoadedReview& loaded) {
    if (loaded.damagedExplanations == 0) {
        return std::nullopt;
    }
    // Only the two figures are carried over into an otherwise default ExplanationsFile, so that
    // explanationsDamagedMessage can word them.
    ExplanationsFile damaged;
    damaged.damagedLines = loaded.damagedExplanations;
    damaged.firstDamagedLine = loaded.firstDamagedExplanation;
    return warning(explanationsDamagedMessage(damaged));
}

// The folders go in one per line, exactly as given; the caller converts their separators first, as
// recordMessage does.
QString pendingAttemptsMessage(const QStringList& folders) {
    return QStringLiteral("Hay intentos terminados que todavía no se pudieron anotar en el "
                          "historial de estas carpetas:\n%1\nSiguen guardados aparte y se "
                          "anotarán la próxima vez que se abra el programa. Compruebe que el "
                          "disco tiene espacio libre.")
        .arg(folders.join(QLatin1Char('\n')));
}

std::optional<UserMessage> historyProblemMessage(const GuideHistory& history) {
    // The failure may be asked for only when read holds none of its success, so this test comes
    // first; the damage counts matter only for a history that was read.
    if (!history.read) {
        return describe(history.read.failure());
    }
    if (history.damagedLines == 0) {
        return std::nullopt;
    }
    const QString where = QDir::toNativeSeparators(history.path);
    // Holds just the part that varies between singular and plural; the reassurance added at the
    // return is common to both.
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
    // In this kind the subject is the path of the leftover copy, not of the history, so it is
    // named in a sentence of its own.
    if (failure.kind == HistoryFailure::UnwritableCopyLeft) {
        message += QStringLiteral(" Queda además una copia suya en «%1», que puede borrar.")
                       .arg(QDir::toNativeSeparators(failure.subject));
    }
    return message;
}

} // namespace

// Sentences are added in a fixed order: the history, the answers, then what becomes of the
// attempt. For example, a failed history write with a failed outcome and keptAside true gives
// historyNotWritten's text followed by kAttemptKeptMessage.
QString recordMessage(const RecordResult& result) {
    // Returns before the path is built, since without a guide there is no history file to name.
    if (!result.outcome && result.outcome.failure().kind == RecordFailure::NoGuide) {
        return QStringLiteral("Este intento no se anotó en el historial: ninguna guía de la "
                              "carpeta tiene las preguntas de esta sesión.");
    }
    // No separator is added between the two, so the folder has to bring its own.
    const QString path = result.guideFolder + kHistoryFileName;
    QStringList told;
    if (!result.history) {
        told.append(historyNotWritten(path, result.history.failure()));
    } else if (!result.historyKeptAs.isEmpty()) {
        // Both paths go into a single arg call, which replaces the markers in one pass: a "%2"
        // inside the first path stays as it is.
        told.append(QStringLiteral("El historial «%1» no se pudo leer. Se conserva como «%2» y se "
                                   "empieza un historial nuevo con este intento.")
                        .arg(QDir::toNativeSeparators(path),
                             QDir::toNativeSeparators(result.historyKeptAs)));
    }
    // Told only when the history was written, because historyNotWritten already gives the same
    // advice about the folder and the disk.
    if (!result.answersWritten && result.history) {
        told.append(kAttemptAnswersNotRecorded);
    }
    if (!result.outcome) {
        told.append(result.keptAside ? kAttemptKeptMessage : kAttemptNotKeptMessage);
    } else if (result.othersWaiting) {
        // Reached only when this attempt was recorded, so the message speaks of other attempts
        // still waiting for the same folder.
        told.append(pendingAttemptsMessage({QDir::toNativeSeparators(result.guideFolder)}));
    }
    // With no sentence gathered, the join gives an empty string.
    return told.join(QLatin1Char(' '));
}

QString replaceRetakeQuestion(const QString& fileName) {
    return QStringLiteral("Ya hay una guía de repaso «%1». ¿Desea reemplazarla por el repaso del "
                          "último intento?")
        .arg(fileName);
}

} // namespace talvoro
