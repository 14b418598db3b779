#pragma once

// Making one guide folder from question bank files: the import the command and the program's
// menu both run.

#include <QString>
#include <QStringList>

namespace talvoro {

struct ImportRequest {
    QStringList inputs;  // paths of the bank files
    QString guideName;   // empty: the first input's name without its extension
    QString destination; // the folder that receives the guide folder
    bool replace = false;
};

enum class ImportStatus {
    Complete,    // every question was taken
    SomeSkipped, // the guide was written without the questions the report names
    Failed,      // nothing was written: a usage or file error
};

struct ImportOutcome {
    ImportStatus status = ImportStatus::Failed;
    QStringList notes;   // one line per unreadable file, skipped question or warning
    QStringList summary; // what was written, or why nothing was
    QString guideFolder; // the folder written, when something was
    QString guideFile;   // the guide file inside it

    QStringList report() const { return notes + summary; }
};

// The name of the guide the request makes: its own, else the first input's.
QString importedGuideName(const ImportRequest& request);

ImportOutcome importBanks(const ImportRequest& request);

} // namespace talvoro
