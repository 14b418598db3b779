/*
 * Adds up the seconds of an attempt's answers by the section of their question and words the sums
 * as one line. The guide's lines supply the link, since an answer carries just a guide number.
 * sectionTimesOfAttempts reads the guide once and does this for a whole history.
 */
#include "study/SectionTimes.h"

#include "study/AttemptAnswersFile.h"
#include "study/AttemptAnswersRecord.h"
#include "study/HistoryFile.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>

namespace talvoro {

QString sectionTimesText(const QVector<QuestionRecord>& guideQuestions,
                         const AttemptAnswers& attempt) {
    QStringList sectionOfNumber{QString()}; // guide number -> section; number 0 is unused
    QStringList order;
    for (int i = 0; i < tableCount(guideQuestions); ++i) {
        if (guideQuestions[i].kind == kKindQuestion) {
            sectionOfNumber.append(guideQuestions[i].section);
            if (!order.contains(guideQuestions[i].section)) {
                order.append(guideQuestions[i].section);
            }
        }
    }
    QHash<QString, int> seconds;
    int total = 0;
    for (const AnsweredQuestion& answer : attempt.questions) {
        // A number past the guide's last question has no section, and its time stays out of the
        // total too.
        if (answer.guideNumber < sectionOfNumber.size()) {
            seconds[sectionOfNumber[answer.guideNumber]] += answer.seconds;
            total += answer.seconds;
        }
    }
    if (total == 0) {
        return QString();
    }
    QStringList parts;
    for (const QString& section : order) {
        // Tests for the key and not the time, so a section whose answers took 0 seconds is still
        // listed.
        if (seconds.contains(section)) {
            parts.append(section + QLatin1Char(' ') + elapsedText(seconds.value(section)));
        }
    }
    return QStringLiteral("Tiempo por sección: ") + parts.join(QStringLiteral(" · "));
}

QStringList sectionTimesOfAttempts(const QString& guideFolder, const QString& guideFileName,
                                   const QVector<Attempt>& attempts,
                                   const QVector<AttemptAnswers>& answers) {
    const QString reviewed = answersGuideFileName(guideFolder, guideFileName);
    const std::optional<ExamGuide> guide = readExamGuide(guideFolder, reviewed);
    QStringList times;
    for (const Attempt& attempt : attempts) {
        const AttemptAnswers* kept =
            findAttemptAnswers(answers, QFileInfo(reviewed).completeBaseName(), attempt.finishedAt);
        // Appends an empty text as well, so that times[i] belongs to attempts[i].
        times.append(guide && kept ? sectionTimesText(guide->questions, *kept) : QString());
    }
    return times;
}

} // namespace talvoro
