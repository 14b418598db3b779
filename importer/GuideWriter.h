#pragma once

// Writes a guide folder the program loads as it stands: the guide file, one page per question
// with the marker lines, and the pictures, all beside each other.

#include "importer/BankPictures.h"
#include "importer/BankQuestion.h"

namespace talvoro {

// The page file of a question: the question in section one, each option in its option block
// with its letter label; Windows-1252 text with CR LF line ends.
QString guidePageText(const BankQuestion& question, int number);

// The page file name of the n-th question (from 1) of a guide of `count` questions.
QString guidePageName(int number, int count);

// The guide file for questions already in section order (every question's section set).
QString guideFileText(const QVector<BankQuestion>& questions);

struct GuideWriteResult {
    bool written = false;
    QString error; // when not written
};

// Writes the guide into destination/name/ as name.kgu. The folder is built beside it under a
// hidden name and put in place only when complete; an existing guide folder of that name is
// refused, or replaced when `replace` is set.
GuideWriteResult writeGuideFolder(const QString& destination, const QString& name,
                                  const QVector<BankQuestion>& questions,
                                  const QVector<BankPicture>& pictures, bool replace);

} // namespace talvoro
