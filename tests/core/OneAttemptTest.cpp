// One piece of work is one attempt: a session finished, resumed and finished again replaces its
// history line and answers, wherever its session went; records of earlier versions still read;
// and an attempt that could not be written waits beside them until it can be.

#include "exam/SessionWriter.h"
#include "sessions/SessionAttempt.h"
#include "study/AttemptAnswersFile.h"
#include "study/AttemptHistory.h"
#include "study/DayReview.h"
#include "study/HistoryFile.h"
#include "study/PendingAttempts.h"
#include "study/StudyTexts.h"

#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/StartedExam.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace talvoro;

namespace {

const QString kGuide = QStringLiteral("Ejemplo con textos");
const QDateTime kMonday(QDate(2027, 1, 4), QTime(10, 30));
const QString kX = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString kY = QStringLiteral("fedcba9876543210fedcba9876543210");

void putBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

Attempt attemptOn(int day, const QString& identity) {
    Attempt attempt;
    attempt.guide = kGuide;
    attempt.finishedAt = QDateTime(QDate(2027, 1, day), QTime(9, 0));
    attempt.total = {};
    attempt.total.questions = 3;
    attempt.total.answered = day % 3;
    attempt.sections = {{QStringLiteral("Sección"), day % 3, 0, 0}};
    attempt.missed = {1, 2, 3};
    attempt.identity = identity;
    return attempt;
}

AttemptAnswers answersOn(int day, const QString& identity) {
    return {kGuide,
            QDateTime(QDate(2027, 1, day), QTime(9, 0)),
            {{1, QStringLiteral("A"), QStringLiteral("B"), 0, day, false}},
            identity};
}

TEST(OneAttemptFiles, EarlierLinesStillReadAndOnlyTheSameWorksLinesAreReplaced) {
    QTemporaryDir folder;
    // A history begun by an earlier version: its header, a line without identity ended by LF
    // alone, a damaged line; then attempts X and Y of this one.
    const QString history = folder.filePath(kHistoryFileName);
    const QByteArray earlierHeader = encodeWindows1252(historyHeader()).replace("\tIntento", "");
    const QByteArray earlierLine = encodeWindows1252(historyLine(attemptOn(1, QString())));
    putBytes(history, earlierHeader + "\r\n" + earlierLine + "\nroto\r\n" +
                          encodeWindows1252(historyLine(attemptOn(2, kX))) + "\r\n" +
                          encodeWindows1252(historyLine(attemptOn(3, kY))) + "\r\n");
    ASSERT_TRUE(appendToHistory(history, attemptOn(5, kX)));

    EXPECT_TRUE(bytesOf(history).startsWith(earlierHeader + "\r\n" + earlierLine + "\nroto\r\n"))
        << "the other lines stay byte for byte";
    const HistoryReadResult readResult = readHistory(history);
    ASSERT_TRUE(readResult);
    const HistoryRead& read = readResult.value();
    EXPECT_EQ(read.damagedLines, 1);
    EXPECT_EQ(read.attempts,
              (QVector<Attempt>{attemptOn(1, QString()), attemptOn(3, kY), attemptOn(5, kX)}))
        << "X stands once, as the last line";
    const HistoryReadResult ofGuideResult = readGuideHistory(history, kGuide);
    ASSERT_TRUE(ofGuideResult);
    const HistoryRead& ofGuide = ofGuideResult.value();
    ASSERT_EQ(ofGuide.attempts.size(), 3);
    EXPECT_EQ(ofGuide.attempts.last().missed, attemptOn(5, kX).missed)
        << "the history window reads the last list before the identity";

    // The answers the same way, and lines of two attempts with one moment stay two attempts.
    const QString answers = folder.filePath(kAttemptAnswersFileName);
    QByteArray earlier = encodeWindows1252(attemptAnswersHeader())
                             .replace("	Intento	Orden mostrado	Modo	Dudosa", "");
    putBytes(answers, earlier + "\r\n" +
                          encodeWindows1252(attemptAnswersLines(answersOn(1, QString())) +
                                            attemptAnswersLines(answersOn(2, kX)) +
                                            attemptAnswersLines(answersOn(2, kY))));
    ASSERT_TRUE(appendAttemptAnswers(answers, answersOn(6, kX)));
    const AttemptAnswersRead readAnswers = readAttemptAnswers(answers).value();
    EXPECT_EQ(readAnswers.damagedLines, 0);
    ASSERT_EQ(readAnswers.attempts.size(), 3);
    EXPECT_TRUE(readAnswers.attempts[0].identity.isEmpty());
    EXPECT_EQ(readAnswers.attempts[1].identity, kY);
    EXPECT_EQ(readAnswers.attempts[2].identity, kX);
    EXPECT_EQ(readAnswers.attempts[2].questions, answersOn(6, kX).questions);
}

class OneAttemptTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias/") + kGuide, folder()));
    }
    QString folder() const { return root.filePath(kGuide) + QLatin1Char('/'); }
    std::unique_ptr<FakeExam> start() const {
        return startExam(folder(), kGuide + QStringLiteral(".kgu"), LoadMode::NewSession);
    }
    std::unique_ptr<FakeExam> resume(const QString& name) const {
        auto exam = startExam(folder(), name + QStringLiteral(".kse"), LoadMode::ResumeSession);
        resumeAttemptIdentity(exam->context.model, folder() + name + QStringLiteral(".kse"));
        return exam;
    }
    // Saves the exam as the session dialog does, its identity beside it.
    void save(FakeExam& exam, const QString& name) const {
        ASSERT_TRUE(saveSession(exam.context.model, name));
        ASSERT_TRUE(
            saveAttemptIdentity(exam.context.model, folder() + name + QStringLiteral(".kse")));
    }
    static void answerQuestions(ExamModel& model, int count) {
        for (int i = 0, answered = 0; i < model.questionLineCount && answered < count; ++i) {
            if (model.questions[i].kind == kKindQuestion) {
                model.answers[i].answered = true;
                model.answers[i].pointsEarned = model.questions[i].points;
                ++answered;
            }
        }
    }
    static int answeredIn(const ExamModel& model) {
        int answered = 0;
        for (int i = 0; i < model.questionLineCount; ++i) {
            answered += model.answers[i].answered ? 1 : 0;
        }
        return answered;
    }
    static void finish(FakeExam& exam, const QDateTime& at) {
        const RecordResult result = recordAttempt(exam.context.model, at);
        EXPECT_TRUE(result.outcome) << recordMessage(result).toStdString();
    }
    QVector<Attempt> history() const { return historyAttempts(folder() + kHistoryFileName); }
    int answeredAttempts() const {
        return int(guideStudy(folder(), kGuide + QStringLiteral(".kgu"), kMonday.date().addDays(9))
                       .attempts.size());
    }

    QTemporaryDir root;
};

TEST_F(OneAttemptTest, TheSameWorkFinishedAgainIsOneAttemptWhereverItsSessionWent) {
    auto first = start();
    answerQuestions(first->context.model, 2);
    save(*first, QStringLiteral("uno"));
    finish(*first, kMonday);

    // Resumed on another day, more answered, finished again: the same attempt, its later state.
    auto again = resume(QStringLiteral("uno"));
    answerQuestions(again->context.model, 5);
    finish(*again, kMonday.addDays(2));
    ASSERT_EQ(history().size(), 1);
    EXPECT_EQ(history()[0].finishedAt, kMonday.addDays(2));
    EXPECT_EQ(history()[0].total.answered, answeredIn(again->context.model));
    EXPECT_GT(history()[0].total.answered, 2);
    EXPECT_EQ(answeredAttempts(), 1) << "the day's review counts its answers once";

    // A copy of the session with its files under another name is the same work too.
    for (const QString& ending : {QStringLiteral(".kse"), QStringLiteral(".intento")}) {
        ASSERT_TRUE(QFile::copy(folder() + QStringLiteral("uno") + ending,
                                folder() + QStringLiteral("copia") + ending));
    }
    finish(*resume(QStringLiteral("copia")), kMonday.addDays(3));
    EXPECT_EQ(history().size(), 1);

    // Another session of the same guide is other work.
    auto other = start();
    answerQuestions(other->context.model, 1);
    save(*other, QStringLiteral("dos"));
    finish(*other, kMonday.addDays(4));
    EXPECT_EQ(history().size(), 2);

    // A session of an earlier version has no identity beside it: resumed and finished twice,
    // its bytes make it one piece of work still.
    ASSERT_TRUE(QFile::remove(folder() + QStringLiteral("dos.intento")));
    finish(*resume(QStringLiteral("dos")), kMonday.addDays(5));
    finish(*resume(QStringLiteral("dos")), kMonday.addDays(6));
    ASSERT_EQ(history().size(), 3);
    EXPECT_EQ(history()[2].finishedAt, kMonday.addDays(6));
    EXPECT_EQ(answeredAttempts(), 3);
}

TEST_F(OneAttemptTest, AnAttemptThatCouldNotBeWrittenWaitsAndIsWrittenLater) {
    const struct {
        const char* what;
        QStringList blocked; // names that refuse the write: a folder stands there
        bool kept;
    } cases[] = {
        {"history", {kHistoryFileName}, true},
        {"answers", {kAttemptAnswersFileName}, true},
        {"nothing, not even apart",
         {kHistoryFileName, kAttemptAnswersFileName, kPendingHistoryFileName,
          kPendingAnswersFileName},
         false},
    };
    for (const auto& c : cases) {
        for (const QString& name : {kHistoryFileName, kAttemptAnswersFileName}) {
            QFile::remove(folder() + name);
        }
        for (const QString& name : c.blocked) {
            ASSERT_TRUE(QDir().mkpath(folder() + name)) << c.what;
        }
        auto exam = start();
        answerQuestions(exam->context.model, 3);
        const RecordResult failed = recordAttempt(exam->context.model, kMonday);
        ASSERT_FALSE(failed.outcome) << c.what;
        EXPECT_EQ(failed.outcome.failure().kind, RecordFailure::NotWritten) << c.what;
        EXPECT_EQ(failed.keptAside, c.kept) << c.what;
        EXPECT_TRUE(
            recordMessage(failed).contains(c.kept ? kAttemptKeptMessage : kAttemptNotKeptMessage))
            << c.what << ": " << recordMessage(failed).toStdString();
        for (const QString& name : c.blocked) {
            ASSERT_TRUE(QDir(folder() + name).removeRecursively()) << c.what;
        }

        if (c.kept) {
            // At the next start what waits is written, once, as finishing writes it, and the
            // waiting files go.
            EXPECT_TRUE(recordAllPendingAttempts(root.path()).isEmpty()) << c.what;
            EXPECT_TRUE(bytesOf(folder() + kHistoryFileName)
                            .contains('\t' + kMonday.toString(Qt::ISODate).toLatin1() + '\t'))
                << c.what;
        } else {
            // Held by the open exam, "Reintentar" writes it once space is freed.
            EXPECT_TRUE(recordAttempt(exam->context.model, kMonday).outcome) << c.what;
        }
        ASSERT_EQ(history().size(), 1) << c.what;
        EXPECT_EQ(history()[0].identity, exam->context.model.attemptIdentity) << c.what;
        EXPECT_EQ(answeredAttempts(), 1) << c.what;
        EXPECT_FALSE(QFile::exists(folder() + kPendingHistoryFileName)) << c.what;
        EXPECT_FALSE(QFile::exists(folder() + kPendingAnswersFileName)) << c.what;
    }
}

TEST_F(OneAttemptTest, WhatWaitsNeverTakesThePlaceOfALaterStateOfTheSameWork) {
    QDir().mkpath(folder() + kHistoryFileName);
    auto exam = start();
    answerQuestions(exam->context.model, 1);
    EXPECT_FALSE(recordAttempt(exam->context.model, kMonday).outcome);
    QDir(folder() + kHistoryFileName).removeRecursively();

    // The same work is finished again before the next start: the later state stands.
    answerQuestions(exam->context.model, 4);
    finish(*exam, kMonday.addDays(1));
    EXPECT_TRUE(recordPendingAttempts(folder()));
    ASSERT_EQ(history().size(), 1);
    EXPECT_EQ(history()[0].total.answered, 4);
    EXPECT_FALSE(QFile::exists(folder() + kPendingHistoryFileName));
}

TEST_F(OneAttemptTest, ALinkAtAWaitingNameIsNothingThatWaits) {
    // Even a history elsewhere that reads well is not taken into the folder's.
    QTemporaryDir outside;
    const QString elsewhere = outside.filePath(kHistoryFileName);
    ASSERT_TRUE(appendToHistory(elsewhere, attemptOn(2, kX)));
    const QByteArray before = bytesOf(elsewhere);
    ASSERT_TRUE(QFile::link(elsewhere, folder() + kPendingHistoryFileName));

    EXPECT_TRUE(recordPendingAttempts(folder()));
    EXPECT_TRUE(history().isEmpty());
    EXPECT_TRUE(QFileInfo(folder() + kPendingHistoryFileName).isSymLink());
    EXPECT_EQ(bytesOf(elsewhere), before);
}

} // namespace
