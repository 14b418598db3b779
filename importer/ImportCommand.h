#pragma once

// The command line of talvoro-importar: its options, its help and its exit status.

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace talvoro {

// Exit status: every question taken as the banks hold it.
inline constexpr int kImportComplete = 0;
// Exit status: the guide was written without some questions or with changes the report names.
inline constexpr int kImportChanged = 1;
// Exit status: a usage or file error; nothing was written.
inline constexpr int kImportFailed = 2;
// Exit status: the banks were read, but none of their questions fits a guide; nothing was written.
inline constexpr int kImportNothingFits = 3;

// Report lines printed unless --todas asks for every one.
inline constexpr int kShownReportLines = 40;

// Where the command puts guides and what it calls itself.
struct ImportCommandSetting {
    QString defaultDestination; // used unless --destino says otherwise
    QString version;            // printed by --version
};

// Runs the command with its arguments (the program name left out). Help, version and report go
// to out, errors to err.
int runImportCommand(const QStringList& arguments, const ImportCommandSetting& setting,
                     QTextStream& out, QTextStream& err);

} // namespace talvoro
