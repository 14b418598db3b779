#pragma once

// The command line of talvoro-importar: its options, its help and its exit status.

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace talvoro {

// Exit status: every question taken.
inline constexpr int kImportComplete = 0;
// Exit status: the guide was written without some questions.
inline constexpr int kImportSomeSkipped = 1;
// Exit status: a usage or file error; nothing was written.
inline constexpr int kImportFailed = 2;

// Runs the command with its arguments (the program name left out); the guide goes under
// defaultDestination unless --destino says otherwise. Help and report go to out, errors to err.
int runImportCommand(const QStringList& arguments, const QString& defaultDestination,
                     QTextStream& out, QTextStream& err);

} // namespace talvoro
