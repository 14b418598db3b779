#pragma once

// The Spanish texts the shell's steps are worded with, for the flow to show: the guide list,
// the guide folders and the menu's import.

#include "platform/MessagePort.h"
#include "shell/BankImportStep.h"

#include <QStringList>

namespace talvoro {

// Said when MisGuias lists no guide at all.
inline const UserMessage kNoGuidesMessage{
    QStringLiteral("No hay exámenes para simular, por favor instale el ejemplo anexo"), QString(),
    MessageIcon::None};

// The message that names the guide folders the program cannot write into (see
// unwritableGuideFolders), with advice for a program installed or not.
QString unwritableFoldersMessage(const QStringList& folders, bool installed);

// The title of the import's question and report.
inline const QString kImportTitle = QStringLiteral("Importar banco de preguntas");

// Asked before an import replaces the guide of that name, with what is replaced and what kept.
QString replaceGuideQuestion(const QString& guideName);

// The report of an import that ran to its end: its summary as the text (its notes are the
// lines shown above it), the icon saying how it went.
UserMessage importReportMessage(const BankImportReport& report);

} // namespace talvoro
