#pragma once

// The explanations a guide may carry beside its guide file, in "explicaciones.txt": after a first
// line naming the columns, one line per explained question, tab-separated, Windows-1252, CR LF:
//   guide number <TAB> general explanation [<TAB> explanation of A … <TAB> explanation of E]
// The guide number counts the question lines of the guide file from 1; the option explanations
// follow the options' order in the guide file (A first), before any shuffling. Fields may hold
// HTML; a character Windows-1252 lacks is written as an HTML character reference. A teacher may
// write the file by hand: blank lines are passed over, and a damaged line costs only that line.

#include "exam/ExamModel.h"
#include "platform/Result.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace talvoro {

inline const QString kExplanationsFileName = QStringLiteral("explicaciones.txt");

struct Explanation {
    QString general;
    QStringList options; // by option in guide order, A first; missing trailing ones are absent

    QString ofOption(int option) const { return options.value(option); }
};

struct ExplanationsFile {
    QMap<int, Explanation> byGuideNumber;
    int firstDamagedLine = 0; // the first line (1-based) that was passed over as damaged; 0: none
    int damagedLines = 0;
};

// The explanations of the guide folder's file; an absent or unreadable file gives none (an
// unreadable one counts as its first line damaged).
ExplanationsFile readExplanations(const QString& guideFolder);

// The file's text for these explanations, in guide number order: every field on one line, with
// tabs and line breaks turned into blanks, and characters outside Windows-1252 as references.
QString explanationsText(const QMap<int, Explanation>& byGuideNumber);

enum class ExplanationsFailure {
    Unwritable, // subject: the file; an earlier one is as it was
};

// Writes the explanations into the guide folder, atomically. Fails with Unwritable.
Outcome<ExplanationsFailure> writeExplanations(const QString& guideFolder,
                                               const QMap<int, Explanation>& byGuideNumber);

} // namespace talvoro
