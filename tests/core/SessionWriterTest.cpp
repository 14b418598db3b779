/*
 * Builds small models by hand, runs the session writer on them and checks first the text it gives,
 * then the files that saveSession() leaves on disk. modelOf() fills the question tables, slot()
 * and modelWithParents() add groups and their display order, and linesOf() turns the written bytes
 * back into lines. The last tests make the write fail and expect a failure that names the
 * session's path; where an earlier file exists, it must keep its content.
 */
#include "exam/SessionWriter.h"

#include "platform/TextFile.h"
#include "tests/support/Fakes.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace talvoro;

namespace {

// Short form of one question or parent line. Points of 0 mark a parent, so a real question needs
// another value.
struct Line {
    const char* page;
    const char* letter; // "(PadreT)" on a parent line
    int points;
    int options;
    const char* section;
    const char* order; // the placed positions of its options
};

QuestionRecord question(const Line& line, int number) {
    QuestionRecord q;
    // This is the place in file order. The writer numbers lines by display order instead: p3.htm
    // is number 4 here and is written as 1.
    q.number = qint16(number);
    q.pageFile = QString::fromUtf8(line.page);
    q.correctLetter = QString::fromUtf8(line.letter);
    q.points = qint16(line.points);
    // Cuts the brackets off a parent's letter: "(PadreT)" has 8 characters, so 6 are taken from
    // index 1, giving "PadreT".
    q.kind = line.points == 0 ? QString(q.correctLetter).mid(1, q.correctLetter.size() - 2)
                              : kKindQuestion;
    q.optionLetters = QStringLiteral("ABCDE").left(line.options);
    q.section = QString::fromUtf8(line.section);
    q.optionCount = qint16(line.options);
    q.extraText = QStringLiteral("libre");
    return q;
}

// A model as a load leaves it: lines in file order, positions placed from `order`.
ExamModel modelOf(const QVector<Line>& lines) {
    ExamModel model;
    const int n = lines.size();
    model.questionLineCount = qint16(n);
    // The three tables run in parallel: index i is the same line in each of them.
    sizeTable(model.questions, n);
    sizeTable(model.answers, n);
    sizeTable(model.questionPages, n);
    for (int i = 0; i < n; ++i) {
        model.questions[i] = question(lines[i], i + 1);
        model.questionPages[i].optionCount = model.questions[i].optionCount;
        const QString order = QString::fromUtf8(lines[i].order);
        for (int j = 0; j < order.size(); ++j) {
            // "201" puts option 0 at position 2, option 1 at 0 and option 2 at 1. A parent has an
            // empty order and places nothing.
            model.questionPages[i].options[j] = {qint16(j), qint16(order.at(j).digitValue())};
        }
    }
    // The same two sections are set for any lines passed in. The first number is the question
    // count, which is written; the second counts lines with parents included.
    sizeTable(model.sections, 2);
    model.sections[0] = {QStringLiteral("Álgebra"), 2, 3};
    model.sections[1] = {QStringLiteral("Física"), 1, 1};
    model.clockHours = 1;
    model.clockMinutes = 2;
    model.clockSeconds = 3;
    return model;
}

GroupSlot slot(int head, int first, int last, int headSeq) {
    GroupSlot s;
    s.headLine = qint16(head);
    s.firstQuestionLine = qint16(first);
    s.lastLine = qint16(last);
    s.headSeq = qint16(headSeq);
    s.childCount = qint16(last - head);
    s.firstChildSeq = qint16(headSeq + 1);
    s.lastChildSeq = qint16(headSeq + s.childCount);
    s.used = true;
    sizeTable(s.children, s.childCount);
    for (int j = 0; j < s.childCount; ++j) {
        s.children[j].line = qint16(head + 1 + j);
        s.children[j].seq = qint16(headSeq + 1 + j);
    }
    return s;
}

// A reading text with two questions (lines 1 to 3) and a lone question (line 4), shown with the
// lone question first.
ExamModel modelWithParents() {
    ExamModel model = modelOf({{"texto.htm", "(PadreT)", 0, 0, "Álgebra", ""},
                               {"p1.htm", "B", 2, 3, "Álgebra", "201"},
                               {"p2.htm", "A", 1, 3, "Álgebra", "012"},
                               {"p3.htm", "C", 1, 5, "Física", "43210"}});
    model.hasParents = true;
    sizeTable(model.groups, 2);
    // Head line, first question line and last line, in file order; a lone question repeats its own
    // line.
    model.groups[0] = {1, 2, 3};
    model.groups[1] = {4, 4, 4};
    sizeTable(model.orderWithParents, 2);
    model.orderWithParents[0] = slot(4, 4, 4, 1);
    model.orderWithParents[1] = slot(1, 2, 3, 2);
    return model;
}

QStringList linesOf(const SessionFileText& file) {
    QStringList lines = decodeWindows1252(file).split(QStringLiteral("\r\n"));
    // takeLast() also removes the empty piece behind the final CR LF, so the caller gets real
    // lines only.
    EXPECT_EQ(lines.takeLast(), QString()) << "the last line ends with CR LF too";
    return lines;
}

TEST(SessionWriter, NewSessionWithParentsWritesGroupsInDisplayOrder) {
    // Group lines are renumbered for the display order: the lone question {4, 4, 4} comes first as
    // 1, 1, 1 and the text {1, 2, 3} follows as 2, 3, 4. In a new session the last column comes
    // from the placed positions.
    const QStringList lines = linesOf(sessionFileText(modelWithParents()));
    const QStringList expected = {
        QStringLiteral("1\t2\t3"),
        QStringLiteral("2"),
        QStringLiteral("Álgebra\t2"),
        QStringLiteral("Física\t1"),
        QStringLiteral("2"),
        QStringLiteral("1\t1\t1"),
        QStringLiteral("2\t3\t4"),
        QStringLiteral("4"),
        QStringLiteral("1\tp3.htm\tC/1\t1\t5\tFísica\tlibre\tABCDE\t\t0\t\t0\t43210"),
        QStringLiteral("2\ttexto.htm\t(PadreT)\t0\t0\tÁlgebra\tlibre\t\t\t0\t\t0\t"),
        QStringLiteral("3\tp1.htm\tB/2\t2\t3\tÁlgebra\tlibre\tABC\t\t0\t\t0\t201"),
        QStringLiteral("4\tp2.htm\tA/1\t1\t3\tÁlgebra\tlibre\tABC\t\t0\t\t0\t012"),
    };
    EXPECT_EQ(lines, expected);
}

TEST(SessionWriter, AnswersAndSavedOrderGoIntoTheLastColumns) {
    ExamModel model = modelWithParents();
    model.resumingSession = true;
    // Differs on purpose from the placed positions "201": a resumed session must write the order
    // it was loaded with.
    model.questions[1].optionOrder = QStringLiteral("120");
    model.answers[1] = {QStringLiteral("A,C,"), 2, true, QStringLiteral("C")};
    SessionFileText file;
    writeQuestionLinesWithParents(model, file);
    // Only question lines are in this text, without a count before them, so index 2 is the third
    // line shown. The answer is stored under file index 1, the same question.
    EXPECT_EQ(linesOf(file).at(2),
              QStringLiteral("3\tp1.htm\tB/2\t2\t3\tÁlgebra\tlibre\tABC\tC\t2\tA,C,\t1\t120"));
}

TEST(SessionWriter, GuideWithoutParentsWritesNoGroupLines) {
    ExamModel model =
        modelOf({{"a.htm", "A", 1, 2, "Álgebra", "10"}, {"b.htm", "B", 3, 2, "Física", "01"}});
    sizeTable(model.groups, 0);
    sizeTable(model.orderWithSons, 2);
    // These indexes start at 0, unlike the line numbers in the groups, and show b.htm before
    // a.htm.
    model.orderWithSons[0].index = 1;
    model.orderWithSons[1].index = 0;
    const QStringList lines = linesOf(sessionFileText(model));
    // Clock, section count, two sections, group count, question count and two questions make 8
    // lines.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.mid(4, 2), QStringList({QStringLiteral("0"), QStringLiteral("2")}));
    EXPECT_EQ(lines.at(6), QStringLiteral("1\tb.htm\tB/3\t3\t2\tFísica\tlibre\tAB\t\t0\t\t0\t01"));
    EXPECT_EQ(lines.at(7).left(8), QStringLiteral("2\ta.htm\t"));
}

TEST(SessionWriter, SavesInWindows1252IntoTheGuideFolder) {
    QTemporaryDir dir;
    FakeExam exam;
    ExamModel model = modelWithParents();
    model.guideFolder = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(saveSession(model, QStringLiteral("repaso")));
    QFile file(dir.filePath(QStringLiteral("repaso.kse")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Á is the single byte C1 in Windows-1252; in UTF-8 it would be two bytes.
    EXPECT_TRUE(bytes.contains("\xC1lgebra\t2\r\n"));
    EXPECT_EQ(bytes, sessionFileText(model));
    EXPECT_TRUE(exam.messages.shown.isEmpty());
}

TEST(SessionWriter, SaveRemovesTemporaryFilesAnEarlierSaveLeftBehind) {
    QTemporaryDir dir;
    FakeExam exam;
    ExamModel model = modelWithParents();
    model.guideFolder = dir.path() + QLatin1Char('/');
    // A leftover is a name with .kse in either case, a dot and exactly six letters or digits,
    // whichever session it belongs to. The kept names each miss that by a little: suffixes of
    // three, five or seven characters, an underscore among six, or no suffix at all.
    const QStringList leftovers = {"repaso.kse.aB3xYz", "otra.KSE.Q1w2E3"};
    const QStringList kept = {"repaso.kse.bak", "notas.kse.copia", "notas.kse.ab_12c",
                              "otra.kse.abc1234", "otra.kse"};
    for (const QString& name : leftovers + kept) {
        writeLines(dir.filePath(name), {"x"});
    }

    ASSERT_TRUE(saveSession(model, QStringLiteral("repaso")));

    QStringList expected = kept + QStringList{"repaso.kse"};
    expected.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
}

// Runs the save with every file write capped at a few bytes, a limit root is held to as well.
Outcome<SessionWriteFailure> saveWithFileSizeLimit(const ExamModel& model, const QString& name) {
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // By default SIGXFSZ ends the process. Ignored, it lets the write over the limit fail with an
    // error that the save can report.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered; the hard one stays, so the old value can be set again
    // without special rights.
    small.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &small);
    Outcome<SessionWriteFailure> saved = saveSession(model, name);
    // The limit holds for the whole process, so it is lifted before any check can write output,
    // and before the signal handler is put back.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    return saved;
}

void expectUnwritable(const Outcome<SessionWriteFailure>& saved, const QString& path) {
    // Leaves the helper when the save succeeded, so failure() is read only from a failed outcome.
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.failure().kind, SessionWriteFailure::Unwritable);
    EXPECT_EQ(saved.failure().subject, path);
}

TEST(SessionWriter, FailedSaveOverAnExistingFileKeepsIt) {
    QTemporaryDir dir;
    ExamModel model = modelWithParents();
    model.guideFolder = dir.path() + QLatin1Char('/');
    const QString path = dir.filePath(QStringLiteral("repaso.kse"));
    writeLines(path, {QStringLiteral("0\t0\t0"), QStringLiteral("sesión anterior")});
    const QString before = readWhole(path);

    expectUnwritable(saveWithFileSizeLimit(model, QStringLiteral("repaso")), path);
    EXPECT_EQ(readWhole(path), before);
    // The failed save must not leave a temporary file beside the old session either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("repaso.kse")}));
}

TEST(SessionWriter, FolderThatCannotBeWrittenIsReported) {
    QTemporaryDir dir;
    ExamModel model = modelWithParents();
    // A folder path whose parent is a regular file cannot be written to, not even by root.
    writeLines(dir.filePath(QStringLiteral("archivo")), {QStringLiteral("x")});
    model.guideFolder = dir.filePath(QStringLiteral("archivo/guia/"));
    expectUnwritable(saveSession(model, QStringLiteral("repaso")),
                     model.guideFolder + QStringLiteral("repaso.kse"));
}

TEST(SessionWriter, ReadOnlyFolderKeepsTheEarlierFile) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders; the file-size limit case covers it";
    }
    QTemporaryDir dir;
    ExamModel model = modelWithParents();
    model.guideFolder = dir.path() + QLatin1Char('/');
    const QString path = dir.filePath(QStringLiteral("repaso.kse"));
    writeLines(path, {QStringLiteral("anterior")});
    // Without the write right the folder can still be listed and its files read, but no file can
    // be created in it.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    expectUnwritable(saveSession(model, QStringLiteral("repaso")),
                     model.guideFolder + QStringLiteral("repaso.kse"));
    // The write right is given back before dir goes out of scope, as QTemporaryDir could not
    // delete the file inside otherwise.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readWhole(path), QStringLiteral("anterior\r\n"));
}

} // namespace
