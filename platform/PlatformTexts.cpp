/*
 * Turns failure kinds and system error codes into the Spanish texts shown to the user. Component
 * failures become a whole UserMessage and read failures a sentence, while file errors become a
 * phrase that other code stores as a failure's reason. What a failure's subject and reason hold
 * depends on its kind, so each case decides how to place them.
 */
#include "platform/PlatformTexts.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace talvoro {

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new kind; until it gets a case, its text is empty.
QString componentText(const Failure<ComponentFailure>& failure) {
    const QString& subject = failure.subject;
    switch (failure.kind) {
    case ComponentFailure::NotInstalled:
        return QStringLiteral("El componente %1 no está instalado.").arg(subject);
    case ComponentFailure::NotLoaded:
        // Both values go into one arg() call, which fills the places in a single pass: a "%2"
        // inside the subject stays as text. Chained calls would replace it.
        return QStringLiteral("No se pudo cargar el componente %1 (%2).")
            .arg(subject, failure.reason);
    case ComponentFailure::NoExecMount:
        // The folder is worked out from the subject, which therefore has to be the component's
        // path here: /a/b/c.so gives /a/b.
        return QStringLiteral("No se pudo cargar el componente %1: la carpeta %2 está en un disco "
                              "montado sin permiso para ejecutar programas (noexec). Pida a quien "
                              "administra el equipo que instale Talvoro con su paquete o que "
                              "permita ejecutar programas en esa carpeta.")
            .arg(subject, QFileInfo(subject).absolutePath());
    case ComponentFailure::NotCreated:
        return QStringLiteral("No se pudo crear el objeto %1.").arg(subject);
    case ComponentFailure::MethodFailed:
        // A reason, when there is one, replaces the whole sentence, so it must read as a complete
        // message; the method's name is then not shown.
        return failure.reason.isEmpty()
                   ? QStringLiteral("El método %1 del componente falló.").arg(subject)
                   : failure.reason;
    case ComponentFailure::NotRegistered:
        return QStringLiteral("No se pudo registrar el componente %1.").arg(subject);
    case ComponentFailure::NotUnregistered:
        return QStringLiteral("No se pudo quitar el registro del componente %1.").arg(subject);
    case ComponentFailure::AnswerNotWritten:
        return QStringLiteral("El archivo de respuesta %1 no quedó escrito.").arg(subject);
    case ComponentFailure::CabinetUnreadable:
        return failure.reason.isEmpty()
                   ? QStringLiteral("No se pudo leer el archivo %1.").arg(subject)
                   : failure.reason;
    case ComponentFailure::CabinetNotShipped:
        return QStringLiteral("El archivo %1 no es el componente que acompaña a este programa; "
                              "por seguridad no se instaló.")
            .arg(subject);
    case ComponentFailure::ShippedLacksClass:
        return QStringLiteral("El componente %1 no contiene el que la página necesita.")
            .arg(subject);
    case ComponentFailure::CabinetNotUnpacked:
        // Here the reason fills the place after "en", so it has to name where the unpacking was
        // tried, not why it failed.
        return QStringLiteral("No se pudo desempacar el archivo %1 en %2.")
            .arg(subject, failure.reason);
    case ComponentFailure::CabinetLacksClass:
        return QStringLiteral("El archivo %1 no contiene el componente que la página necesita.")
            .arg(subject);
    }
    return QString();
}

} // namespace

UserMessage describe(const Failure<ComponentFailure>& failure) {
    // The empty title makes MessagePort use the program's default one.
    return {componentText(failure), QString(), MessageIcon::Warning};
}

QString readFailureMessage(const QString& path, ReadFailure failure) {
    const QString shown = QDir::toNativeSeparators(path);
    switch (failure) {
    case ReadFailure::None:
        // None is not a failure, so there is nothing to tell; callers must not show this empty
        // text as a message.
        return QString();
    case ReadFailure::Missing:
        return QStringLiteral("No se encontró el archivo «%1».").arg(shown);
    case ReadFailure::Link:
        return QStringLiteral("No se leyó «%1»: es un enlace a otro archivo, y el programa no "
                              "lee a través de enlaces. Borre el enlace o use una copia de la "
                              "guía descargada de nuevo.")
            .arg(shown);
    case ReadFailure::NotPlainFile:
        return QStringLiteral("No se leyó «%1»: no es un archivo común sino una carpeta, una "
                              "tubería o un dispositivo.")
            .arg(shown);
    case ReadFailure::Unreadable:
        return QStringLiteral("No se pudo leer el archivo «%1».").arg(shown);
    }
    return QString();
}

// Only the number is looked at, not the category, so the error must carry an errno value. The
// phrases have no capital or full stop, so they can stand inside a longer sentence.
QString describeFileError(const std::error_code& error) {
    switch (error.value()) {
    case EACCES:
    case EPERM:
        return QStringLiteral("su usuario no tiene permiso para escribir ahí");
    case EROFS:
        return QStringLiteral("el disco es de solo lectura");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("no queda espacio libre en el disco");
    // Both codes get the wording for a folder that could not be made because something else has
    // its name or stands on the way to it.
    case ENOTDIR:
    case EEXIST:
        return QStringLiteral("en su lugar hay un archivo que no es una carpeta");
    case ENOENT:
        return QStringLiteral("no existe");
    default:
        // Zero is not treated as success: it gives "el sistema devolvió el error 0", so call this
        // only after a failure.
        return QStringLiteral("el sistema devolvió el error %1").arg(error.value());
    }
}

} // namespace talvoro
