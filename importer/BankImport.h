#pragma once

// Making one guide folder from question bank files: the import the command and the program's
// menu both run.

#include "importer/BankQuestion.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace talvoro {

// Where the questions outside any category of their bank go.
enum class UncategorizedSection {
    General,  // a section "General"
    FileName, // a section named after their file
};

struct ImportRequest {
    QStringList inputs;  // paths of the bank files
    QString guideName;   // empty: the first input's name without its extension
    QString destination; // the folder that receives the guide folder
    bool replace = false;
    UncategorizedSection uncategorized = UncategorizedSection::General;
    qsizetype fieldLimit = kMaxBankField; // the largest text field or picture taken
};

enum class ImportStatus {
    Complete,    // every question was taken as the bank holds it
    Changed,     // the guide was written without some questions or with changes the report names
    Failed,      // nothing was written: a usage or file error
    NothingFits, // nothing was written: the banks were read but none of their questions fits
    Cancelled,   // stopped on request; nothing was written
};

// Told the questions written so far of all of them (0 of 0 while the banks are read); false
// stops the import.
using ImportProgress = std::function<bool(qsizetype done, qsizetype total)>;

struct ImportOutcome {
    ImportStatus status = ImportStatus::Failed;
    QStringList notes; // one line per unreadable file, warning or skipped question (in that order)
    QStringList summary; // what was written, or why nothing was
    QString guideFolder; // the folder written, when something was
    QString guideFile;   // the guide file inside it

    QStringList report() const { return notes + summary; }
};

// The name of the guide the request makes: its own, else the first input's.
QString importedGuideName(const ImportRequest& request);

// The text with its control characters written as escapes ("\\n", "\\x1b"), so a bank's text
// shows every one of them and sends no terminal a control sequence.
QString visibleControls(const QString& text);

// "1 pregunta", "3 preguntas": the count with the noun in its number.
QString countedNoun(qsizetype n, const QString& one, const QString& many);

ImportOutcome importBanks(const ImportRequest& request, const ImportProgress& progress = {});

} // namespace talvoro
