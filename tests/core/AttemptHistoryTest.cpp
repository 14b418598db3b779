/*
 * Checks how finished attempts become lines of a tab-separated text file, how those lines are read
 * back, and what is concluded from them. The file tests build a sample attempt, append it or write
 * raw lines and bytes into a temporary folder, then read the result through the whole-file reader
 * or the one for a single guide. Much of the work is on damage: a bad line costs itself alone,
 * while a file with nothing usable in it is set aside under another name before a new one is
 * begun. The last tests need no file: they compute an attempt from an exam model held in memory
 * and judge the weakest section from lists of attempts.
 */
#include "study/AttemptHistory.h"
#include "study/AttemptRecord.h"
#include "study/HistoryFile.h"
#include "study/HistorySummary.h"
#include "study/StudyTexts.h"

#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace talvoro;

namespace {

// Writes raw bytes, so a test can hold content the history writer would not produce. The file is
// closed, and its data flushed, when the QFile goes out of scope. A failed ASSERT leaves this
// helper only, not the test that called it.
void putBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The day is the one thing that varies, so finishedAt tells which sample was read back. The
// figures agree with each other: the sections add up to 5 answered, 3 correct and 4 points, the
// same as the totals.
Attempt sampleAttempt(int day) {
    Attempt attempt;
    attempt.guide = QStringLiteral("Ejemplo con textos");
    attempt.finishedAt = QDateTime(QDate(2026, 12, day), QTime(9, 5, 7));
    // 3723 seconds, which the file shows as 01:02:03.
    attempt.elapsedSeconds = 3600 + 2 * 60 + 3;
    attempt.total.answered = 5;
    attempt.total.correct = 3;
    attempt.total.questions = 7;
    attempt.total.pointsEarned = 4;
    attempt.total.pointsPossible = 9;
    // The second name holds a real tab and the third real backslashes, the characters that would
    // break a tab-separated line if they were not escaped. In the third, the text after "temp" is
    // a backslash and an n, not a line break, and must come back that way.
    attempt.sections = {{QStringLiteral("Comprensión de lectura"), 3, 2, 2},
                        {QStringLiteral("Física\tQuímica"), 2, 1, 2},
                        {QStringLiteral("Ruta C:\\temp\\n"), 0, 0, 0}};
    // Four numbers, as 7 questions less 3 correct leaves 4 missed.
    attempt.missed = {2, 5, 6, 7};
    return attempt;
}

// Compares field by field, so that a failure names the field that differs. The section count is a
// fatal check because the loop below indexes both lists.
void expectSameAttempt(const Attempt& read, const Attempt& written) {
    EXPECT_EQ(read.guide, written.guide);
    EXPECT_EQ(read.finishedAt, written.finishedAt);
    EXPECT_EQ(read.elapsedSeconds, written.elapsedSeconds);
    EXPECT_EQ(read.total.answered, written.total.answered);
    EXPECT_EQ(read.total.correct, written.total.correct);
    EXPECT_EQ(read.total.questions, written.total.questions);
    EXPECT_EQ(read.total.pointsEarned, written.total.pointsEarned);
    EXPECT_EQ(read.total.pointsPossible, written.total.pointsPossible);
    ASSERT_EQ(read.sections.size(), written.sections.size());
    for (int s = 0; s < read.sections.size(); ++s) {
        EXPECT_EQ(read.sections[s].name, written.sections[s].name);
        EXPECT_EQ(read.sections[s].answered, written.sections[s].answered);
        EXPECT_EQ(read.sections[s].correct, written.sections[s].correct);
        EXPECT_EQ(read.sections[s].points, written.sections[s].points);
    }
    // As std::vector: Qt's own comparison of two empty lists hands memcmp a null pointer.
    EXPECT_EQ(std::vector<int>(read.missed.begin(), read.missed.end()),
              std::vector<int>(written.missed.begin(), written.missed.end()));
}

class HistoryFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // The tests share this path but not the file: googletest builds a new fixture, and with it a
    // new temporary folder, for each test.
    QString path() const { return folder.filePath(kHistoryFileName); }
    QTemporaryDir folder;
};

TEST_F(HistoryFileTest, LinesAreWrittenInWindows1252WithCrLfAndReadBackWhateverTheNamesHold) {
    const Attempt first = sampleAttempt(21);
    Attempt second = sampleAttempt(22);
    second.guide = QStringLiteral("Ejemplo con textos - repaso");
    // No sections and nothing missed is the shortest line there can be: no section blocks, and an
    // empty last column that must still be read as an empty list.
    second.sections.clear();
    second.missed.clear();

    ASSERT_TRUE(appendToHistory(path(), first));
    const QByteArray afterFirst = bytesOf(path());
    ASSERT_TRUE(appendToHistory(path(), second));

    const QByteArray bytes = bytesOf(path());
    EXPECT_TRUE(bytes.startsWith(afterFirst)) << "earlier lines stay byte for byte";
    // One header and two attempts make three line ends. The header is therefore written once, by
    // the first append. The equal count of bare '\n' below shows that no line ends without its
    // '\r'.
    EXPECT_EQ(bytes.count("\r\n"), 3);
    EXPECT_EQ(bytes.count('\n'), 3);
    // The literal is split after \xed because a hex escape takes in every hex digit that follows,
    // and the "a" of "Guía" is one.
    EXPECT_TRUE(bytes.startsWith("Gu\xed"
                                 "a\tFecha y hora\tTiempo\t"));
    EXPECT_TRUE(bytes.contains("\tComprensi\xf3n de lectura\t3\t2\t2\t"));
    // The tab inside the name appears as a backslash and a "t", so the real tabs remain column
    // separators.
    EXPECT_TRUE(bytes.contains("\tF\xedsica\\tQu\xedmica\t2\t1\t2\t"));
    EXPECT_TRUE(
        bytes.contains("Ejemplo con textos\t2026-12-21T09:05:07\t01:02:03\t5\t3\t7\t4\t9\t"));
    EXPECT_TRUE(bytes.contains("\t2,5,6,7\r\n"));

    const HistoryReadResult historyResult = readHistory(path());
    ASSERT_TRUE(historyResult);
    const HistoryRead& history = historyResult.value();
    EXPECT_EQ(history.damagedLines, 0);
    ASSERT_EQ(history.attempts.size(), 2);
    expectSameAttempt(history.attempts[0], first);
    expectSameAttempt(history.attempts[1], second);

    // Guides are told apart by their full name: the retake's name begins with the name of the
    // first guide, yet its history holds one attempt and not two.
    const QVector<Attempt> retakes = attemptsAt(history.attempts, second.guide);
    ASSERT_EQ(retakes.size(), 1);
    EXPECT_EQ(retakes[0].finishedAt, second.finishedAt) << "each guide's history is apart";
}

TEST_F(HistoryFileTest, NoFileIsAnEmptyHistory) {
    const HistoryReadResult historyResult = readHistory(path());
    // A missing file counts as success, so a first run needs no special case in the callers.
    ASSERT_TRUE(historyResult);
    const HistoryRead& history = historyResult.value();
    EXPECT_EQ(history.damagedLines, 0);
    EXPECT_TRUE(history.attempts.isEmpty());
}

// A history that is there but cannot be opened fails, and the window is told so rather than
// shown an empty history as if nothing had been done; damaged lines are named by count.
TEST_F(HistoryFileTest, AHistoryThatCannotBeOpenedIsToldApartFromAnEmptyOne) {
    // A folder standing where the file should be exists but cannot be opened for reading as a
    // file. Unlike taking away permissions, this works the same for a privileged user.
    ASSERT_TRUE(QDir().mkdir(path()));
    const HistoryReadResult read = readHistory(path());
    ASSERT_FALSE(read);
    EXPECT_EQ(read.failure().kind, HistoryFailure::Unreadable);
    EXPECT_EQ(read.failure().subject, path());

    const GuideHistory unreadable = guideHistory(folder.path() + QLatin1Char('/'), "Guía.kgu");
    EXPECT_TRUE(unreadable.attempts.isEmpty());
    const std::optional<UserMessage> told = historyProblemMessage(unreadable);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->icon, MessageIcon::Warning);
    EXPECT_TRUE(told->text.contains(QStringLiteral("no se pudo abrir")))
        << told->text.toStdString();

    // Filled in by hand, since the message depends on the fields of the structure and needs no
    // file on disk.
    GuideHistory damaged;
    damaged.path = path();
    EXPECT_FALSE(historyProblemMessage(damaged)) << "a whole history says nothing";
    damaged.damagedLines = 2;
    damaged.firstDamagedLine = 3;
    ASSERT_TRUE(historyProblemMessage(damaged));
    EXPECT_TRUE(historyProblemMessage(damaged)->text.startsWith(
        QStringLiteral("2 líneas del historial «%1» están dañadas (la primera, la línea 3)")
            .arg(path())));
}

TEST_F(HistoryFileTest, LinesThisProgramDoesNotWriteAreTurnedDown) {
    const QString good = historyLine(sampleAttempt(21));
    // The starting line must parse. Otherwise every variant below would be turned down for a
    // reason that has nothing to do with its own fault.
    ASSERT_TRUE(parseHistoryLine(good));
    QStringList columns = good.split('\t');
    // Replaces one column and leaves the rest valid, so a rejection can be put down to that
    // column. The order is guide, finishing time, elapsed time, answered, correct, questions,
    // points earned and points possible, followed by blocks of four per section from column 8 and
    // the missed numbers last.
    auto with = [&](int column, const char* text) {
        QStringList edited = columns;
        edited[column] = QString::fromUtf8(text);
        return edited.join('\t');
    };
    // The sample line has 8 + 3 × 4 + 1 = 21 columns, so one extra leaves 13 between the fixed
    // ones and the last, not a multiple of 4. For the time limit, 596523 × 3600 + 14 × 60 + 8 =
    // 2147483648, one more than a 32-bit int can hold. The "6" in column 4 fails against the 5
    // answered in column 3.
    const QStringList bad = {
        QString(),
        good + QStringLiteral("\textra"),      // no whole section block
        columns.mid(0, 8).join('\t'),          // the guide numbers are missing
        with(1, "21/12/2026 09:05"),           // not ISO 8601
        with(2, "1:75:00"),                    // no such time
        with(1, ":026-12-21T09:05:07"),        // no year (not a year before Christ)
        with(2, "999999999:00:00"),            // more seconds than an int holds
        with(2, "596523:14:08"),               // one second past what an int holds
        with(3, "2147483648"),                 // a count past an int
        with(3, "+5"),                         // a sign the program never writes
        with(3, "cinco"),                      // not a count
        with(4, "6"),                          // more right than answered
        with(5, "-7"),                         // negative
        with(8, "Ruta C:\\x"),                 // unknown escape
        with(int(columns.size()) - 1, "2,,5"), // empty guide number
        with(int(columns.size()) - 1, "0"),    // guide numbers start at 1
    };
    for (const QString& line : bad) {
        EXPECT_FALSE(parseHistoryLine(line)) << line.toStdString();
    }
}

// The fuzzing harness's seeds and fixed findings: every attempt read writes back to a line that
// reads as the same attempt.
TEST_F(HistoryFileTest, EveryAttemptReadFromTheFuzzingFilesWritesBackTheSame) {
    QDirIterator it(QStringLiteral(TALVORO_FUZZ_DIR), {QStringLiteral("*.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        // The folder is searched with its subfolders, and text files outside a history folder are
        // passed over.
        if (!file.contains(QStringLiteral("/history/"))) {
            continue;
        }
        ++files;
        SCOPED_TRACE(file.toStdString());
        for (const Attempt& attempt : historyAttempts(file)) {
            const std::optional<Attempt> again = parseHistoryLine(historyLine(attempt));
            // Fatal, because the next line dereferences the optional.
            ASSERT_TRUE(again);
            EXPECT_TRUE(*again == attempt);
        }
    }
    // Without this floor a wrong or empty folder would let the test pass with the loop never
    // entered.
    EXPECT_GE(files, 2);
}

TEST_F(HistoryFileTest, TheLongestTimeAnIntHoldsIsReadBack) {
    Attempt longest = sampleAttempt(21);
    // 2147483647 seconds is 596523:14:07, so the hours take six digits and must not be held to
    // two. One second more is among the lines turned down above.
    longest.elapsedSeconds = std::numeric_limits<int>::max();
    const auto read = parseHistoryLine(historyLine(longest));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->elapsedSeconds, std::numeric_limits<int>::max());
}

TEST_F(HistoryFileTest, ADamagedLineCostsOnlyThatLineAndTheFileStaysWhereItIs) {
    QStringList columns = historyLine(sampleAttempt(22)).split('\t');
    columns[2] = QStringLiteral("999999999:00:00");
    const QStringList lines = {historyHeader(), historyLine(sampleAttempt(21)), columns.join('\t'),
                               QStringLiteral("esto no es un intento"),
                               historyLine(sampleAttempt(23))};
    writeLines(path(), lines);
    const QByteArray before = bytesOf(path());

    const HistoryReadResult readResult = readHistory(path());
    ASSERT_TRUE(readResult);
    const HistoryRead& read = readResult.value();
    EXPECT_EQ(read.damagedLines, 2);
    // Lines are counted from 1 with the header included, the number a reader would see in a text
    // editor.
    EXPECT_EQ(read.firstDamagedLine, 3);
    ASSERT_EQ(read.attempts.size(), 2);
    expectSameAttempt(read.attempts[0], sampleAttempt(21));
    expectSameAttempt(read.attempts[1], sampleAttempt(23));

    ASSERT_TRUE(appendToHistory(path(), sampleAttempt(24)));
    EXPECT_TRUE(bytesOf(path()).startsWith(before)) << "every line stays, the damaged ones too";
    // One good attempt is enough for the file to be kept in use: nothing is renamed, and no
    // temporary file is left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({kHistoryFileName}));
    // Days 21, 23 and 24. The damaged line for day 22 is still in the file but yields no attempt.
    EXPECT_EQ(historyAttempts(path()).size(), 3);

    // A lost header is one damaged line; the attempts under it still count.
    writeLines(path(), lines.mid(1));
    EXPECT_EQ(readHistory(path()).value().damagedLines, 2);
    EXPECT_TRUE(appendToHistory(path(), sampleAttempt(25)));
}

TEST_F(HistoryFileTest, AGuidesHistoryHoldsOnlyItsAttemptsAndTheLastOnesQuestionsToGoOver) {
    Attempt other = sampleAttempt(22);
    other.guide = QStringLiteral("Otra guía");
    other.missed = {9};
    // The other guide's attempt lies between two of this one, so the reader has to pick lines by
    // guide and cannot take a run of neighbours.
    for (const Attempt& attempt : {sampleAttempt(21), other, sampleAttempt(23)}) {
        ASSERT_TRUE(appendToHistory(path(), attempt));
    }
    Attempt last = sampleAttempt(24);
    last.missed = {1, 3};
    ASSERT_TRUE(appendToHistory(path(), last));

    const HistoryReadResult readResult = readGuideHistory(path(), sampleAttempt(21).guide);
    ASSERT_TRUE(readResult);
    const HistoryRead& read = readResult.value();
    EXPECT_EQ(read.damagedLines, 0);
    ASSERT_EQ(read.attempts.size(), 3);
    EXPECT_EQ(read.attempts[0].finishedAt, sampleAttempt(21).finishedAt);
    // Missed numbers are filled in for the last attempt alone. An empty list in an earlier one
    // therefore does not mean that nothing was missed, and code that needs those lists has to use
    // readHistory.
    EXPECT_TRUE(read.attempts[0].missed.isEmpty());
    EXPECT_TRUE(read.attempts[1].missed.isEmpty());
    expectSameAttempt(read.attempts[2], last);

    // A list is judged only when it is needed: an earlier attempt with a damaged one still
    // shows; a last one with a damaged list is a damaged line, and the one before is last.
    const auto withList = [](const Attempt& attempt, const char* list) {
        QStringList columns = historyLine(attempt).split('\t');
        columns.last() = QString::fromLatin1(list);
        return columns.join('\t');
    };
    writeLines(path(), {historyHeader(), withList(sampleAttempt(21), "3,,4"),
                        historyLine(sampleAttempt(22)), withList(sampleAttempt(23), "x")});
    const HistoryReadResult lazyResult = readGuideHistory(path(), sampleAttempt(21).guide);
    ASSERT_TRUE(lazyResult);
    const HistoryRead& lazy = lazyResult.value();
    EXPECT_EQ(lazy.damagedLines, 1);
    EXPECT_EQ(lazy.firstDamagedLine, 4);
    ASSERT_EQ(lazy.attempts.size(), 2);
    EXPECT_EQ(lazy.attempts[0].finishedAt, sampleAttempt(21).finishedAt);
    expectSameAttempt(lazy.attempts[1], sampleAttempt(22));
    EXPECT_EQ(readHistory(path()).value().damagedLines, 2) << "the whole reading judges every list";
}

TEST_F(HistoryFileTest, AFileThatIsNoHistoryAtAllIsKeptBesideANewOne) {
    const QByteArray damaged =
        "Gu\xed"
        "a\tFecha y hora\r\nesto no es un intento\r\n"; // wrong header, and no attempt
    putBytes(path(), damaged);
    // Reading such a file still succeeds and reports the damage by line. Setting the file aside is
    // left to the next append, so merely looking at the history changes nothing on disk.
    EXPECT_TRUE(readHistory(path()));
    EXPECT_EQ(readHistory(path()).value().firstDamagedLine, 1);

    const Result<HistoryAppended, HistoryFailure> appended =
        appendToHistory(path(), sampleAttempt(21));

    ASSERT_TRUE(appended);
    const HistoryAppended& result = appended.value();
    // The caller learns the new name from keptAs, which the message to the user then quotes.
    EXPECT_EQ(result.keptAs, folder.filePath(QStringLiteral("historial (dañado).txt")));
    EXPECT_EQ(bytesOf(result.keptAs), damaged);
    const HistoryReadResult freshResult = readHistory(path());
    ASSERT_TRUE(freshResult);
    const HistoryRead& fresh = freshResult.value();
    EXPECT_EQ(fresh.damagedLines, 0);
    ASSERT_EQ(fresh.attempts.size(), 1);
    RecordResult recorded;
    recorded.guideFolder = folder.path() + QLatin1Char('/');
    recorded.historyKeptAs = result.keptAs;
    EXPECT_TRUE(recordMessage(recorded).contains(
        QStringLiteral("Se conserva como «%1»").arg(result.keptAs)))
        << recordMessage(recorded).toStdString();

    // A second such file does not replace the first one kept.
    putBytes(path(), "\x01\x02 basura\r\n");
    // The first name is taken by now, so a number is added. The check that follows shows that the
    // earlier copy still has its bytes.
    EXPECT_EQ(appendToHistory(path(), sampleAttempt(23)).value().keptAs,
              folder.filePath(QStringLiteral("historial (dañado 2).txt")));
    EXPECT_EQ(bytesOf(result.keptAs), damaged);
}

TEST_F(HistoryFileTest, LeftoversOfWritesKilledMidwayAreRemovedAtTheNextAppend) {
    // Both follow one pattern: the name of a history file, current or set aside, then a dot and
    // six letters or digits.
    const QStringList leftovers = {QStringLiteral("historial.txt.Ab12Cd"),
                                   QStringLiteral("historial (dañado).txt.x9Y8z7")};
    // Each misses the pattern in one way: five characters after the dot, a file that is not a
    // history, and three characters after the dot. They could be the user's own files and must
    // survive.
    const QStringList kept = {QStringLiteral("historial.txt.copia"),
                              QStringLiteral("notas.txt.Ab12Cd"),
                              QStringLiteral("historial.txt.Ab1")};
    for (const QString& name : leftovers + kept) {
        putBytes(folder.filePath(name), "x");
    }
    ASSERT_TRUE(appendToHistory(path(), sampleAttempt(21)));
    QStringList expected = kept + QStringList{kHistoryFileName};
    // Both lists are sorted by the same rule, so the order in which the folder is listed does not
    // matter.
    expected.sort();
    QStringList actual = QDir(folder.path()).entryList(QDir::Files);
    actual.sort();
    EXPECT_EQ(actual, expected);
}

TEST_F(HistoryFileTest, AFolderThatRefusesTheFileIsAFailureAndNothingElse) {
    // Neither parent folder exists, and the append does not create them, so the write fails
    // whatever the user's permissions are.
    const QString missingFolder = folder.filePath(QStringLiteral("no/existe/historial.txt"));
    const Result<HistoryAppended, HistoryFailure> result =
        appendToHistory(missingFolder, sampleAttempt(21));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.failure().kind, HistoryFailure::Unwritable);
    EXPECT_EQ(result.failure().subject, missingFolder);
    RecordResult recorded;
    // The failure is put together by hand from the two parts the message needs: that the attempt
    // was not written, and what went wrong with the history file.
    recorded.outcome = Failure<RecordFailure>{RecordFailure::NotWritten, {}, {}};
    recorded.history = result.failure();
    EXPECT_TRUE(recordMessage(recorded).contains(QStringLiteral("no se ha modificado")));
}

// Three sections: a text and two questions, one question, two questions.
QVector<QuestionRecord> guideQuestions() {
    QVector<QuestionRecord> questions;
    sizeTable(questions, 6);
    const QVector<QPair<const char*, QString>> lines = {
        {"texto.htm", kKindParentText}, {"p1.htm", kKindQuestion}, {"p2.htm", kKindQuestion},
        {"p3.htm", kKindQuestion},      {"p4.htm", kKindQuestion}, {"p5.htm", kKindQuestion}};
    for (int i = 0; i < lines.size(); ++i) {
        questions[i].pageFile = QString::fromLatin1(lines[i].first);
        questions[i].kind = lines[i].second;
        questions[i].points = lines[i].second == kKindQuestion ? 1 : 0;
        // Indexes 0 to 2 fall in S1, 3 in S2, and 4 and 5 in S3.
        questions[i].section = QStringLiteral("S%1").arg(i < 3 ? 1 : i < 4 ? 2 : 3);
    }
    return questions;
}

// Builds a model in memory without loading a guide. Answers run parallel to the question lines,
// the text included, so both tables have the same length and share an index. The section names
// must equal those given to the questions.
ExamModel examOf(const QVector<QuestionRecord>& questions) {
    ExamModel model;
    model.questions = questions;
    sizeTable(model.answers, tableCount(questions));
    model.questionLineCount = tableCount(questions);
    sizeTable(model.sections, 3);
    for (int s = 0; s < 3; ++s) {
        model.sections[s].name = QStringLiteral("S%1").arg(s + 1);
    }
    return model;
}

// Takes an index into the table as it is ordered in this model, not a guide number. Changing the
// order of the questions afterwards would leave the answer on another question.
void answer(ExamModel& model, int line, bool right) {
    model.answers[line].answered = true;
    model.answers[line].pointsEarned = right ? model.questions[line].points : 0;
}

TEST(AttemptRecord, NamesTheMissedQuestionsByTheirGuideNumbersAlsoInAResumedOrder) {
    ExamModel fresh = examOf(guideQuestions());
    answer(fresh, 1, true);
    answer(fresh, 2, false);
    answer(fresh, 4, true);
    // 12 × 60 + 30 gives the 750 seconds expected below.
    fresh.clockMinutes = 12;
    fresh.clockSeconds = 30;

    // In a new session the exam's own lines are already in guide order, so they are passed as the
    // guide too.
    const Attempt attempt = attemptOf(fresh, fresh.questions, QStringLiteral("guía"),
                                      QDateTime(QDate(2026, 12, 22), QTime(10, 0)));

    EXPECT_EQ(attempt.elapsedSeconds, 750);
    EXPECT_EQ(attempt.total.answered, 3);
    EXPECT_EQ(attempt.total.correct, 2);
    EXPECT_EQ(attempt.total.questions, 5);
    // 2 was answered wrong, 3 and 5 not at all. The total of 5 questions above likewise leaves out
    // the text among the 6 lines.
    EXPECT_EQ(attempt.missed, QVector<int>({2, 3, 5}));
    ASSERT_EQ(attempt.sections.size(), 3);
    EXPECT_EQ(attempt.sections[0].answered, 2);
    EXPECT_EQ(attempt.sections[0].correct, 1);

    // A resumed session holds the lines in the order they were seen.
    QVector<QuestionRecord> seen = guideQuestions();
    std::swap(seen[0], seen[5]); // p5, p1, p2, p3, p4, text
    std::swap(seen[1], seen[3]); // p5, p3, p2, p1, p4, text
    // The model is built after the swaps, so the indexes used next refer to the shuffled order.
    ExamModel resumed = examOf(seen);
    answer(resumed, 0, true);  // p5
    answer(resumed, 3, false); // p1
    // The numbers come from the guide passed as second argument, not from places in the session.
    // p1 was wrong and p2, p3 and p4 were left open, which gives 1 to 4 in guide order although
    // they were seen as 3, 2, 1, 4. The date may be invalid because only the missed numbers are
    // looked at.
    EXPECT_EQ(attemptOf(resumed, guideQuestions(), QStringLiteral("guía"), QDateTime()).missed,
              QVector<int>({1, 2, 3, 4}));
}

// The totals, guide and date keep their defaults, as the summary functions tested here work from
// the sections.
Attempt attemptWith(const QVector<SectionAttempt>& sections) {
    Attempt attempt;
    attempt.sections = sections;
    return attempt;
}

TEST(HistorySummary, TheWeakestSectionIsJudgedOverTheLastThreeAttemptsTogether) {
    // Name, answered, right, points earned and possible: Lectura has 5 points, Álgebra 4.
    const SectionAttempt readingBad{QStringLiteral("Lectura"), 5, 1, 1, 5};
    // The third attempt answers nothing in Álgebra, yet its 4 possible points stay in the sum.
    // That decides the result: 5 of 12 is 41.67 %, rounded to 42, whereas without them 5 of 8
    // would be 62.5 % and Lectura, at 60 %, would be named.
    const QVector<Attempt> attempts = {
        attemptWith({readingBad}), // too old to count
        attemptWith(
            {{QStringLiteral("Lectura"), 4, 3, 3, 5}, {QStringLiteral("Álgebra"), 2, 1, 1, 4}}),
        attemptWith(
            {{QStringLiteral("Lectura"), 4, 2, 2, 5}, {QStringLiteral("Álgebra"), 0, 0, 0, 4}}),
        attemptWith(
            {{QStringLiteral("Lectura"), 4, 4, 4, 5}, {QStringLiteral("Álgebra"), 2, 2, 4, 4}}),
    };
    // Points over the last three: Lectura 9 of 15 (60 %), Álgebra 5 of 12 (42 %), though
    // Álgebra has the larger share of right answers among those answered (3 of 4).
    EXPECT_EQ(weakestSectionSentence(attempts),
              QStringLiteral("La sección más débil en los tres últimos intentos es «Álgebra», "
                             "con 42 % de aciertos."));
    // With one attempt the wording changes to the singular. Álgebra has no answers here, so it is
    // left out instead of winning with 0 %, and Lectura stands at 2 of 5 points.
    EXPECT_EQ(weakestSectionSentence(attempts.mid(2, 1)),
              QStringLiteral("La sección más débil en el último intento es «Lectura», con 40 % "
                             "de aciertos."));
    EXPECT_TRUE(weakestSectionSentence({}).isEmpty());
    // A section that was never answered gives no sentence at all, the same as an empty history.
    EXPECT_TRUE(
        weakestSectionSentence({attemptWith({{QStringLiteral("Lectura"), 0, 0, 0, 5}})}).isEmpty());
    // Names come without repeats, in the order they first appear.
    EXPECT_EQ(sectionNamesOf(attempts),
              QStringList({QStringLiteral("Lectura"), QStringLiteral("Álgebra")}));
    // No answers means no percentage, which callers have to tell apart from 0 %.
    EXPECT_FALSE(sectionPercent(attempts[2], QStringLiteral("Álgebra")));
    // Points possible unknown, the guide being unreadable: no figure rather than a false 0 %.
    EXPECT_FALSE(sectionPercent(attemptWith({{QStringLiteral("Lectura"), 4, 2, 2, 0}}),
                                QStringLiteral("Lectura")));
    EXPECT_TRUE(
        weakestSectionSentence({attemptWith({{QStringLiteral("Lectura"), 4, 2, 2, 0}})}).isEmpty());
    EXPECT_DOUBLE_EQ(sectionPercent(attempts[2], QStringLiteral("Lectura")).value(), 40.0);
}

} // namespace
