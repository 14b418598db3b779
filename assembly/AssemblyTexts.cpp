/*
 * Turns the failures and notices of the exam into Spanish messages for the user. Each kind of
 * failure gives its own meaning to subject and reason, so a case here must match what the code
 * raising that kind puts in them. The icon follows the weight of the event: critical for a load
 * turned down, a warning for one that went on with a problem, none for most moves that could not
 * be made.
 */
#include "assembly/AssemblyTexts.h"

#include "pages/PageTexts.h"
#include "platform/FileNames.h"
#include "platform/FileReading.h"
#include "platform/PlatformTexts.h"

namespace talvoro {

namespace {

// Shared by the load failures whose second message field stays empty.
UserMessage refusal(const QString& text) {
    return {text, QString(), MessageIcon::Critical};
}

// Only the opening of a sentence: it ends in a colon and a space, and the caller appends the
// cause.
QString folderNotUsable(const QString& guideFolder) {
    return QStringLiteral("No se puede abrir una guía de la carpeta «%1»: ")
        .arg(visibleName(guideFolder));
}

} // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// kind added without a text.
UserMessage describe(const Failure<ExamFailure>& failure) {
    const QString& subject = failure.subject;
    switch (failure.kind) {
    case ExamFailure::FolderNameUnusable:
        return refusal(folderNotUsable(subject) +
                       QStringLiteral("su nombre lleva un salto de línea, un tabulador, otro "
                                      "carácter de control o una barra inversa. Cambie el nombre "
                                      "de la carpeta."));
    case ExamFailure::FileNameUnusable:
        // The call to arg binds tighter than the plus sign, so it fills only the second literal. A
        // folder whose name contains "%1" therefore keeps it, and the file name cannot land in the
        // wrong place; joining the parts before calling arg would break this.
        return refusal(folderNotUsable(subject) +
                       QStringLiteral("el nombre del archivo «%1» lleva un salto de línea, un "
                                      "tabulador, otro carácter de control o una barra inversa. "
                                      "Cambie el nombre del archivo.")
                           .arg(visibleName(failure.reason)));
    case ExamFailure::GuideFileNotFound:
        return {QStringLiteral("No se encontro el archivo "), QStringLiteral("Reactivos"),
                MessageIcon::Critical};
    // Links and files that are not plain borrow the wording the platform texts have for the same
    // read failures.
    case ExamFailure::GuideFileIsLink:
        return refusal(readFailureMessage(subject, ReadFailure::Link));
    case ExamFailure::GuideFileNotPlain:
        return refusal(readFailureMessage(subject, ReadFailure::NotPlainFile));
    case ExamFailure::GuideFileUnreadable:
        return refusal(QStringLiteral("No se pudo leer el archivo «%1».").arg(subject));
    // The reason is already a complete message, worded by rejectionMessage in the loader, so it is
    // shown as it comes.
    case ExamFailure::GuideFileRejected:
        return refusal(failure.reason);
    case ExamFailure::FolderUnlisted:
        return refusal(QStringLiteral("No se pudo leer la carpeta de la guía «%1».").arg(subject));
    case ExamFailure::LinkLeadsOut:
        return refusal(folderNotUsable(subject) +
                       QStringLiteral("«%1» es un enlace que lleva fuera de la carpeta, con el "
                                      "nombre de un archivo que el programa escribe. Una guía no "
                                      "trae enlaces así: borre el enlace o use una copia de la "
                                      "guía descargada de nuevo.")
                           .arg(visibleName(failure.reason)));
    // Here the reason is the system's own description of the error, placed in the brackets.
    case ExamFailure::FolderUnwritable:
        return refusal(folderNotUsable(subject) +
                       QStringLiteral("no se puede escribir en ella (%1). El programa guarda ahí "
                                      "las páginas de cada pregunta y las respuestas: copie la "
                                      "carpeta de la guía a un lugar donde pueda escribir y "
                                      "ábrala desde allí.")
                           .arg(failure.reason));
    case ExamFailure::AnswerFilesKept:
        // Passing both values in one call fills them in a single pass, so a "%2" inside the folder
        // name is not taken for the second place. The reason holds the file names, one to a line.
        return {QStringLiteral("No se pudieron borrar estos archivos de respuestas de una sesión "
                               "anterior en «%1»:\n%2\nBórrelos para que no se tomen como "
                               "respuestas de esta sesión.")
                    .arg(subject, failure.reason),
                QString(), MessageIcon::Warning};
    case ExamFailure::ItemNotFound:
        // Leaves the switch for the shared message after it, which also serves a value outside the
        // enumeration.
        break;
    case ExamFailure::NoMoreItems:
        return {QStringLiteral("No hay más reactivos"), QStringLiteral("Adelante"),
                MessageIcon::None};
    case ExamFailure::NotAQuestion:
        return {QStringLiteral("No es una pregunta válida"), QString(), MessageIcon::None};
    case ExamFailure::NoOtherMarked:
        return {QStringLiteral("No hay otra pregunta marcada para revisar."), QString(),
                MessageIcon::None};
    case ExamFailure::NoneMarked:
        return {QStringLiteral("No hay preguntas marcadas para revisar."), QString(),
                MessageIcon::None};
    }
    return itemNotFoundMessage();
}

UserMessage describe(const ExamNotice& notice) {
    // The overload is chosen by the type the notice holds. Every type in ExamNotice needs an exact
    // overload of its own: a failure converts implicitly to ExamNotice, so without one the call
    // would come back to this function and never end.
    return std::visit([](const auto& failure) { return describe(failure); }, notice);
}

// One message comes out for each notice, so no notices give an empty list.
QVector<UserMessage> describe(const ExamNotices& notices) {
    QVector<UserMessage> worded;
    worded.reserve(notices.size());
    for (const ExamNotice& notice : notices) {
        worded.append(describe(notice));
    }
    return worded;
}

} // namespace talvoro
