#pragma once

#include <QString>

namespace talvoro {

// The texts the session windows and procedures show, exactly as the user reads them.
namespace SessionMessages {

// Shown both when the hard disk listing comes out empty and when the start-up window finds no
// session folder at all.
inline const QString noSessions = QStringLiteral("No hay sesiones salvadas");
// The listing shows this after the hard disk's sessions are back in the control.
inline const QString noSessionsOnFloppy =
    QStringLiteral("No hay sesiones salvadas en su disco flexible");
// startNewSession asks for confirmation with this text; a refusal leaves the exam as it is.
inline const QString loseCurrentSession =
    QStringLiteral("Si inicia una nueva sesión, perderá toda la información de la sesión actual"
                   "\r\nSe recomienda salvar su sesión antes de ejecutar esta opción");
inline const QString mayTakeMinutes = QStringLiteral("Esta operación puede tardar varios minutos");
inline const QString enterName =
    QStringLiteral("Por favor, ingrese el nombre con el que desea salvar esta sesión");
inline const QString forbiddenName =
    QStringLiteral("El nombre del archivo no puede contener\r\n\t!#$%&/()='?¿¡.\"");
// The start-up window shows this when its list has no selected row.
inline const QString selectSession =
    QStringLiteral("Por favor, seleccione una de las sesiones salvadas");
inline const QString noFloppySessionFolder =
    QStringLiteral("No existe ninguna sesión salvada en su disco flexible");
inline const QString insertFloppy =
    QStringLiteral("Por favor, inserte un disco flexible en su unidad");
inline const QString floppyFull =
    QStringLiteral("No hay espacio suficiente en su disco para salvar la sesión");
inline const QString hardDiskFull =
    QStringLiteral("No hay espacio suficiente en su disco duro para salvar la sesión");

// Copies that fail part-way: the file that could not be copied follows.
inline const QString folderNotCreated =
    QStringLiteral("No se pudo crear la carpeta de destino de la copia:\r\n");
// The %1 has to be replaced with the file before the text is shown, whereas folderNotCreated ends
// in a line break so that the folder can simply be appended.
inline const QString fileNotCopied =
    QStringLiteral("La copia se detuvo: no se pudo copiar el archivo\r\n%1\r\nCompruebe que el "
                   "disco sigue en su unidad y que admite escritura. Los archivos ya copiados "
                   "se conservan.");

// Copies take plain files only: what stands in a file's place otherwise is named, never read.
inline const QString filesSkipped =
    QStringLiteral("No se copiaron estos archivos, porque en su lugar hay un enlace, una "
                   "tubería, un dispositivo o una carpeta y el programa solo copia archivos "
                   "comunes:\r\n%1");
inline const QString folderLeadsOutside =
    QStringLiteral("No se copió nada: la carpeta de destino\r\n%1\r\nes un enlace que lleva "
                   "fuera del disco.");

} // namespace SessionMessages

} // namespace talvoro
