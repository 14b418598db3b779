/*
 * Builds a smaller guide out of chosen questions of an existing one and writes it beside that
 * guide. Guide numbers become flags on question lines, the flagged lines are renumbered from 1
 * without gaps, and sections, groups and questions are then written with the new numbers. The file
 * name carries the link back: a suffix marks a made guide, and taking it off gives the guide it
 * came from. prepareRetake feeds the last attempt's missed questions into this path.
 */
#include "study/RetakeGuide.h"

#include "platform/TextFile.h"
#include "study/ExamGuide.h"
#include "study/GuideNumbers.h"

#include <QFileInfo>
#include <QHash>

namespace talvoro {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QString kRetakeSuffix = QStringLiteral(" - repaso.kgu");
const QString kDayReviewSuffix = QStringLiteral(" - repaso del día.kgu");
const QString kGuideSuffix = QStringLiteral(".kgu");

void addLine(QString& text, const QStringList& fields) {
    text += fields.join(QLatin1Char('\t'));
    text += kLineEnd;
}

// The question lines to keep, 0-based: the chosen questions and the parents they hang from.
QVector<bool> chosenLines(const GuideContents& guide, const QVector<int>& guideNumbers) {
    const QVector<int> lineOfNumber = linesOfGuideNumbers(guide);
    const QVector<int> parentLine = parentLinesOf(guide);
    QVector<bool> chosen(parentLine.size(), false);
    for (const int number : guideNumbers) {
        if (number >= 1 && number < lineOfNumber.size()) {
            const int line = lineOfNumber[number];
            chosen[line] = true;
            if (parentLine[line] >= 0) {
                chosen[parentLine[line]] = true;
            }
        }
    }
    return chosen;
}

// The group lines of the kept lines: each original group shrinks to its kept lines, and one
// with none kept goes. newLine maps a kept line (0-based) to its number in the retake.
QStringList groupLines(const GuideContents& guide, const QVector<bool>& chosen,
                       const QVector<int>& newLine) {
    QStringList lines;
    const int lineCount = chosen.size();
    for (int g = 0; g < tableCount(guide.groups); ++g) {
        const GroupRecord& group = guide.groups[g];
        int first = -1;
        int last = -1;
        // headLine and lastLine count from 1 and lastLine is included, so the 0-based loop starts
        // one lower and stops before lastLine. Both ends are held within the question lines.
        for (int line = qMax(0, group.headLine - 1); line < qMin(int(group.lastLine), lineCount);
             ++line) {
            if (chosen[line]) {
                first = first < 0 ? line : first;
                last = line;
            }
        }
        if (first < 0) {
            continue;
        }
        const int head = newLine[first];
        const bool headIsQuestion = guide.questions[first].kind == kKindQuestion;
        lines.append(QStringLiteral("%1\t%2\t%3")
                         .arg(head)
                         .arg(headIsQuestion ? head : head + 1)
                         .arg(newLine[last]));
    }
    return lines;
}

// Both kinds of line have eight columns. A parent puts its kind in parentheses where the correct
// letter goes and leaves the points empty, so the columns after them stay in place.
void addQuestionLine(QString& text, const QuestionRecord& question, int number) {
    const bool parent = isParentKind(question.kind);
    const QChar tab = QLatin1Char('\t');
    text += QString::number(number) + tab + question.pageFile + tab;
    if (parent) {
        text += QLatin1Char('(') + question.kind + QLatin1Char(')') + tab + tab;
    } else {
        text += question.correctLetter + tab + QString::number(question.points) + tab;
    }
    text += QString::number(question.optionCount) + tab + question.section + tab +
            question.extraText + tab + question.optionLetters + kLineEnd;
}

} // namespace

QString retakeGuideFileName(const QString& guideName) {
    return guideName + kRetakeSuffix;
}

QString dayReviewGuideFileName(const QString& guideName) {
    return guideName + kDayReviewSuffix;
}

bool isRetakeGuideFileName(const QString& fileName) {
    return !originalGuideFileName(fileName).isEmpty();
}

bool isDayReviewGuideFileName(const QString& fileName) {
    return fileName.endsWith(kDayReviewSuffix) && fileName.size() > kDayReviewSuffix.size();
}

// Takes off one suffix only: "Algebra - repaso.kgu" gives "Algebra.kgu". A name with neither
// suffix, or made of nothing but a suffix, gives an empty string, which the other functions read
// as "not a made guide".
QString originalGuideFileName(const QString& fileName) {
    for (const QString& suffix : {kRetakeSuffix, kDayReviewSuffix}) {
        if (fileName.endsWith(suffix) && fileName.size() > suffix.size()) {
            return fileName.chopped(suffix.size()) + kGuideSuffix;
        }
    }
    return QString();
}

// Handles a retake made from a retake: "A - repaso - repaso del día.kgu" becomes "A - repaso.kgu"
// and then "A.kgu". Each step shortens the name, so the loop ends, and a name without a suffix
// comes back unchanged.
QString rootGuideFileName(const QString& fileName) {
    QString root = fileName;
    for (QString made = originalGuideFileName(root); !made.isEmpty();
         made = originalGuideFileName(root)) {
        root = made;
    }
    return root;
}

// Works in two passes because the counts come before the question lines in the text, and the
// groups need the new numbers. The first pass numbers and counts the kept lines; the second writes
// them.
std::optional<RetakeGuide> buildRetakeGuide(const GuideContents& guide,
                                            const QVector<int>& guideNumbers) {
    const QVector<bool> chosen = chosenLines(guide, guideNumbers);
    QVector<int> newLine(chosen.size(), 0);
    int keptLines = 0;
    bool keptParents = false;
    QHash<QString, int> questionsBySection;
    RetakeGuide retake;
    for (int line = 0; line < chosen.size(); ++line) {
        if (!chosen[line]) {
            continue;
        }
        newLine[line] = ++keptLines;
        const QuestionRecord& question = guide.questions[line];
        if (isParentKind(question.kind)) {
            keptParents = true;
        } else {
            ++retake.questionCount;
            ++questionsBySection[question.section];
        }
    }
    // Parents don't count as questions, so a choice that keeps no question gives no guide.
    if (retake.questionCount == 0) {
        return std::nullopt;
    }

    QString& text = retake.text;
    addLine(text, {QString::number(guide.clockHours), QString::number(guide.clockMinutes),
                   QString::number(guide.clockSeconds)});
    QStringList sections;
    for (int s = 0; s < tableCount(guide.sections); ++s) {
        const QString& name = guide.sections[s].name;
        // take removes the entry, so a second section of the same name finds 0 and is left out, as
        // are sections with no kept question.
        const int count = questionsBySection.take(name); // a repeated name counts once
        if (count > 0) {
            sections.append(name + QLatin1Char('\t') + QString::number(count));
        }
    }
    addLine(text, {QString::number(sections.size())});
    for (const QString& section : sections) {
        text += section + kLineEnd;
    }
    // Groups only matter, and are only written, when a parent item came along.
    const QStringList groups = keptParents ? groupLines(guide, chosen, newLine) : QStringList();
    addLine(text, {QString::number(groups.size())});
    for (const QString& group : groups) {
        text += group + kLineEnd;
    }
    addLine(text, {QString::number(keptLines)});
    for (int line = 0; line < chosen.size(); ++line) {
        if (chosen[line]) {
            addQuestionLine(text, guide.questions[line], newLine[line]);
        }
    }
    return retake;
}

// guideFolder must end with a separator, since the file name is simply appended. The text is
// complete before anything is written, so an unreadable guide or an empty choice leaves an
// existing retake untouched.
Result<WrittenRetake, RetakeFailure> writeRetakeGuide(const QString& guideFolder,
                                                      const QString& guideFileName,
                                                      const QVector<int>& guideNumbers,
                                                      const QString& retakeFileName) {
    const QString fileName = retakeFileName.isEmpty()
                                 ? retakeGuideFileName(QFileInfo(guideFileName).completeBaseName())
                                 : retakeFileName;
    const std::optional<GuideContents> guide = readGuideContents(guideFolder, guideFileName);
    if (!guide) {
        return Failure<RetakeFailure>{RetakeFailure::GuideUnreadable, guideFileName, {}};
    }
    const std::optional<RetakeGuide> retake = buildRetakeGuide(*guide, guideNumbers);
    if (!retake) {
        return Failure<RetakeFailure>{RetakeFailure::NothingToRetake, {}, {}};
    }
    if (!writeTextAtomically(guideFolder + fileName, retake->text)) {
        return Failure<RetakeFailure>{RetakeFailure::Unwritable, fileName, {}};
    }
    return WrittenRetake{fileName, retake->questionCount};
}

// Uses the same test and the same file name as prepareRetake, so it names the file that call would
// replace; change them together.
std::optional<QString> retakeToReplace(const QString& guideFolder, const QString& guideFileName,
                                       const QVector<Attempt>& attempts) {
    if (attempts.isEmpty() || attempts.last().missed.isEmpty()) {
        return std::nullopt;
    }
    const QString fileName = retakeGuideFileName(QFileInfo(guideFileName).completeBaseName());
    if (!QFileInfo::exists(guideFolder + fileName)) {
        return std::nullopt;
    }
    return fileName;
}

Result<QString, RetakeFailure> prepareRetake(const QString& guideFolder,
                                             const QString& guideFileName,
                                             const QVector<Attempt>& attempts) {
    // Only the last attempt counts, so the list must be oldest first; questions missed in earlier
    // attempts don't matter when the last one missed none.
    if (attempts.isEmpty() || attempts.last().missed.isEmpty()) {
        return Failure<RetakeFailure>{RetakeFailure::NothingMissed, {}, {}};
    }
    const Result<WrittenRetake, RetakeFailure> written =
        writeRetakeGuide(guideFolder, guideFileName, attempts.last().missed);
    if (!written) {
        return written.failure();
    }
    return written.value().fileName;
}

} // namespace talvoro
