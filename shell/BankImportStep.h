#pragma once

// "&Importar banco de preguntas…" in steps, for the flow to ask and report between them.

#include "importer/BankImport.h"

#include <optional>

namespace talvoro {

class BankFileChooser;
class ImportProgressView;

// What an import that ran to its end made of the banks, for the flow to report (ShellTexts).
struct BankImportReport {
    ImportStatus status = ImportStatus::Failed;
    QStringList summary; // what was written, or why nothing was
    QStringList notes;   // one line per unreadable file, warning or skipped question
};

// The import of the files the chooser gives into guidesFolder (the MisGuias the program lists);
// nothing when the user chose none.
std::optional<ImportRequest> bankImportRequest(BankFileChooser& chooser,
                                               const QString& guidesFolder);

// The name of the guide the request would replace, for the caller to ask before it sets
// request.replace; nothing when no guide has that name.
std::optional<QString> guideToReplace(const ImportRequest& request);

// Runs the import on a thread of its own while `progress` shows how far it is and may stop it;
// the interface keeps answering meanwhile. Nothing when the user stopped it (nothing is
// written then). Otherwise the report, its text's control characters made visible: a Failed or
// NothingFits import wrote nothing, and its summary says why.
std::optional<BankImportReport> importQuestionBanks(const ImportRequest& request,
                                                    ImportProgressView& progress);

} // namespace talvoro
