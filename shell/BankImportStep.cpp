/*
 * Takes one import from the user's choice of files to the closing report. The chooser's answer
 * becomes an ImportRequest, the request gives the guide's name, and a name already taken in the
 * destination needs the user's consent. Refusing either question returns before importBanks runs
 * and without a report.
 */
#include "shell/BankImportStep.h"

#include "importer/BankImport.h"
#include "platform/MessagePort.h"
#include "shell/BankFileChooser.h"

#include <QDir>
#include <QFileInfo>

namespace talvoro {

namespace {

const QString kTitle = QStringLiteral("Importar banco de preguntas");
constexpr int kShownNotes = 15;

// The report as a message box shows it: the first notes, how many more, then the summary.
QString reportMessage(const ImportOutcome& outcome) {
    QStringList shown = outcome.notes.mid(0, kShownNotes);
    // 18 notes show as the first 15 and "… y 3 líneas más."; exactly 15 add no such line.
    if (outcome.notes.size() > kShownNotes) {
        shown.append(QStringLiteral("… y %1 líneas más.").arg(outcome.notes.size() - kShownNotes));
    }
    return (shown + outcome.summary).join(u'\n');
}

MessageIcon iconFor(ImportStatus status) {
    switch (status) {
    case ImportStatus::Complete:
        return MessageIcon::Information;
    case ImportStatus::SomeSkipped:
        return MessageIcon::Warning;
    case ImportStatus::Failed:
        break;
    }
    // Failed breaks out to here, so a value outside the enum also gets the critical icon.
    return MessageIcon::Critical;
}

} // namespace

bool importQuestionBanks(BankFileChooser& chooser, MessagePort& messages,
                         const QString& guidesFolder) {
    ImportRequest request;
    request.inputs = chooser.chooseBankFiles();
    if (request.inputs.isEmpty()) {
        return false;
    }
    request.destination = guidesFolder;
    const QString name = importedGuideName(request);
    if (QFileInfo::exists(QDir(request.destination).filePath(name))) {
        if (!messages.confirm(QStringLiteral("Ya existe la guía «%1». ¿Desea reemplazarla? Se "
                                             "perderán las sesiones salvadas en ella.")
                                  .arg(name),
                              kTitle)) {
            return false;
        }
        // Set only after the user agreed to lose the old guide's sessions.
        request.replace = true;
    }
    const ImportOutcome outcome = importBanks(request);
    messages.inform(reportMessage(outcome), kTitle, iconFor(outcome.status));
    return outcome.status != ImportStatus::Failed;
}

} // namespace talvoro
