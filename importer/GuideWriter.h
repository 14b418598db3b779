#pragma once

// Writes a guide folder the program loads as it stands: the guide file, one page per question
// with the marker lines, and the pictures, all beside each other.

#include "importer/BankPictures.h"
#include "importer/BankQuestion.h"
#include "importer/GuideReplacement.h"

#include <QMap>
#include <functional>

namespace talvoro {

// The page file of a question: the question in section one, each option in its option block
// with its letter label; Windows-1252 text with CR LF line ends.
QString guidePageText(const BankQuestion& question, int number);

// The page file name of the n-th question (from 1) of a guide of `count` questions.
QString guidePageName(int number, int count);

// The guide file for questions already in section order (every question's section set).
QString guideFileText(const QVector<BankQuestion>& questions);

// The explanations of the questions that have any, by guide number, as page-safe HTML.
QMap<int, Explanation> guideExplanations(const QVector<BankQuestion>& questions);

struct GuideWriteOptions {
    bool replace = false; // an existing guide folder of that name is replaced, else refused
    // Told now and then how many of the pages are written, and once more just before the guide
    // is put in place; false stops the writing, leaving nothing behind.
    std::function<bool(qsizetype written, qsizetype total)> progress;
    // Asked before each step that puts the guide in place (tests make one fail, or stop there).
    GuideStepCheck check;
};

// Writes the guide into destination/name/ as name.kgu, with the explanations file when any
// question has one. The folder is built beside it under a hidden name and put in place only when
// complete, carrying the student's work from a guide it replaces (see GuideReplacement.h). The
// destination's lock is held meanwhile, and what imports killed there left is removed first.
// What became of the work in a guide replaced; fails as placeGuideFolder does, and before
// anything is put in place with Exists, FolderNotMade, Busy, FolderUnwritable, FileUnwritable
// or Stopped, leaving nothing behind.
Result<GuidePlacement, GuideWriteFailure> writeGuideFolder(const QString& destination,
                                                           const QString& name,
                                                           const QVector<BankQuestion>& questions,
                                                           const QVector<BankPicture>& pictures,
                                                           const GuideWriteOptions& options);

} // namespace talvoro
