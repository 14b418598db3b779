#pragma once

// Every text the session windows and procedures give the student, exactly as the student reads
// them: the wording of each SessionFailure, and the questions and notices that are no failure.

#include "platform/UserMessage.h"
#include "sessions/SessionFailure.h"

#include <QString>

namespace talvoro {

UserMessage describe(const SessionNotice& notice);

namespace SessionTexts {

// Asked before a session is loaded over the exam in progress.
inline const QString loseCurrentSession =
    QStringLiteral("Si inicia una nueva sesión, perderá toda la información de la sesión actual"
                   "\r\nSe recomienda salvar su sesión antes de ejecutar esta opción");
// Asked before the removable drive is read or written.
inline const QString mayTakeMinutes = QStringLiteral("Esta operación puede tardar varios minutos");
// Said in the exam window's status bar once a session is saved.
inline const QString sessionSaved = QStringLiteral("Sesión guardada");

inline const QString noSessions = QStringLiteral("No hay sesiones salvadas");
inline const QString noSessionsOnFloppy =
    QStringLiteral("No hay sesiones salvadas en su disco flexible");
inline const QString enterName =
    QStringLiteral("Por favor, ingrese el nombre con el que desea salvar esta sesión");
inline const QString forbiddenName =
    QStringLiteral("El nombre del archivo no puede contener\r\n\t!#$%&/()='?¿¡.\"");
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

inline const QString sessionNotSaved =
    QStringLiteral("No se pudo guardar la sesión. Compruebe que la carpeta de la guía admite "
                   "escritura y que el disco tiene espacio libre; el archivo anterior de ese "
                   "nombre no se ha modificado.");
inline const QString marksNotSaved =
    QStringLiteral("La sesión se guardó, pero sus marcas de revisión no se pudieron guardar.");
inline const QString placeNotSaved =
    QStringLiteral("La sesión se guardó, pero no la pregunta en pantalla ni el tiempo de cada "
                   "pregunta.");
inline const QString attemptIdentityNotSaved =
    QStringLiteral("La sesión se guardó, pero no lo que la une a este intento: si se termina "
                   "más de una vez, el historial la contará como otro intento.");
inline const QString marksDamaged =
    QStringLiteral("Las marcas de revisión de esta sesión no se pudieron leer y no se tendrán "
                   "en cuenta; la sesión se abre sin preguntas marcadas.");
inline const QString placeDamaged =
    QStringLiteral("Parte de lo que se guardó de esta sesión sobre la pregunta en pantalla y el "
                   "tiempo de cada pregunta no se pudo leer y no se tendrá en cuenta.");
// With the name of the file that keeps how the session is taken.
inline const QString modeNotSaved =
    QStringLiteral("La sesión se guardó, pero no cómo se hace («%1»): al cargarla seguirá como "
                   "«Examen», sin límite de tiempo.");
inline const QString modeDamaged =
    QStringLiteral("No se pudo leer cómo se hacía esta sesión («%1»): sigue como «Examen», sin "
                   "límite de tiempo.");
inline const QString doubtsNotSaved =
    QStringLiteral("La sesión se guardó, pero no qué respuestas se marcaron con «Dudo»: al "
                   "cargarla ninguna seguirá marcada así.");
inline const QString doubtsDamaged =
    QStringLiteral("Parte de lo que se guardó de esta sesión sobre las respuestas marcadas con "
                   "«Dudo» no se pudo leer: esas respuestas se abren sin la marca.");

} // namespace SessionTexts

} // namespace talvoro
