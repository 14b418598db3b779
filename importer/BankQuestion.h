#pragma once

// A question bank as its readers hand it over: the multiple-choice questions that fit a guide,
// and one report line for every question that does not.

#include "exam/ExamModel.h"
#include "exam/Explanations.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace talvoro {

// A question ready for its guide page.
struct BankQuestion {
    // The bank's category path below the course, outermost first, plain text; empty puts the
    // question in the file's own section. Two questions share a section when their paths match.
    QStringList category;
    QString section;         // the section's name in the guide, given when the guide is ordered
    QString title;           // plain text, may be empty
    QString stemHtml;        // HTML
    QStringList optionsHtml; // HTML, two to five
    int correctOption = 0;   // index into optionsHtml
    int points = 1;
    QString file;            // the input it came from, as the report names it
    int line = 0;            // where it starts in that file, 1-based
    Explanation explanation; // HTML; the option ones in optionsHtml's order
};

// The weight of an answer worth the whole question, in percent.
inline constexpr double kFullWeight = 100;

// An option as read, before the question is checked.
struct BankOption {
    QString html;
    double weight = 0;    // percent of the question's points it earns; negative takes some away
    QString feedbackHtml; // what the bank tells a student who chose it
};

// A note of the report: what happened to the question starting at that line of that file.
struct ImportNote {
    QString file;
    int line = 0;
    QString text;
};

inline constexpr int kMinOptions = 2;

// The largest text field (in characters) or picture (in bytes) an import takes from a bank:
// 20 MB. A question with a larger one is skipped and a larger picture left out, so that one
// oversized field cannot make the import take many times its size in memory.
inline constexpr qsizetype kMaxBankField = 20 * 1024 * 1024;

// "20 MB", "100 bytes": a size as the report gives it.
QString sizeText(qsizetype bytes);

struct BankReading {
    QVector<BankQuestion> questions;
    QVector<ImportNote> skipped;
    QVector<ImportNote> warnings;
    QString fileError; // set when the file as a whole could not be read; nothing else counts then
    qsizetype fieldLimit = kMaxBankField; // the longest text field a question may have
    // Asked after every thousand questions read; true stops the reading, which then sets
    // `stopped` (readers check it between questions and end).
    std::function<bool()> stopRequested;
    bool stopped = false;

    // Takes the question when it has two to five options and exactly one of them at full weight
    // (noting that the others' partial weights are dropped), else notes why it was skipped.
    void offer(BankQuestion question, const QVector<BankOption>& options);
    void skip(const QString& file, int line, const QString& why);
    void warn(const QString& file, int line, const QString& what);
    // Skips the question at that line for a field longer than fieldLimit.
    void skipOversized(const QString& file, int line);

private:
    void counted();
    int m_read = 0;
};

// Kinds of question a multiple-choice guide cannot hold.
enum class UnfitKind { ShortAnswer, Numerical, Matching, Essay, Description };

// The report's reason for skipping a question of that kind.
QString unfitReason(UnfitKind kind);

// The elements of a category path as a bank writes it ("$course$/top/Física/Básicos", where "//"
// stands for a "/" inside a name) below the course and its top category: {"Física", "Básicos"};
// empty for the top category itself.
QStringList categoryPath(const QString& path);

} // namespace talvoro
