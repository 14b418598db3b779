#pragma once

// A question bank as its readers hand it over: the multiple-choice questions that fit a guide,
// and one report line for every question that does not.

#include "exam/ExamModel.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace talvoro {

// A question ready for its guide page.
struct BankQuestion {
    QString section;         // plain text; empty puts it in the file's own section
    QString title;           // plain text, may be empty
    QString stemHtml;        // HTML
    QStringList optionsHtml; // HTML, two to five
    int correctOption = 0;   // index into optionsHtml
    int points = 1;
    QString file; // the input it came from, as the report names it
    int line = 0; // where it starts in that file, 1-based
};

// An option as read, before the question is checked.
struct BankOption {
    QString html;
    bool right = false;
};

// A note of the report: what happened to the question starting at that line of that file.
struct ImportNote {
    QString file;
    int line = 0;
    QString text;
};

inline constexpr int kMinOptions = 2;

struct BankReading {
    QVector<BankQuestion> questions;
    QVector<ImportNote> skipped;
    QVector<ImportNote> warnings;
    QString fileError; // set when the file as a whole could not be read; nothing else counts then

    // Takes the question when it has two to five options and exactly one right answer, else
    // notes why it was skipped.
    void offer(BankQuestion question, const QVector<BankOption>& options);
    void skip(const QString& file, int line, const QString& why);
    void warn(const QString& file, int line, const QString& what);
};

// Kinds of question a multiple-choice guide cannot hold.
enum class UnfitKind { ShortAnswer, Numerical, Matching, Essay, Description };

// The report's reason for skipping a question of that kind.
QString unfitReason(UnfitKind kind);

// The section of a category path: its last element ("//" stands for a "/" inside a name); empty
// for the bank's top category.
QString categorySection(const QString& path);

} // namespace talvoro
