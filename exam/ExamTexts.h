#pragma once

// The exam subsystem's catalogue of Spanish texts: how the loader words a guide or session
// file it turns down, and how it quotes the file's fields.

#include "exam/GuideContents.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace talvoro {

struct ExplanationsFile;

// The first line of the message for question lines of the wrong column count.
inline const QString kWrongColumnsMessage = QStringLiteral("El archivo de entrada es incorrecto");

// A field of the file as a message quotes it: cut to a few dozen characters with "…", so a huge
// field cannot make the message box slow to lay out.
QString quotedField(QStringView field);
// The same for a field still in the file's Windows-1252 bytes; only what is quoted is decoded.
QString quotedField(QByteArrayView field);

// The whole message for a file at `path` turned down as `rejection` says.
QString rejectionMessage(const QString& path, const Failure<GuideFailure>& rejection);

// Told once when the file has damaged lines; names the first of them.
QString explanationsDamagedMessage(const ExplanationsFile& file);

} // namespace talvoro
