/*
 * Runs the guide loader against real files in a temporary folder and checks both what it installs
 * and what it refuses. A test copies a fixture, often with one line replaced, calls loadGuide
 * through the fake exam, and then reads the model, the section list, the monitor captions and the
 * recorded messages. Refusals are expected to name the place of the fault and to leave the model
 * as it was before the call. Line numbers in messages count from 1 over the whole file, header
 * included, while the model's tables count from 0. The last tests deal with the folder itself: old
 * answer files, links, odd names and missing write permission.
 */
#include "assembly/GuideLoader.h"

#include "pages/PageFiles.h"
#include "platform/FileNames.h"
#include "platform/TextFile.h"
#include "tests/support/Fakes.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace talvoro;

namespace {

// TALVORO_TEST_DATA has to expand to a string literal, because the path is formed by joining two
// adjacent literals at compile time.
const QString kFixtures = QStringLiteral(TALVORO_TEST_DATA "/loader/");
// Only the start of the message about column counts; the line number and the number of further bad
// lines follow it. Other faults in a file are reported with a different opening, which the
// rejection tests below check.
const QString kWrongColumns = QStringLiteral("El archivo de entrada es incorrecto");

// A guide folder in a temporary folder holding one fixture (optionally edited) and its page.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFile::copy(kFixtures + QStringLiteral("p.htm"), folder.filePath("p.htm")));
        // The closing slash is part of the value, as in the folders that the guide catalogue hands
        // out.
        exam.context.model.guideFolder = folder.path() + QLatin1Char('/');
    }

    // Copies the fixture into the guide folder, line `edit` (1-based) replaced when given.
    void install(const QString& fixture, int edit = 0, const QString& replacement = QString()) {
        // The fixture is read as lines and written again, so the original in the test data is
        // never changed. A replacement that contains a line break of its own adds a line to the
        // file and moves the following ones down by one.
        QStringList lines = readTextLines(kFixtures + fixture).value();
        if (edit > 0) {
            lines[edit - 1] = replacement;
        }
        writeLines(folder.filePath(fixture), lines);
        exam.context.model.guideFileName = fixture;
    }

    // Loads an unedited copy. The answer of exam.tell stands for success, and what the user would
    // have been told ends up in exam.messages.shown, where tests check it.
    bool load(const QString& fixture, LoadMode mode = LoadMode::NewSession) {
        install(fixture);
        return exam.tell(loadGuide(exam.context, mode));
    }

    ExamModel& model() { return exam.context.model; }

    // Declared before exam and therefore destroyed after it: the guide folder still exists while
    // the exam is being torn down.
    QTemporaryDir folder;
    FakeExam exam;
};

TEST_F(LoaderTest, GuideWithoutParentsReadsEveryColumnAndTrimsOnlyWhereDue) {
    ASSERT_TRUE(load(QStringLiteral("sons.kgu")));

    EXPECT_TRUE(exam.messages.shown.isEmpty()) << exam.messages.texts().join('|').toStdString();
    EXPECT_TRUE(model().guideLoaded);
    EXPECT_FALSE(model().hasParents);
    EXPECT_FALSE(model().resumingSession);
    EXPECT_TRUE(model().shuffleQuestions);
    EXPECT_TRUE(model().shuffleOptions);
    EXPECT_EQ(model().questionLineCount, 5);
    // Five lines were read, yet the tables have six entries: the questions sit at 0 to 4 and one
    // spare entry follows. Code that walks these tables has to stop at questionLineCount or
    // tableCount, not at size().
    EXPECT_EQ(model().questions.size(), 6);
    EXPECT_EQ(model().answers.size(), 6);
    EXPECT_EQ(model().questionPages.size(), 6);
    EXPECT_EQ(tableCount(model().groups), 0);

    const QuestionRecord& first = model().questions[0];
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.pageFile, "p.htm");
    // The letter is what stands before the slash, without its blanks.
    EXPECT_EQ(first.correctLetter, "C"); // "  C/2 "
    EXPECT_EQ(first.points, 2);
    EXPECT_EQ(first.kind, "Hijo");
    EXPECT_EQ(first.optionCount, 5);
    EXPECT_EQ(first.section, QString::fromUtf8("Álgebra"));
    // The free text keeps its blanks, unlike the letter and the points: trimming is a decision
    // made column by column.
    EXPECT_EQ(first.extraText, "  libre  ");
    EXPECT_EQ(first.optionLetters, "ABCDE");
    EXPECT_TRUE(first.optionOrder.isEmpty());
    EXPECT_EQ(model().questions[2].correctLetter, "B"); // " B / 7 "
    EXPECT_EQ(model().questions[4].points, 4);          // " 4 "

    // The points of the answerable lines, whatever the section counts say.
    EXPECT_EQ(model().totalPoints, 11);
    EXPECT_EQ(exam.context.monitor.caption(MonitorState::TotalPoints), "11");
    EXPECT_EQ(exam.context.sectionList.items(),
              QStringList({"TODAS LAS PREGUNTAS", QString::fromUtf8("Álgebra"),
                           QString::fromUtf8("Física")}));
    // The list starts with the entry for all questions, so a section's place in the list is one
    // higher than its index in model().sections: Álgebra is entry 1 of the list and sections[0] of
    // the model.
    EXPECT_EQ(exam.context.sectionList.selectedIndex(), 0);
    EXPECT_EQ(model().sections[0].questionCount, 3);
    EXPECT_EQ(model().sections[0].lineCount, 3);
    EXPECT_EQ(model().sections[1].lineCount, 2);
    EXPECT_EQ(exam.context.monitor.caption(MonitorState::Hours), "00");
    EXPECT_EQ(exam.context.monitor.caption(MonitorState::Seconds), "00");
}

TEST_F(LoaderTest, ParentLineBeforeTheFourthQuestionBelongsToTheSecondSection) {
    ASSERT_TRUE(load(QStringLiteral("parents.kgu")));

    EXPECT_TRUE(exam.messages.shown.isEmpty()) << exam.messages.texts().join('|').toStdString();
    EXPECT_TRUE(model().hasParents);
    const QuestionRecord& parent = model().questions[3];
    EXPECT_EQ(parent.kind, "PadreT");
    // A parent has no letter to be right, so the column keeps its text, parentheses included,
    // while kind holds the bare name.
    EXPECT_EQ(parent.correctLetter, "(PadreT)");
    EXPECT_EQ(parent.points, 0);
    EXPECT_EQ(model().questions[6].correctLetter, "A");
    EXPECT_EQ(model().totalPoints, 6);
    EXPECT_EQ(model().sections[0].lineCount, 3);
    EXPECT_EQ(model().sections[1].lineCount, 4);
    ASSERT_EQ(tableCount(model().groups), 4);
    EXPECT_EQ(model().groups[3].headLine, 4);
    EXPECT_EQ(model().groups[3].firstQuestionLine, 5);
    EXPECT_EQ(model().groups[3].lastLine, 7);
}

// A line counts as a parent when its points column is empty, blank or zero. The word in the column
// before it only gives the kind, and blanks around that word do no harm. The reverse case, a line
// marked (PadreT) with 3 points, is among the rejections below, where it is read as a question
// with a wrong letter.
TEST_F(LoaderTest, PointsColumnDecidesWhetherALineIsAParent) {
    const struct {
        QString column2;
        QString column3;
        QString kind;
        qint16 points;
    } cases[] = {
        {"(PadreT)", "", "PadreT", 0},    {"(PadreI)", " ", "PadreI", 0},
        {"(PadreT)", " 0 ", "PadreT", 0}, {"(PadreI)", "0", "PadreI", 0},
        {" (PadreT) ", "", "PadreT", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(("column 3 '" + c.column3 + "'").toStdString());
        // Both placeholders are filled by one call of arg with two texts, so the text put in for
        // the first is not searched again for a second placeholder.
        install(QStringLiteral("parents.kgu"), 14,
                QStringLiteral("4\tp.htm\t%1\t%2\t0\tCiencias\t\t").arg(c.column2, c.column3));
        ASSERT_TRUE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)));
        EXPECT_EQ(model().questions[3].kind, c.kind);
        EXPECT_EQ(model().questions[3].points, c.points);
        // The total comes out at 6 in each round although the same model is loaded again and
        // again, so points must not add up over loads.
        EXPECT_EQ(model().totalPoints, 6);
    }
}

TEST_F(LoaderTest, ResumedSessionRestoresClockAnswersAndOptionOrder) {
    ASSERT_TRUE(load(QStringLiteral("session.kse"), LoadMode::ResumeSession));

    EXPECT_TRUE(exam.messages.shown.isEmpty()) << exam.messages.texts().join('|').toStdString();
    EXPECT_TRUE(model().resumingSession);
    // Both kinds of shuffling are off after resuming; mixing again would break the link between
    // the saved answers and the order in which the options were shown.
    EXPECT_FALSE(model().shuffleQuestions);
    EXPECT_FALSE(model().shuffleOptions);
    EXPECT_EQ(model().clockHours, 1);
    EXPECT_EQ(model().clockMinutes, 5);
    EXPECT_EQ(model().clockSeconds, 30);
    EXPECT_EQ(exam.context.monitor.caption(MonitorState::Hours), "01");
    EXPECT_EQ(exam.context.monitor.caption(MonitorState::Minutes), "05");
    EXPECT_EQ(exam.context.monitor.caption(MonitorState::Seconds), "30");

    EXPECT_EQ(model().questions[0].correctLetter, "C");
    EXPECT_EQ(model().questions[0].optionOrder, "40312");
    EXPECT_EQ(model().answers[0].lastAnswer, "B");
    EXPECT_EQ(model().answers[0].history, "A,B,");
    EXPECT_TRUE(model().answers[0].answered);
    // The answered mark is false for "0", while the "x" of the next line counts as answered: the
    // loader does not insist on a 1.
    EXPECT_FALSE(model().answers[1].answered); // "0"
    EXPECT_TRUE(model().answers[2].answered);  // "x"
    EXPECT_EQ(model().answers[2].pointsEarned, 1);
}

// A file may declare more question lines than it holds, as files of earlier versions do: it
// loads with the lines it holds, silently.
TEST_F(LoaderTest, ACountAboveTheLinesHeldLoadsTheLinesHeld) {
    const struct {
        QString fixture;
        LoadMode mode;
        int countLine;
        qint16 lines;
    } cases[] = {{"sons.kgu", LoadMode::NewSession, 6, 5},
                 {"parents.kgu", LoadMode::NewSession, 10, 7},
                 {"session.kse", LoadMode::ResumeSession, 5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture.toStdString());
        // Makes sure that the line about to be edited really is the count. If a fixture gained a
        // header line, the edit would otherwise hit something else and the test would fail for a
        // misleading reason.
        ASSERT_EQ(readTextLines(kFixtures + c.fixture).value()[c.countLine - 1],
                  QString::number(c.lines));
        install(c.fixture, c.countLine, QString::number(c.lines + 20));
        exam.messages.shown.clear();

        ASSERT_TRUE(exam.tell(loadGuide(exam.context, c.mode)));

        EXPECT_TRUE(exam.messages.shown.isEmpty()) << exam.messages.texts().join('|').toStdString();
        // The count in the model is the number of lines found, not the number declared: sons.kgu
        // declares 25 here and yields 5. The reverse, more lines than declared, is an error, as
        // the case more_lines_than_counted shows.
        EXPECT_EQ(model().questionLineCount, c.lines);
        EXPECT_EQ(tableCount(model().questions), c.lines);
        EXPECT_EQ(tableCount(model().answers), c.lines);
        EXPECT_EQ(tableCount(model().questionPages), c.lines);
    }
}

// Earlier versions saved a last answer with the blanks of its answer file around the letter.
TEST_F(LoaderTest, ALastAnswerWithBlanksAroundItsLetterReadsAsTheLetter) {
    // Blanks around the letter are dropped, but a blank between two letters is not forgiven: "B C"
    // is refused in the case last_answer_not_a_letter.
    for (const QString& saved : {QStringLiteral(" B"), QStringLiteral("B "),
                                 QStringLiteral("  B  "), QStringLiteral("B")}) {
        SCOPED_TRACE(saved.toStdString());
        install(QStringLiteral("session.kse"), 6,
                QStringLiteral("1\tp.htm\tC/1\t1\t5\tÚnica\t\tABCDE\t%1\t0\tA,B,\t1\t40312")
                    .arg(saved));
        exam.messages.shown.clear();

        ASSERT_TRUE(exam.tell(loadGuide(exam.context, LoadMode::ResumeSession)));

        EXPECT_TRUE(exam.messages.shown.isEmpty()) << exam.messages.texts().join('|').toStdString();
        EXPECT_EQ(model().answers[0].lastAnswer, "B");
    }
}

// A guide may do without sections altogether. The entry for all questions is there even so, so the
// list is never empty after a successful load.
TEST_F(LoaderTest, NoSectionsLeavesOnlyTheAllQuestionsEntry) {
    ASSERT_TRUE(load(QStringLiteral("nosections.kgu")));
    EXPECT_EQ(exam.context.sectionList.items(), QStringList({"TODAS LAS PREGUNTAS"}));
    EXPECT_EQ(model().questionLineCount, 1);
    EXPECT_EQ(model().questions[0].correctLetter, "A");
}

// The number of columns must fit the load mode: 8 for a new session, 13 for a resumed one. That is
// also how a guide opened as a session, or a session opened as a guide, is noticed. All the lines
// at fault are gathered into one message, which names the first and counts the rest.
TEST_F(LoaderTest, WrongColumnCountsRefuseTheFileWithOneMessage) {
    const QString line8 = QStringLiteral("2\tp.htm\tA\t1\t5\tÁlgebra\t\tABCDE");
    const struct {
        const char* label;
        QString fixture;
        LoadMode mode;
        QStringList questionLines; // replaces the fixture's question lines; empty keeps them
        int firstLine;
        // How many lines are wrong in total. The message speaks of the others, one fewer: 5 bad
        // lines read as "otras 4 líneas".
        int count;
    } cases[] = {
        {"empty line", "sons.kgu", LoadMode::NewSession, {line8, "", line8, line8, line8}, 8, 1},
        {"7 columns",
         "sons.kgu",
         LoadMode::NewSession,
         {line8, line8, line8, line8, "2\tp.htm\tA\t1\t5\tx\tABCDE"},
         11,
         1},
        {"9 columns",
         "sons.kgu",
         LoadMode::NewSession,
         {line8, line8 + "\tB", line8, line8, line8},
         8,
         1},
        {"guide read as a session", "sons.kgu", LoadMode::ResumeSession, {}, 7, 5},
        {"session read as a guide", "session.kse", LoadMode::NewSession, {}, 6, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        exam.messages.shown.clear();
        QStringList lines = readTextLines(kFixtures + c.fixture).value();
        if (!c.questionLines.isEmpty()) {
            // Keeps the six header lines of sons.kgu and puts the case's own questions after them.
            // This fits that fixture only, so the session case leaves questionLines empty and uses
            // its file unchanged.
            lines = lines.mid(0, 6) + c.questionLines;
        }
        writeLines(folder.filePath(c.fixture), lines);
        model().guideFileName = c.fixture;

        EXPECT_FALSE(exam.tell(loadGuide(exam.context, c.mode)));

        ASSERT_EQ(exam.messages.shown.size(), 1) << exam.messages.texts().join('|').toStdString();
        const QString text = exam.messages.shown[0].text;
        EXPECT_TRUE(text.startsWith(kWrongColumns)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Línea %1:").arg(c.firstLine)))
            << text.toStdString();
        if (c.count > 1) {
            EXPECT_TRUE(text.contains(QStringLiteral("otras %1 líneas").arg(c.count - 1)))
                << text.toStdString();
        }
        EXPECT_FALSE(model().guideLoaded);
    }
}

TEST_F(LoaderTest, AThousandBadLinesGiveOneShortMessage) {
    QStringList lines = readTextLines(kFixtures + QStringLiteral("sons.kgu")).value();
    for (int i = 0; i < 1000; ++i) {
        lines.append(QStringLiteral("x\ty"));
    }
    lines[6] = QStringLiteral("1\tp.htm\tC\t") + QString(100000, u'9'); // 4 columns, a huge field
    writeLines(folder.filePath("sons.kgu"), lines);
    model().guideFileName = QStringLiteral("sons.kgu");

    EXPECT_FALSE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)));

    ASSERT_EQ(exam.messages.shown.size(), 1);
    EXPECT_TRUE(exam.messages.shown[0].text.contains(
        QStringLiteral("Línea 7: no tiene las 8 columnas de una línea de preguntas, como otras "
                       "1000 líneas del archivo")))
        << exam.messages.shown[0].text.toStdString();
}

TEST_F(LoaderTest, HugeFieldIsQuotedShortly) {
    // Puts ten million digits where the question count belongs. The message quotes the first 40
    // characters and an ellipsis, so it stays readable in a dialog whatever the file contains.
    install(QStringLiteral("sons.kgu"), 6, QString(10 * 1000 * 1000, u'7'));
    EXPECT_FALSE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)));
    ASSERT_EQ(exam.messages.shown.size(), 1);
    const QString text = exam.messages.shown[0].text;
    EXPECT_LT(text.size(), 300);
    EXPECT_TRUE(text.contains(QString(40, u'7') + QStringLiteral("…"))) << text.toStdString();
}

// Trailing lines that are empty or hold only blanks are dropped before the columns are checked. An
// empty line between two questions is still an error, as the case "empty line" above shows.
TEST_F(LoaderTest, BlankLinesAtTheEndAreIgnored) {
    const struct {
        QString fixture;
        LoadMode mode;
    } cases[] = {{"sons.kgu", LoadMode::NewSession}, {"session.kse", LoadMode::ResumeSession}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture.toStdString());
        writeLines(folder.filePath(c.fixture),
                   readTextLines(kFixtures + c.fixture).value() + QStringList{"", "  ", ""});
        model().guideFileName = c.fixture;
        EXPECT_TRUE(exam.tell(loadGuide(exam.context, c.mode)))
            << exam.messages.texts().join('|').toStdString();
    }
}

TEST_F(LoaderTest, PageNamesMustStayInsideTheGuideFolder) {
    // A second folder stands for the rest of the disk. Besides plain paths there are two links
    // into it from the guide folder, one to the folder and one to a file, because a name can look
    // local and still lead out.
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::copy(kFixtures + QStringLiteral("p.htm"), outside.filePath("fuera.htm")));
    ASSERT_TRUE(QFile::link(outside.path(), folder.filePath("enlace")));
    ASSERT_TRUE(QFile::link(outside.filePath("fuera.htm"), folder.filePath("atajo.htm")));
    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    ASSERT_TRUE(QFile::copy(kFixtures + QStringLiteral("p.htm"), folder.filePath("sub/q.htm")));
    // Works because both temporary folders are created side by side, so one step up and the other
    // folder's name lead to the file. The target really exists: the refusal cannot come from a
    // missing file.
    const QString relativeOut =
        QStringLiteral("../") + QFileInfo(outside.path()).fileName() + QStringLiteral("/fuera.htm");
    const struct {
        // Accepted names stay below the guide folder. "sub/../p.htm" would lead to a page inside
        // it and is refused all the same, so a name that climbs is not worked out first.
        // Backslashes, drive letters and URLs are refused too, although on this platform they
        // could be read as odd local names.
        QString name;
        bool accepted;
    } cases[] = {
        {"sub/q.htm", true},
        {"./p.htm", true},
        {"falta.htm", true}, // a missing page is told when it is shown
        {outside.filePath("fuera.htm"), false},
        {relativeOut, false},
        {"sub/../p.htm", false},
        {"..", false},
        {"..\\fuera.htm", false},
        {"file:///etc/passwd", false},
        {"http://example.org/p.htm", false},
        {"C:\\guias\\p.htm", false},
        {"enlace/fuera.htm", false},
        {"atajo.htm", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        exam.messages.shown.clear();
        install(QStringLiteral("sons.kgu"), 9,
                QStringLiteral("3\t%1\tB\t3\t4\tÁlgebra\tx\tABCD").arg(c.name));
        // A refused page stops the whole load, not just its question, so a guide is never opened
        // with a page left out.
        EXPECT_EQ(exam.tell(loadGuide(exam.context, LoadMode::NewSession)), c.accepted);
        if (!c.accepted) {
            ASSERT_EQ(exam.messages.shown.size(), 1);
            EXPECT_TRUE(exam.messages.shown[0].text.contains(QStringLiteral("Línea 9: la página")))
                << exam.messages.shown[0].text.toStdString();
        }
    }
}

struct RejectionCase {
    // Also becomes the name of the test through the function at the end of the instantiation.
    // GoogleTest therefore needs it to be unique and made of letters, digits and underscores only.
    const char* label;
    QString fixture;
    LoadMode mode;
    // Line of the fixture to replace, counted from 1. A value of 0 would leave the file unchanged,
    // as in install.
    int editLine;
    QString replacement;
    int reportedLine;
    // A part of the sentence that follows the line number; the message is searched for it, so it
    // need not be complete.
    QString reason;
};

// Joins the guide folder and fake exam of LoaderTest with one RejectionCase. Every case gets a
// fresh fixture, so nothing loaded by one can be seen by another.
class LoaderRejectionTest : public LoaderTest,
                            public ::testing::WithParamInterface<RejectionCase> {};

TEST_P(LoaderRejectionTest, NamesFileAndLineAndInstallsNothing) {
    const RejectionCase& c = GetParam();
    install(c.fixture, c.editLine, c.replacement);

    EXPECT_FALSE(exam.tell(loadGuide(exam.context, c.mode)));

    ASSERT_FALSE(exam.messages.shown.isEmpty());
    // The last message is the one that matters here; unlike the column tests, this one sets no
    // limit on how many came before.
    const RecordedMessage& message = exam.messages.shown.last();
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_TRUE(message.text.startsWith(
        QStringLiteral("No se pudo cargar el archivo «%1»").arg(folder.filePath(c.fixture))))
        << message.text.toStdString();
    EXPECT_TRUE(
        message.text.contains(QStringLiteral("Línea %1: %2").arg(c.reportedLine).arg(c.reason)))
        << message.text.toStdString();
    EXPECT_FALSE(model().guideLoaded);
    // Nothing was loaded earlier in this test, so empty tables prove that the loader stores
    // nothing until the whole file has passed its checks. What happens to a guide that is already
    // open is tested separately below.
    EXPECT_TRUE(model().questions.isEmpty());
    EXPECT_TRUE(exam.context.sectionList.items().isEmpty());
}

// A complete session line with two gaps: %1 is the points earned, column 10, and %2 the option
// order, column 13. The remaining columns are valid, so a refusal can only come from the value put
// in. Cases that spoil another column write out their line in full.
const QString kSessionLine6 =
    QStringLiteral("1\tp.htm\tC/1\t1\t5\tÚnica\t\tABCDE\tB\t%1\tA,B,\t1\t%2");

INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderRejectionTest,
    ::testing::Values(
        RejectionCase{"clock_not_a_number", "sons.kgu", LoadMode::NewSession, 1, "0\tdiez\t0", 1,
                      "los minutos del reloj («diez») no es un número entero"},
        RejectionCase{"clock_field_missing", "sons.kgu", LoadMode::NewSession, 1, "0\t0", 1,
                      "falta los segundos del reloj"},
        RejectionCase{"section_count_not_a_number", "sons.kgu", LoadMode::NewSession, 2, "dos", 2,
                      "el número de secciones («dos») no es un número entero"},
        RejectionCase{"section_questions_missing", "sons.kgu", LoadMode::NewSession, 3, "Álgebra",
                      3, "falta el número de preguntas de la sección"},
        RejectionCase{"group_count_negative", "sons.kgu", LoadMode::NewSession, 5, "-1", 5,
                      "el número de grupos (-1) no puede ser negativo"},
        RejectionCase{"question_count_out_of_range", "sons.kgu", LoadMode::NewSession, 6, "40000",
                      6, "el número de líneas de preguntas (40000) está fuera del intervalo"},
        RejectionCase{"line_number_not_a_number", "sons.kgu", LoadMode::NewSession, 7,
                      "uno\tp.htm\tC\t2\t5\tÁlgebra\t\tABCDE", 7,
                      "el número de la línea («uno») no es un número entero"},
        RejectionCase{"points_not_a_number", "sons.kgu", LoadMode::NewSession, 8,
                      "2\tp.htm\tA\tdos\t5\tÁlgebra\t\tABCDE", 8, "los puntos («dos»)"},
        RejectionCase{"letter_outside_a_to_e", "sons.kgu", LoadMode::NewSession, 8,
                      "2\tp.htm\tF/1\t1\t5\tÁlgebra\t\tABCDE", 8,
                      "la letra correcta «F» no es una de la A a la E"},
        RejectionCase{"more_than_five_options", "sons.kgu", LoadMode::NewSession, 8,
                      "2\tp.htm\tA\t1\t6\tÁlgebra\t\tABCDEF", 8,
                      "el número de opciones (6) pasa de 5"},
        RejectionCase{"letter_beyond_the_options", "sons.kgu", LoadMode::NewSession, 8,
                      "2\tp.htm\tD\t1\t2\tÁlgebra\t\tAB", 8,
                      "la letra correcta D no está entre las 2 opciones"},
        RejectionCase{"negative_option_count", "sons.kgu", LoadMode::NewSession, 8,
                      "2\tp.htm\tA\t1\t-1\tÁlgebra\t\tAB", 8,
                      "el número de opciones (-1) no puede ser negativo"},
        RejectionCase{"parent_with_six_options", "parents.kgu", LoadMode::NewSession, 14,
                      "4\tp.htm\t(PadreT)\t\t6\tCiencias\t\t", 14,
                      "el número de opciones (6) pasa de 5"},
        RejectionCase{
            "parent_of_unknown_kind", "parents.kgu", LoadMode::NewSession, 14,
            "4\tp.htm\t(Padre)\t\t0\tCiencias\t\t", 14,
            "una línea sin puntos es un padre y su tipo «(Padre)» no es (PadreT) ni (PadreI)"},
        // The count line becomes a count of 1 followed by a group line.
        RejectionCase{"groups_without_parents", "sons.kgu", LoadMode::NewSession, 5, "1\r\n1\t1\t1",
                      5, "hay 1 grupos pero ninguna línea de padre"},
        RejectionCase{"points_make_a_line_answerable", "parents.kgu", LoadMode::NewSession, 14,
                      "4\tp.htm\t(PadreT)\t3\t0\tCiencias\t\t", 14,
                      "la letra correcta «(PadreT)» no es una de la A a la E"},
        RejectionCase{"parent_inside_a_group", "parents.kgu", LoadMode::NewSession, 8, "3\t3\t4", 8,
                      "el padre de la línea 4 no encabeza su grupo 3, 3, 4"},
        RejectionCase{"question_heading_as_a_parent", "parents.kgu", LoadMode::NewSession, 8,
                      "3\t4\t3", 8, "el grupo 3, 4, 3 empieza con una pregunta"},
        RejectionCase{"points_total_above_limit", "sons.kgu", LoadMode::NewSession, 7,
                      "1\tp.htm\tC\t32767\t5\tÁlgebra\t\tABCDE", 8,
                      "la suma de los puntos llega a 32768"},
        RejectionCase{"more_lines_than_counted", "sons.kgu", LoadMode::NewSession, 6, "4", 11,
                      "hay más líneas de preguntas que las 4"},
        RejectionCase{"group_out_of_the_block", "parents.kgu", LoadMode::NewSession, 9, "4\t5\t9",
                      9, "el grupo 4, 5, 9 no está dentro de las 7 líneas"},
        RejectionCase{"groups_overlap", "parents.kgu", LoadMode::NewSession, 7, "2\t2\t3", 13,
                      "la pregunta 3 pertenece a más de un grupo"},
        RejectionCase{"line_without_group", "parents.kgu", LoadMode::NewSession, 9, "4\t5\t6", 17,
                      "la pregunta 7 no pertenece a ningún grupo"},
        RejectionCase{"option_order_repeats_a_digit", "session.kse", LoadMode::ResumeSession, 6,
                      kSessionLine6.arg("0", "40012"), 6, "el orden de opciones «40012»"},
        RejectionCase{"option_order_too_short", "session.kse", LoadMode::ResumeSession, 6,
                      kSessionLine6.arg("0", "4031"), 6, "el orden de opciones «4031»"},
        RejectionCase{"option_order_digit_above_4", "session.kse", LoadMode::ResumeSession, 6,
                      kSessionLine6.arg("0", "40315"), 6, "el orden de opciones «40315»"},
        RejectionCase{"points_earned_not_a_number", "session.kse", LoadMode::ResumeSession, 6,
                      kSessionLine6.arg("x", "40312"), 6, "los puntos obtenidos («x»)"},
        RejectionCase{"last_answer_not_a_letter", "session.kse", LoadMode::ResumeSession, 6,
                      "1\tp.htm\tC/1\t1\t5\tÚnica\t\tABCDE\tB C\t0\tA,B,\t1\t40312", 6,
                      "la última respuesta «B C» no es una letra"},
        RejectionCase{"history_not_letters", "session.kse", LoadMode::ResumeSession, 6,
                      "1\tp.htm\tC/1\t1\t5\tÚnica\t\tABCDE\tB\t0\tA,<b>,\t1\t40312", 6,
                      "el historial «A,<b>,» no es una lista"},
        RejectionCase{"history_without_its_last_comma", "session.kse", LoadMode::ResumeSession, 6,
                      "1\tp.htm\tC/1\t1\t5\tÚnica\t\tABCDE\tB\t0\tA,B\t1\t40312", 6,
                      "el historial «A,B» no es una lista"},
        RejectionCase{"history_of_a_letter_beyond_e", "session.kse", LoadMode::ResumeSession, 6,
                      "1\tp.htm\tC/1\t1\t5\tÚnica\t\tABCDE\tB\t0\tF,\t1\t40312", 6,
                      "el historial «F,» no es una lista"}),
    [](const ::testing::TestParamInfo<RejectionCase>& info) { return info.param.label; });

TEST_F(LoaderTest, FileEndingInsideTheHeaderIsRejected) {
    // The header promises two sections and the file stops after the first. The line named is 4,
    // one past the end, where the second section should have been.
    writeLines(folder.filePath("short.kgu"), {"0\t0\t0", "2", "Álgebra\t3"});
    model().guideFileName = QStringLiteral("short.kgu");
    EXPECT_FALSE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)));
    EXPECT_TRUE(exam.messages.shown.last().text.contains(
        QString::fromUtf8("Línea 4: el archivo termina antes de la línea de la sección 2")));
}

TEST_F(LoaderTest, FileWithoutQuestionsIsRejected) {
    writeLines(folder.filePath("vacia.kgu"), {"0\t0\t0", "0", "0", "0", ""});
    model().guideFileName = QStringLiteral("vacia.kgu");
    EXPECT_FALSE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)));
    EXPECT_TRUE(exam.messages.shown.last().text.contains(
        QString::fromUtf8("Línea 4: el archivo no tiene ninguna pregunta")));
}

TEST_F(LoaderTest, RejectedFileLeavesTheOpenExamAsItWas) {
    ASSERT_TRUE(load(QStringLiteral("sons.kgu")));
    const QStringList sectionItems = exam.context.sectionList.items();

    // The faulty file is of another kind, with parents and other totals, so a partial load would
    // show: hasParents would turn true or the total would change from 11. Model, section list and
    // captions must all still describe sons.kgu.
    install(QStringLiteral("parents.kgu"), 8, QStringLiteral("3\t3\t4"));
    EXPECT_FALSE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)));

    EXPECT_TRUE(model().guideLoaded);
    EXPECT_FALSE(model().hasParents);
    EXPECT_EQ(model().questionLineCount, 5);
    EXPECT_EQ(model().questions[0].section, QString::fromUtf8("Álgebra"));
    EXPECT_EQ(model().totalPoints, 11);
    EXPECT_EQ(exam.context.sectionList.items(), sectionItems);
    EXPECT_EQ(exam.context.monitor.caption(MonitorState::TotalPoints), "11");
}

TEST_F(LoaderTest, MissingFileIsReportedAndTheExamWindowMustClose) {
    ASSERT_TRUE(load(QStringLiteral("sons.kgu")));
    exam.messages.shown.clear();
    model().guideFileName = QStringLiteral("gone.kgu");

    // Goes through openExam and not loadGuide, and looks at the failure value directly. A guide
    // was open before, and guideLoaded has to be false afterwards, unlike after a file that
    // loadGuide rejects.
    const Result<ExamNotices, ExamFailure> opened = openExam(exam.context);

    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.failure().kind, ExamFailure::GuideFileNotFound);
    const UserMessage message = describe(opened.failure());
    // Compared as a whole, so the blank at the end belongs to the expected text.
    EXPECT_EQ(message.text, "No se encontro el archivo ");
    EXPECT_EQ(message.title, "Reactivos");
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_FALSE(model().guideLoaded);
}

TEST_F(LoaderTest, OldAnswerFilesAreRemovedFromTheGuideFolderOnly) {
    // The names to be removed are "answer", with or without a number, ending in ".dat", in upper
    // or lower case. The file notas.dat shares only the ending and has to survive.
    for (const char* name : {"answer7.dat", "answer.dat", "Answer12.DAT", "notas.dat"}) {
        writeLines(folder.filePath(name), {"B"});
    }
    const QString before = QDir::currentPath();

    ASSERT_TRUE(load(QStringLiteral("sons.kgu")));

    EXPECT_FALSE(QFile::exists(folder.filePath("answer7.dat")));
    EXPECT_FALSE(QFile::exists(folder.filePath("answer.dat")));
    EXPECT_FALSE(QFile::exists(folder.filePath("Answer12.DAT")));
    EXPECT_TRUE(QFile::exists(folder.filePath("notas.dat")));
    // The cleaning must work with full paths; changing the current directory to the guide folder
    // would show here.
    EXPECT_EQ(QDir::currentPath(), before);
}

// A folder of that name cannot be removed as a file is, whoever runs the test.
TEST_F(LoaderTest, AnAnswerFileThatCannotBeRemovedIsNamedToTheUser) {
    // The folder has another one inside it, so it cannot be removed as an empty folder either. The
    // load still succeeds: a leftover answer file is worth a message but does not stop the exam.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("answer3.dat/dentro")));
    install(QStringLiteral("sons.kgu"));

    EXPECT_TRUE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("answer3.dat")));
    const QStringList texts = exam.messages.texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& text) {
        return text.contains("answer3.dat");
    })) << texts.join('|').toStdString();
}

// A guide unpacked from anywhere may hold a link at a name the program writes, leading to a file
// of the student's: such a folder is refused before anything is written, and the file is left
// as it was. A link that stays inside the folder is replaced when the name is written.
TEST_F(LoaderTest, LinkLeadingOutAtANameTheProgramWritesRefusesTheFolder) {
    QTemporaryDir outside;
    // Lies outside the guide folder and holds a known line. At the end of the refused cases it is
    // read again, to prove that no link was written through.
    const QString secret = outside.filePath(QStringLiteral("secreto.txt"));
    writeLines(secret, {"clave"});
    const QString relative = QStringLiteral("../") + QFileInfo(outside.path()).fileName() +
                             QStringLiteral("/secreto.txt");
    const struct {
        // The names come in three sorts: fixed ones, such as the page and result files; patterns,
        // such as answer files with a number or any session name; and names derived from the
        // guide, such as sons.marcas. A new file that the program writes into the guide folder
        // belongs in this list.
        QString name;
        // One target does not exist. Such a link has to be refused as well, since writing to it
        // would create a file outside the folder.
        QString target;
    } cases[] = {
        {"temporaryOutputHeader.htm", relative},
        {"temporaryOutputBody.htm", secret},
        {"temporaryParent.htm", secret},
        {"Respolt.cab", secret},
        {"answer-1.dat", secret},
        {"answer7.dat", outside.filePath(QStringLiteral("falta.txt"))},
        {"historial.txt", secret},
        {"explicaciones.txt", secret},
        {"Resultados-Guia-Detalle.txt", secret},
        {"Resultados-Guia-Resumen.txt", secret},
        {"mi sesión.kse", secret},
        {"mi sesión.marcas", secret},
        {"sons.marcas", secret},
        {"sons - repaso.kgu", secret},
    };
    install(QStringLiteral("sons.kgu"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        exam.messages.shown.clear();
        ASSERT_TRUE(QFile::link(c.target, folder.filePath(c.name)));

        EXPECT_FALSE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)));
        ASSERT_EQ(exam.messages.shown.size(), 1);
        EXPECT_TRUE(exam.messages.shown[0].text.contains(folder.path()));
        EXPECT_TRUE(exam.messages.shown[0].text.contains(
            QStringLiteral("«%1» es un enlace que lleva fuera de la carpeta").arg(c.name)))
            << exam.messages.shown[0].text.toStdString();
        EXPECT_FALSE(model().guideLoaded);
        // QDir::System is needed for links whose target is missing, which the listing would
        // otherwise leave out. Exactly the link, the page and the guide may be there.
        QStringList entries =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        entries.sort();
        QStringList expected{c.name, "p.htm", "sons.kgu"};
        expected.sort();
        EXPECT_EQ(entries, expected) << "nothing was written";
        // Removes the link and not its target, so that the next case meets only its own link.
        QFile::remove(folder.filePath(c.name));
    }
    EXPECT_EQ(readWhole(secret), QStringLiteral("clave\r\n"));

    // Links inside the folder, and links leading out at names the program never writes.
    ASSERT_TRUE(QFile::link(QStringLiteral("p.htm"), folder.filePath(kStemPageFile)));
    // Leads out of the folder, but at a name the program does not write, so it must not get in the
    // way of loading.
    ASSERT_TRUE(QFile::link(secret, folder.filePath(QStringLiteral("otro.txt"))));
    exam.messages.shown.clear();
    EXPECT_TRUE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)))
        << exam.messages.texts().join('|').toStdString();
    // The link became an ordinary file and p.htm kept its contents. Writing through the link would
    // have overwritten the page of the guide itself.
    EXPECT_FALSE(QFileInfo(folder.filePath(kStemPageFile)).isSymLink());
    EXPECT_EQ(readWhole(folder.filePath(QStringLiteral("p.htm"))),
              readWhole(kFixtures + QStringLiteral("p.htm")));
}

// A name with a line break, a tab, a NUL or a backslash would reach the pages' scripts broken:
// the folder or file is refused with a message that names the folder.
TEST_F(LoaderTest, NamesWithControlCharactersOrBackslashesAreRefused) {
    for (const QString& bad : {QStringLiteral("\n"), QStringLiteral("\t"), QStringLiteral("\\")}) {
        SCOPED_TRACE(visibleName(bad).toStdString());
        const QString odd = folder.filePath(QStringLiteral("Salto") + bad + QStringLiteral("x"));
        ASSERT_TRUE(QDir().mkpath(odd));
        // Guide and page are complete and valid, which leaves the folder's name as the only ground
        // for refusal.
        ASSERT_TRUE(QFile::copy(kFixtures + QStringLiteral("sons.kgu"), odd + "/sons.kgu"));
        ASSERT_TRUE(QFile::copy(kFixtures + QStringLiteral("p.htm"), odd + "/p.htm"));
        exam.messages.shown.clear();
        model().guideFolder = odd + QLatin1Char('/');
        model().guideFileName = QStringLiteral("sons.kgu");
        EXPECT_FALSE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)));
        ASSERT_EQ(exam.messages.shown.size(), 1);
        // visibleName turns the character into readable text, so that the message itself has no
        // broken line. The expected text ends right after that character, without the closing
        // quote, because the folder name goes on.
        EXPECT_TRUE(exam.messages.shown[0].text.contains(
            QStringLiteral("No se puede abrir una guía de la carpeta «%1")
                .arg(visibleName(folder.filePath(QStringLiteral("Salto"))) + visibleName(bad))))
            << exam.messages.shown[0].text.toStdString();
        // The refusal has to come before the first page is written into the folder.
        EXPECT_FALSE(QFileInfo::exists(odd + QLatin1Char('/') + kStemPageFile));
    }
    // A line break or a tab cannot stand in a page name of a guide line; other controls can.
    model().guideFolder = folder.path() + QLatin1Char('/');
    for (const QString& bad :
         {QStringLiteral("\x01"), QStringLiteral("\x1b"), QStringLiteral("\\")}) {
        SCOPED_TRACE(visibleName(bad).toStdString());
        exam.messages.shown.clear();
        install(QStringLiteral("sons.kgu"), 9,
                QStringLiteral("3\tp%1.htm\tB\t3\t4\tÁlgebra\tx\tABCD").arg(bad));
        EXPECT_FALSE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)));
        ASSERT_EQ(exam.messages.shown.size(), 1);
        EXPECT_TRUE(exam.messages.shown[0].text.contains(
            QStringLiteral("Línea 9: la página «p%1.htm» lleva").arg(visibleName(bad))))
            << exam.messages.shown[0].text.toStdString();
    }
    exam.messages.shown.clear();
    // The escape ends after 01 because n is no hexadecimal digit. No file of this name is created:
    // the name is judged before the loader tries to open it, otherwise the message would speak of
    // a missing file.
    model().guideFileName = QStringLiteral("so\x01ns.kgu");
    EXPECT_FALSE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)));
    ASSERT_EQ(exam.messages.shown.size(), 1);
    EXPECT_TRUE(exam.messages.shown[0].text.contains(QStringLiteral("«so\\x01ns.kgu» lleva")))
        << exam.messages.shown[0].text.toStdString();
}

// The pages of every question are written into the guide folder: one the program cannot write
// into is told before anything is shown.
TEST_F(LoaderTest, FolderThatCannotBeWrittenIsToldBeforeAnythingIsShown) {
    // The superuser may write regardless of the permission bits, so the refusal could not be
    // provoked and the test is skipped.
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not restrict the superuser";
    }
    install(QStringLiteral("sons.kgu"));
    // Has to follow install, which still writes into the folder. Read and execute rights remain,
    // so the guide can be found and read and only writing fails.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    // The result is kept instead of being checked at once. The rights are given back first,
    // because a failing ASSERT leaves the function and the temporary folder could then not be
    // emptied.
    const Result<ExamNotices, ExamFailure> loaded = loadGuide(exam.context, LoadMode::NewSession);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.failure().kind, ExamFailure::FolderUnwritable);
    EXPECT_FALSE(model().guideLoaded);
    const UserMessage message = describe(loaded.failure());
    EXPECT_TRUE(message.text.contains(QStringLiteral("no se puede escribir en ella")))
        << message.text.toStdString();
    // The section list is still empty, so the folder was tested before any part of the guide
    // reached the exam window.
    EXPECT_TRUE(exam.context.sectionList.items().isEmpty());
}

} // namespace
