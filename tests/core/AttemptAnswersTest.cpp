/*
 * Checks the text file that keeps the answers of finished attempts, from the bytes written to the
 * attempts read back, and the step that turns a finished exam into such an attempt.
 * appendAttemptAnswers writes one line for each question, and readAttemptAnswers gathers the lines
 * of one guide and time into an attempt again. Columns were added at the end of the line over
 * time, so the tests mix short and long lines. Each test works in its own temporary folder.
 */
#include "study/AttemptAnswersFile.h"
#include "study/AttemptAnswersRecord.h"
#include "study/RetakeGuide.h"
#include "study/StudyTexts.h"

#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Three questions that differ on purpose: one right, one left unanswered but marked, one wrong
// with its options shuffled. Number 3 is missing, so the numbers cannot be taken for positions in
// the list. The day sets the date, which lets a test make attempts that stay apart.
AttemptAnswers sampleAttempt(const QString& guide, int day) {
    return {guide,
            QDateTime(QDate(2027, 1, day), QTime(17, 4, 9)),
            {{1, QStringLiteral("B"), QStringLiteral("B"), 2, 75, false},
             {2, QString(), QStringLiteral("D"), 0, 0, true},
             {4, QStringLiteral("E"), QStringLiteral("A"), 0, 12, false, QStringLiteral("CEDAB")}}};
}

// Leaves out the mode and the identity, which the tests that set them check themselves.
void expectSame(const AttemptAnswers& read, const AttemptAnswers& written) {
    EXPECT_EQ(read.guide, written.guide);
    EXPECT_EQ(read.finishedAt, written.finishedAt);
    EXPECT_EQ(read.questions, written.questions);
}

TEST(AttemptAnswersFile, AttemptsAreAppendedAndReadBackWithAccentsAndTabsInNames) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kAttemptAnswersFileName);
    // The tab and the backslash would break a file whose columns are separated by tabs, so they
    // must be escaped when written and restored when read.
    const AttemptAnswers first = sampleAttempt(QStringLiteral("Física\tQuímica \\ 1º"), 2);
    const AttemptAnswers second = sampleAttempt(QStringLiteral("Álgebra"), 3);
    ASSERT_TRUE(appendAttemptAnswers(path, first));
    ASSERT_TRUE(appendAttemptAnswers(path, second));

    const QByteArray bytes = bytesOf(path);
    // The literal is split after \xED because a hexadecimal escape takes in every hex digit that
    // follows, and the "a" of "Guía" is one.
    EXPECT_TRUE(bytes.startsWith("Gu\xED"
                                 "a\tFecha y hora\tPregunta\tRespuesta\tCorrecta\tPuntos\t"
                                 "Segundos\tMarcada\tIntento\tOrden mostrado\tModo\tDudosa\r\n"))
        << "Windows-1252 with its header";
    // The name's tab is written as a backslash and "t", and its backslash as two. The unanswered
    // question keeps an empty answer column, and its line ends at the mark because nothing follows
    // it.
    EXPECT_TRUE(bytes.contains("F\xEDsica\\tQu\xEDmica \\\\ 1\xBA\t2027-01-02T17:04:09\t2\t\tD\t0"
                               "\t0\t1\r\n"));
    EXPECT_TRUE(bytes.contains("\t4\tE\tA\t0\t12\t0\t\tCEDAB\r\n"))
        << "the order shown ends the line, after an identity that may be empty";
    // One header and two attempts of three questions: 1 + 2 × 3 = 7. The second append adds no
    // header.
    EXPECT_EQ(bytes.count("\r\n"), 7);

    const AttemptAnswersRead read = readAttemptAnswers(path).value();
    EXPECT_EQ(read.damagedLines, 0);
    ASSERT_EQ(read.attempts.size(), 2);
    expectSame(read.attempts[0], first);
    expectSame(read.attempts[1], second);
    EXPECT_EQ(attemptAnswersAt(read.attempts, second.guide).size(), 1);
    // The search time is 300 milliseconds later and still finds the attempt.
    EXPECT_EQ(findAttemptAnswers(read.attempts, first.guide, first.finishedAt.addMSecs(300)),
              &read.attempts[0])
        << "found to the second, as the history keeps the time";
    // Guide and time must both match: this time belongs to an attempt of the other guide.
    EXPECT_FALSE(findAttemptAnswers(read.attempts, second.guide, first.finishedAt));
    // A file that does not exist is no failure; it reads as no attempts.
    EXPECT_TRUE(
        readAttemptAnswers(dir.filePath(QStringLiteral("nada.txt"))).value().attempts.isEmpty());
}

TEST(AttemptAnswersFile, ADamagedLineCostsOnlyThatLineAndAppendingKeepsIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kAttemptAnswersFileName);
    // The lines share one guide and date, save the one with the bad date, so the good ones must
    // come back as a single attempt. Each bad line breaks one rule, noted beside it.
    writeLines(path, {attemptAnswersHeader(), "g\t2027-01-02T10:00:00\t1\tA\tA\t1\t5\t0",
                      "g\t2027-01-02T10:00:00\t2\tF\tA\t1\t5\t0", // no such letter
                      "g\t2027-01-02T10:00:00\t3\tA\tA\t1\t5",    // a column short
                      "g\tayer\t4\tA\tA\t1\t5\t0",                // no date
                      "",
                      "g\t2027-01-02T10:00:00\t5\t\tC\t1\t5\t0",         // points without an answer
                      "g\t2027-01-02T10:00:00\t6\tB\tC\t0\t-3\t0",       // negative time
                      "g\t2027-01-02T10:00:00\t7\tB\tC\t0\t3\t2",        // a mark neither 0 nor 1
                      "g\t2027-01-02T10:00:00\t0\tB\tC\t0\t3\t0",        // no question 0
                      "g\t2027-01-02T10:00:00\t9\tB\tC\t0\t3\t0\t\tBAB", // a letter twice
                      "g\t2027-01-02T10:00:00\t9\tB\tC\t0\t3\t0\t\tBAF", // no such letter
                      "g\t2027-01-02T10:00:00\t9\tB\tC\t0\t3\t0\t\t\tRepaso",        // no such way
                      "g\t2027-01-02T10:00:00\t9\tB\tC\t0\t3\t0\t\t\tEstudio\t1\t1", // too long
                      "g\t2027-01-02T10:00:00\t8\tB\tC\t0\t3\t1\t\tBCA"});
    const AttemptAnswersRead read = readAttemptAnswers(path).value();
    ASSERT_EQ(read.attempts.size(), 1);
    // Only questions 1 and 8 survive, the first and the last line after the header: the damage
    // between them neither stops the reading nor splits the attempt.
    ASSERT_EQ(read.attempts[0].questions.size(), 2);
    EXPECT_EQ(read.attempts[0].questions[0].guideNumber, 1);
    EXPECT_EQ(read.attempts[0].questions[1].guideNumber, 8);
    EXPECT_TRUE(read.attempts[0].questions[1].marked);
    EXPECT_EQ(read.attempts[0].questions[1].shownOrder, QStringLiteral("BCA"));
    // The order "BCA" means that the first button showed the guide's B, the second its C and the
    // third its A. The guide's A was therefore the student's "C".
    EXPECT_EQ(shownLetterOf(read.attempts[0].questions[1], QStringLiteral("A")), "C");
    EXPECT_EQ(shownLetterOf(read.attempts[0].questions[0], QStringLiteral("A")), "A")
        << "a line of an earlier version keeps the guide's letters";
    // The blank line is skipped without being counted as damage.
    EXPECT_EQ(read.damagedLines, 11);
    EXPECT_EQ(read.firstDamagedLine, 3);
    EXPECT_TRUE(attemptAnswersProblem(damageOf(readAttemptAnswers(path), path))
                    .contains(QStringLiteral("la primera es la 3")));

    // Holds the damaged lines too. The comparison of the start of the file shows that appending
    // does not rewrite or tidy what was there.
    const QByteArray before = bytesOf(path);
    ASSERT_TRUE(appendAttemptAnswers(path, sampleAttempt(QStringLiteral("g"), 4)));
    EXPECT_TRUE(bytesOf(path).startsWith(before)) << "nothing already there is lost";
    // The appended attempt has the same guide but another date, so it stands as a second attempt.
    EXPECT_EQ(readAttemptAnswers(path).value().attempts.size(), 2);
}

// Unlike a file that is missing, one that is there but cannot be opened is a failure in both
// directions, with the path as its subject.
TEST(AttemptAnswersFile, AFileThatCannotBeOpenedFailsToReadAndToAppendLeavingItAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kAttemptAnswersFileName);
    ASSERT_TRUE(QDir().mkpath(path)); // a folder at the name: there, and no file to open

    const AttemptAnswersReadResult read = readAttemptAnswers(path);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.failure().kind, AttemptAnswersFailure::Unreadable);
    EXPECT_EQ(read.failure().subject, path);
    // attemptsOf gives an empty list for a failed reading, so a caller can go on without attempts
    // while damageOf keeps the problem to report.
    EXPECT_TRUE(attemptsOf(read).isEmpty());
    EXPECT_EQ(attemptAnswersProblem(damageOf(read, path)),
              QStringLiteral("Las respuestas de los intentos «%1» no se pudieron leer; no se "
                             "tendrán en cuenta.")
                  .arg(QDir::toNativeSeparators(path)));

    const Outcome<AttemptAnswersFailure> appended =
        appendAttemptAnswers(path, sampleAttempt(QStringLiteral("g"), 1));
    ASSERT_FALSE(appended);
    EXPECT_EQ(appended.failure().kind, AttemptAnswersFailure::Unwritable);
    EXPECT_EQ(appended.failure().subject, path);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// The doubt is the twelfth column, after the identity, the order shown and the mode, any of which
// may be empty. It is refused when there is no answer to doubt.
TEST(AttemptAnswersFile, TheDoubtIsTheLastColumnAndLinesOfEarlierVersionsStillRead) {
    const QString lead = QStringLiteral("g\t2027-01-02T10:00:00\t");
    struct Case {
        const char* what;
        QString line; // after the guide and date
        bool read;
        bool doubtful;
        QString shownOrder;
    } const cases[] = {
        {"a line of the first version", "1\tA\tA\t1\t5\t0", true, false, ""},
        {"with the order shown", "1\tA\tA\t1\t5\t0\t\tBCA", true, false, "BCA"},
        {"doubted, in the guide's order", "1\tA\tA\t1\t5\t0\t\t\t\t1", true, true, ""},
        {"doubted, shuffled", "1\tA\tA\t1\t5\t0\t\tBCA\t\t1", true, true, "BCA"},
        {"not doubted, written out", "1\tA\tA\t1\t5\t0\t\tBCA\t\t0", true, false, "BCA"},
        {"a doubt neither 0 nor 1", "1\tA\tA\t1\t5\t0\t\t\t\tsí", false, false, ""},
        {"a doubt without an answer", "1\t\tA\t0\t5\t0\t\t\t\t1", false, false, ""},
        {"a column past the doubt", "1\tA\tA\t1\t5\t0\t\t\t\t1\t1", false, false, ""},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(kAttemptAnswersFileName);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeLines(path, {attemptAnswersHeader(), lead + c.line});
        const AttemptAnswersRead read = readAttemptAnswers(path).value();
        // Must stop the test on a mismatch: the checks below index the first attempt, which a
        // refused line would not leave.
        ASSERT_EQ(read.damagedLines, c.read ? 0 : 1);
        if (c.read) {
            ASSERT_EQ(read.attempts.size(), 1);
            EXPECT_EQ(read.attempts[0].questions[0].doubtful, c.doubtful);
            EXPECT_EQ(read.attempts[0].questions[0].shownOrder, c.shownOrder);
        }
    }

    // Written, a doubt fills the columns before it; an undoubted answer's line ends as before.
    AttemptAnswers attempt = sampleAttempt(QStringLiteral("g"), 2);
    // The second question stays without a doubt because it has no answer, and a doubt there would
    // be refused on reading.
    attempt.questions[0].doubtful = true;
    attempt.questions[2].doubtful = true;
    // The file still holds the last case of the table, and appending would keep its lines.
    QFile::remove(path);
    ASSERT_TRUE(appendAttemptAnswers(path, attempt));
    const QByteArray bytes = bytesOf(path);
    // After the mark 0 come three empty columns, identity, order and mode, so that the doubt lands
    // in its own place.
    EXPECT_TRUE(bytes.contains("\t1\tB\tB\t2\t75\t0\t\t\t\t1\r\n"));
    EXPECT_TRUE(bytes.contains("\t2\t\tD\t0\t0\t1\r\n"));
    EXPECT_TRUE(bytes.contains("\t4\tE\tA\t0\t12\t0\t\tCEDAB\t\t1\r\n"));
    const AttemptAnswersRead read = readAttemptAnswers(path).value();
    ASSERT_EQ(read.attempts.size(), 1);
    EXPECT_EQ(read.attempts[0].questions, attempt.questions);

    // A file headed as the version before this one wrote it reads without a damaged line.
    const QString header = attemptAnswersHeader();
    // Cutting the header at its last tab drops the doubt column. The line under it has the order
    // shown but no doubt.
    writeLines(path, {header.left(header.lastIndexOf(QLatin1Char('\t'))), lead + cases[1].line});
    EXPECT_EQ(readAttemptAnswers(path).value().damagedLines, 0);
}

// The way an attempt was taken follows the order shown, after columns that may then be empty; a
// line that ends before it, as every earlier version's does, is of an "Examen".
TEST(AttemptAnswersFile, TheWayOfAnAttemptFollowsTheOrderShownAndEarlierLinesAreOfAnExamen) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kAttemptAnswersFileName);
    AttemptAnswers mock = sampleAttempt(QStringLiteral("g"), 2);
    mock.mode = ExamMode::MockExam;
    AttemptAnswers study = sampleAttempt(QStringLiteral("g"), 3);
    study.mode = ExamMode::Study;
    // An identity of 32 characters, set on this attempt only, so the file holds lines with the
    // column filled and lines with it empty.
    study.identity = QString(32, QLatin1Char('a'));
    // The old header stays when attempts are appended, although the new lines have more columns
    // than it names. Question 3 ends in empty columns, the mode among them, and must still count
    // as an exam.
    writeLines(path, {QStringLiteral("Guía\tFecha y hora\tPregunta\tRespuesta\tCorrecta\tPuntos"
                                     "\tSegundos\tMarcada\tIntento"),
                      "g\t2027-01-01T10:00:00\t1\tA\tA\t1\t5\t0",
                      "g\t2027-01-01T10:00:00\t2\tA\tA\t1\t5\t0\t\tBA",
                      "g\t2027-01-01T10:00:00\t3\tA\tA\t1\t5\t0\t\t\t"});
    ASSERT_TRUE(appendAttemptAnswers(path, mock));
    ASSERT_TRUE(appendAttemptAnswers(path, study));
    const QByteArray bytes = bytesOf(path);
    // Two empty columns, identity and order, stand before the mode; without them "Simulacro" would
    // be read as the identity.
    EXPECT_TRUE(bytes.contains("2027-01-02T17:04:09\t2\t\tD\t0\t0\t1\t\t\tSimulacro\r\n"));
    EXPECT_TRUE(bytes.contains("2027-01-02T17:04:09\t4\tE\tA\t0\t12\t0\t\tCEDAB\tSimulacro\r\n"));
    EXPECT_TRUE(bytes.contains("\t2\t\tD\t0\t0\t1\t" + QByteArray(32, 'a') + "\t\tEstudio\r\n"));

    const AttemptAnswersRead read = readAttemptAnswers(path).value();
    EXPECT_EQ(read.damagedLines, 0);
    // The three old lines share guide and time and make one attempt, though they differ in length;
    // each append adds one more.
    ASSERT_EQ(read.attempts.size(), 3);
    EXPECT_EQ(read.attempts[0].mode, ExamMode::Exam);
    EXPECT_EQ(read.attempts[0].questions.size(), 3) << "an earlier version's lines, all read";
    EXPECT_EQ(read.attempts[1].mode, ExamMode::MockExam);
    EXPECT_EQ(read.attempts[2].mode, ExamMode::Study);
    EXPECT_EQ(read.attempts[2].identity, study.identity);
    expectSame(read.attempts[1], mock);
    expectSame(read.attempts[2], study);
}

// A guide of five questions on pages p1 to p5, the third with its options shown shuffled.
const QStringList kGuide = {"0\t0\t0",
                            "2",
                            "Álgebra\t3",
                            "Física\t2",
                            "0",
                            "5",
                            "1\tp1.htm\tC\t2\t5\tÁlgebra\t\tABCDE",
                            "2\tp2.htm\tA\t1\t5\tÁlgebra\t\tABCDE",
                            "3\tp3.htm\tB\t3\t4\tÁlgebra\t\tABCD",
                            "4\tp4.htm\tE\t1\t5\tFísica\t\tABCDE",
                            "5\tp5.htm\tD\t4\t5\tFísica\t\tABCDE"};

// Builds the parts of a running exam that examAnswers needs, without starting one. The answers and
// pages are sized to match the questions, and each option begins at its guide position, so a test
// only has to change the pages it wants shuffled.
ExamModel examOf(const QString& folder, const ExamGuide& guide) {
    ExamModel model;
    model.guideFolder = folder;
    model.guideFileName = guide.fileName;
    model.questions = guide.questions;
    const int count = tableCount(guide.questions);
    sizeTable(model.answers, count);
    sizeTable(model.questionPages, count);
    for (int i = 0; i < count; ++i) {
        model.questionPages[i].optionCount = model.questions[i].optionCount;
        for (int j = 0; j < kMaxOptions; ++j) {
            model.questionPages[i].options[j].position = qint16(j);
        }
    }
    model.questionLineCount = qint16(count);
    return model;
}

// The retake holds questions 3 and 5 of the original as its own first and second. What is saved
// must carry the original's name, numbers and option letters, or the history of the guide would
// mix two numberings.
TEST(AttemptAnswersRecord, ARetakeCountsForTheOriginalGuideByItsNumbersAndLetters) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    writeLines(folder + QStringLiteral("Guía 1.kgu"), kGuide);
    ASSERT_TRUE(writeRetakeGuide(folder, QStringLiteral("Guía 1.kgu"), {3, 5}));
    const std::optional<ExamGuide> retake =
        readExamGuide(folder, retakeGuideFileName(QStringLiteral("Guía 1")));
    ASSERT_TRUE(retake);
    ExamModel model = examOf(folder, *retake);
    ASSERT_EQ(model.questions[0].pageFile, QStringLiteral("p3.htm"));
    // p3's options were shown D, A, B, C: the student clicked "C", the guide's B, and was right.
    model.questionPages[0].options[0].position = 3;
    // The index is the option in the guide and the value its place on screen. With A at 3, B at 2,
    // C at 0 and D at 1, the screen shows the guide's C, D, B, A, so the third button, "C", is B.
    model.questionPages[0].options[1].position = 2;
    model.questionPages[0].options[2].position = 0;
    model.questionPages[0].options[3].position = 1;
    // The history "A,C," ends in the letter that counts. It is a letter of the screen, which the
    // saved answer turns back into the guide's B.
    model.answers[0] = {QStringLiteral("A,C,"), 3, true, QStringLiteral("C"), true, 40};
    model.answers[1].secondsSpent = 9; // p5, seen but not answered

    ASSERT_TRUE(appendAttemptAnswers(
        folder + kAttemptAnswersFileName,
        examAnswers(model, *retake, QDateTime(QDate(2027, 1, 2), QTime(9, 0)))));

    const AttemptAnswersRead read = readAttemptAnswers(folder + kAttemptAnswersFileName).value();
    ASSERT_EQ(read.attempts.size(), 1);
    const AttemptAnswers& answers = read.attempts[0];
    EXPECT_EQ(answers.guide, QStringLiteral("Guía 1")) << "the original's, not the retake's";
    // Question 5 keeps its 9 seconds and its correct letter although it was not answered. Its
    // options were in guide order, so its order shown is left empty.
    const QVector<AnsweredQuestion> expected = {
        {3, QStringLiteral("B"), QStringLiteral("B"), 3, 40, true, QStringLiteral("CDBA")},
        {5, QString(), QStringLiteral("D"), 0, 9, false}};
    EXPECT_EQ(answers.questions, expected);

    // Without its original the retake counts for itself.
    QFile::remove(folder + QStringLiteral("Guía 1.kgu"));
    // With the original file gone there are no numbers to go back to, so answersGuideOf returns
    // the retake itself.
    EXPECT_EQ(answersGuideOf(folder, *retake).fileName, retake->fileName);
    EXPECT_EQ(originalGuideFileName(QStringLiteral("a - repaso del día.kgu")),
              QStringLiteral("a.kgu"));
    // A name without the retake ending gives an empty string, which tells an ordinary guide from a
    // retake.
    EXPECT_TRUE(originalGuideFileName(QStringLiteral("a.kgu")).isEmpty());
}

} // namespace
