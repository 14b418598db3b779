#pragma once

// What the exam's procedures fail with, and what a step of the exam has to tell the student.

#include "pages/PageSections.h"
#include "platform/Result.h"

#include <QVector>
#include <variant>

namespace talvoro {

enum class ExamFailure {
    // A load turned down; the exam open before stays as it was. The subject is the guide folder
    // unless told otherwise.
    FolderNameUnusable,  // a control character or a backslash in the folder's name
    FileNameUnusable,    // the same in the guide file's name, which is the reason
    GuideFileNotFound,   // subject: the guide file's path
    GuideFileIsLink,     // subject: the guide file's path
    GuideFileNotPlain,   // a folder, pipe, device or socket; subject: the guide file's path
    GuideFileUnreadable, // subject: the guide file's path
    GuideFileRejected,   // subject: the path; reason: the rejection as the guide's texts word it
    FolderUnlisted,      // the folder's names could not be read
    LinkLeadsOut,        // reason: the name of a link the program would write through
    FolderUnwritable,    // reason: the system's reason
    // Told after a load that went on: answer files of an earlier session that could not be
    // removed, their names one a line as the reason.
    AnswerFilesKept,
    // A move that could not be made; nothing moved.
    ItemNotFound,  // no item in the cell
    NoMoreItems,   // a step past either end
    NotAQuestion,  // a click on an empty cell
    NoOtherMarked, // the question on show is the only one marked for review
    NoneMarked,    // no question is marked for review
};

// One thing an exam step has to tell: a failure of its own, or a problem met making a page.
using ExamNotice = std::variant<Failure<ExamFailure>, Failure<PageFailure>>;
// What a step has to tell, in the order it happened, for the caller to show.
using ExamNotices = QVector<ExamNotice>;

} // namespace talvoro
