/*
 * Checks the detail and summary reports of an answered exam, from the computed figures to the
 * bytes on disk. A test first fills exam.context, then collectReportFigures turns it into
 * ReportFigures, from which detailReportText and summaryReportText make their texts. The figures
 * are a snapshot, so they have to be collected again after the context changes. Percentages are
 * written in the default QLocale, which is shared by the whole process; the fixture therefore sets
 * it before a test and resets it afterwards. The file tests also need guideFolder set before they
 * write.
 */
#include "results/TextReports.h"
#include "platform/TextFile.h"
#include "results/ReportFigures.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/ResultsExamples.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Question lines follow these columns: number, points, last answer and the history of answers. The
// leading and the trailing tab belong to the format and are compared too.
const QString kHeading = QStringLiteral(
    "\t# Pregunta\tCorrecta(1)/Incorrecta(0)\tÚltima respuesta\tHistórico respuesta\t");
// The summary words its second column differently from the detail report, so the two headings
// cannot share one constant.
const QString kSummaryHeading =
    QStringLiteral("\t# Pregunta\tBuena(1)/Mala(0)\tÚltima respuesta\tHistórico respuesta\t");

// The last line gets its CR LF as well, so an expected text built here ends in a line end, as the
// reports do.
QString joinLines(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Sets the user's number format for one test.
class ReportTest : public ::testing::Test {
protected:
    // This locale writes a decimal point, on which the expected "100.00" depends; under a system
    // locale with a decimal comma those comparisons would fail.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // The default locale outlives the fixture, and one test leaves a Spanish one behind, so it is
    // put back for the tests that run later in the same process.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QStringList detailLines() const {
        // The figures are collected anew on each call, so a test that changes the context in a
        // loop gets the lines of the current case.
        return detailReportText(collectReportFigures(exam.context)).split(QStringLiteral("\r\n"));
    }
    // The question lines of the first section: from the line after the heading to the empty one.
    QStringList firstSectionQuestionLines() const {
        const QStringList lines = detailLines();
        return lines.mid(2, lines.indexOf(QString(), 2) - 2);
    }

    // GoogleTest builds a new fixture for each test, so no answers carry over from one test to the
    // next.
    FakeExam exam;
};

} // namespace

TEST_F(ReportTest, DetailOfTwoSectionsAllCorrect) {
    setTwoCorrectSections(exam.context);
    const QStringList section1 = {QStringLiteral("Subárea: Matemáticas"),
                                  kHeading,
                                  QStringLiteral("\t1\t1\tA\tA,\t"),
                                  QStringLiteral("\t2\t1\tB\tB,\t"),
                                  QStringLiteral("\t3\t1\tC\tC,\t"),
                                  QString(),
                                  QStringLiteral("Subárea - Total de puntos: \t\t3"),
                                  QStringLiteral("Subárea - Puntos obtenidos: \t\t3"),
                                  QStringLiteral("Subárea - Porcentaje de aciertos: \t\t100.00"),
                                  QString()};
    // Question numbers run on through the exam: the second section starts at 4 and not at 1.
    const QStringList section2 = {QStringLiteral("Subárea: Español"),
                                  kHeading,
                                  QStringLiteral("\t4\t1\tD\tD,\t"),
                                  QStringLiteral("\t5\t1\tE\tE,\t"),
                                  QStringLiteral("\t6\t1\tA\tA,\t"),
                                  QString(),
                                  QStringLiteral("Subárea - Total de puntos: \t\t3"),
                                  QStringLiteral("Subárea - Puntos obtenidos: \t\t3"),
                                  QStringLiteral("Subárea - Porcentaje de aciertos: \t\t100.00"),
                                  QString()};
    // These two empty lines come on top of the one that closes the last section, so three stand
    // before the totals.
    const QStringList totals = {QString(), QString(),
                                QStringLiteral("Total de puntos de la prueba: \t\t6"),
                                QStringLiteral("Total de puntos obtenidos: \t\t6"),
                                QStringLiteral("Porcentaje de aciertos: \t\t100.00")};
    EXPECT_EQ(detailReportText(collectReportFigures(exam.context)),
              joinLines(section1 + section2 + totals));
}

TEST_F(ReportTest, SummaryKeepsHeadingsDropsQuestionLinesAndUsesOneTab) {
    setTwoCorrectSections(exam.context);
    // The expected text follows the detail layout with two differences: the heading is followed at
    // once by the empty line, and one tab instead of two stands before a figure.
    QStringList expected;
    for (const char* name : {"Matemáticas", "Español"}) {
        // The names are plain char literals here, so their accents have to be decoded as UTF-8
        // before they are compared.
        expected << QStringLiteral("Subárea: ") + QString::fromUtf8(name) << kSummaryHeading
                 << QString() << QStringLiteral("Subárea - Total de puntos: \t3")
                 << QStringLiteral("Subárea - Puntos obtenidos: \t3")
                 << QStringLiteral("Subárea - Porcentaje de aciertos: \t100.00") << QString();
    }
    expected << QString() << QString() << QStringLiteral("Total de puntos de la prueba: \t6")
             << QStringLiteral("Total de puntos obtenidos: \t6")
             << QStringLiteral("Porcentaje de aciertos: \t100.00");
    EXPECT_EQ(summaryReportText(collectReportFigures(exam.context)), joinLines(expected));
}

TEST_F(ReportTest, QuestionLinesNumberAnswerableQuestionsInFileOrder) {
    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    // Parent items carry text for other questions and take no number. In the case below two of
    // them surround the answers B and D, which are still numbered 1 and 2.
    const AnsweredLine parentText = parentItem(a, kKindParentText);
    const AnsweredLine parentInstruction = parentItem(b, kKindParentInstruction);
    // An unanswered question keeps its line and its number, but the fields for points, last answer
    // and history stay empty.
    const AnsweredLine unanswered = unansweredLine(a);
    // A right answer followed by a wrong one: the points are 0, the last answer is C, and the
    // history keeps both letters in order.
    AnsweredLine wrongAfterRight{a, kKindQuestion,       true,
                                 0, QStringLiteral("C"), QStringLiteral("A,C,")};
    // In the interleaved case the lines belong to B, A, B, A, so section A shows numbers 2 and 4:
    // a number is the place in the exam, not in the section. The lowest 16-bit value, -32768,
    // checks that negative points are printed in full.
    const struct {
        const char* name;
        QVector<AnsweredLine> lines;
        QStringList expected; // the question lines of section A
    } cases[] = {
        {"unanswered", {unanswered}, {QStringLiteral("\t1\t\t\t\t")}},
        {"A then a wrong C", {wrongAfterRight}, {QStringLiteral("\t1\t0\tC\tA,C,\t")}},
        {"points below zero",
         {{a, kKindQuestion, true, -2, b, QStringLiteral("B,")},
          {a, kKindQuestion, true, -32768, b, QStringLiteral("B,")}},
         {QStringLiteral("\t1\t-2\tB\tB,\t"), QStringLiteral("\t2\t-32768\tB\tB,\t")}},
        {"parent items skipped",
         {parentText, correctLine(a, "B"), parentInstruction, correctLine(a, "D")},
         {QStringLiteral("\t1\t1\tB\tB,\t"), QStringLiteral("\t2\t1\tD\tD,\t")}},
        {"interleaved sections",
         {correctLine(b, "A"), correctLine(a, "B"), correctLine(b, "C"), correctLine(a, "D")},
         {QStringLiteral("\t2\t1\tB\tB,\t"), QStringLiteral("\t4\t1\tD\tD,\t")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each section is given by its name and its number of questions, and the last argument is
        // the total of points. Section A stands first because the helper below reads the first
        // section only.
        setAnsweredExam(exam.context, {{a, 2}, {b, 2}}, c.lines, 4);
        EXPECT_EQ(firstSectionQuestionLines(), c.expected);
    }
}

TEST_F(ReportTest, PercentagesFollowTheUserNumberFormatAndAreZeroWithoutDivisor) {
    const QString a = QStringLiteral("A");
    const QString empty = QStringLiteral("Vacía");
    // A section divides by its number of questions: 2 of 3 gives 66.67 in all three cases. The
    // overall figure divides the 2 points by totalPoints, so 3 gives 66.67, 4 gives 50.00, and 0
    // gives 0.00 instead of a division by zero. The section without questions is the other zero
    // divisor.
    const struct {
        QLocale locale;
        qint16 totalPoints;
        QString sectionPercent; // of section A: 2 of 3 questions
        QString emptyPercent;   // of a section of 0 questions
        QString overallPercent;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), 3, QStringLiteral("66.67"),
         QStringLiteral("0.00"), QStringLiteral("66.67")},
        {QLocale(QLocale::Spanish, QLocale::Spain), 4, QStringLiteral("66,67"),
         QStringLiteral("0,00"), QStringLiteral("50,00")},
        {QLocale(QLocale::Spanish, QLocale::Spain), 0, QStringLiteral("66,67"),
         QStringLiteral("0,00"), QStringLiteral("0,00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.totalPoints);
        // This has to come before the texts are made, because the percentage is formatted with the
        // default locale of that moment.
        QLocale::setDefault(c.locale);
        setAnsweredExam(exam.context, {{a, 3}, {empty, 0}},
                        {correctLine(a, "A"), unansweredLine(a), correctLine(a, "C")},
                        c.totalPoints);
        const ReportFigures figures = collectReportFigures(exam.context);
        EXPECT_EQ(reportPercentText(figures.sections[0].percent), c.sectionPercent);
        EXPECT_EQ(reportPercentText(figures.sections[1].percent), c.emptyPercent);
        EXPECT_EQ(reportPercentText(figures.overallPercent), c.overallPercent);
        EXPECT_EQ(figures.totalPoints, c.totalPoints);
        // Splitting into lines makes contains compare whole lines. A section's own percentage
        // line, which ends in the same words, can then not pass for the overall one.
        const QStringList summary = summaryReportText(figures).split(QStringLiteral("\r\n"));
        // QString::number ignores the locale, so the points are expected in plain digits under the
        // Spanish format too.
        EXPECT_TRUE(summary.contains(QStringLiteral("Total de puntos de la prueba: \t") +
                                     QString::number(c.totalPoints)));
        EXPECT_TRUE(
            summary.contains(QStringLiteral("Porcentaje de aciertos: \t") + c.overallPercent));
    }
}

TEST_F(ReportTest, QuestionOfNoSectionAddsNothing) {
    const QString a = QStringLiteral("A");
    // The first line names section "a" and the exam has only "A": names are compared with regard
    // to case. That line still uses up number 1, so the answer that does belong to A is number 2,
    // and its right answer adds no point to the overall 1.
    setAnsweredExam(exam.context, {{a, 1}},
                    {correctLine(QStringLiteral("a"), "A"), correctLine(a, "B")}, 2);
    const ReportFigures figures = collectReportFigures(exam.context);
    ASSERT_EQ(figures.sections[0].rows.size(), 1);
    EXPECT_EQ(figures.sections[0].rows[0].number, 2);
    EXPECT_EQ(figures.overallPoints, 1);
}

// A guide may name two sections alike: each of them lists every line of that name.
TEST_F(ReportTest, SectionsOfOneNameEachTakeItsLines) {
    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    setAnsweredExam(exam.context, {{a, 1}, {b, 1}, {a, 1}},
                    {correctLine(a, "A"), correctLine(b, "B"), unansweredLine(a)}, 3);
    const ReportFigures figures = collectReportFigures(exam.context);
    ASSERT_EQ(figures.sections.size(), 3);
    for (const int s : {0, 2}) {
        SCOPED_TRACE(s);
        const QVector<ReportQuestionRow>& rows = figures.sections[s].rows;
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].number, 1);
        EXPECT_EQ(rows[1].number, 3);
        EXPECT_EQ(figures.sections[s].points, 1);
    }
    EXPECT_EQ(figures.overallPoints, 3);
}

TEST_F(ReportTest, WritesBothFilesInWindows1252WithCrLf) {
    QTemporaryDir dir;
    // The report name is appended to guideFolder as it stands, so the folder must end in a slash.
    exam.context.model.guideFolder = dir.path() + QStringLiteral("/");
    setTwoCorrectSections(exam.context);
    const QString detailPath = dir.filePath(kDetailReportName);
    const QString summaryPath = dir.filePath(kSummaryReportName);

    const Result<QString, ReportFailure> detail = writeDetailReport(exam.context);
    // The result has to be tested before value() is read, since a failed write carries a
    // ReportFailure instead of a path.
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail.value(), detailPath);
    const Result<QString, ReportFailure> summary = writeSummaryReport(exam.context);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary.value(), summaryPath);

    const ReportFigures figures = collectReportFigures(exam.context);
    // Both expected texts come from one set of figures, collected from the same unchanged context
    // that the writers used.
    for (const auto& [path, text] : {std::pair{detailPath, detailReportText(figures)},
                                     std::pair{summaryPath, summaryReportText(figures)}}) {
        QFile file(path);
        // Opening without the Text flag leaves CR LF untranslated, so the comparison sees the
        // bytes as they are on disk.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(bytes, encodeWindows1252(text));
        // 0xE1 is á in Windows-1252, where UTF-8 would need two bytes. A hex escape takes in as
        // many hex digits as follow it; here r and t end it. The check stops after "# Pregunta"
        // because the two headings differ from there on.
        EXPECT_TRUE(bytes.startsWith("Sub\xE1rea: Matem\xE1ticas\r\n\t# Pregunta\t"));
    }
}

TEST_F(ReportTest, UnwritableReportNamesItsPath) {
    QTemporaryDir dir;
    // The folder "gone" is not created, so both reports have no place to be written to.
    exam.context.model.guideFolder = dir.filePath(QStringLiteral("gone")) + QStringLiteral("/");
    setTwoCorrectSections(exam.context);
    // The results stand in the same order as the names below, because the loop pairs them by
    // index.
    const Result<QString, ReportFailure> results[] = {writeDetailReport(exam.context),
                                                      writeSummaryReport(exam.context)};
    const QString names[] = {kDetailReportName, kSummaryReportName};
    for (int i = 0; i < 2; ++i) {
        ASSERT_FALSE(results[i]);
        EXPECT_EQ(results[i].failure().kind, ReportFailure::Unwritable);
        // The failure names the full path, folder and file name, and not just the name of the
        // report.
        EXPECT_EQ(results[i].failure().subject, exam.context.model.guideFolder + names[i]);
    }
}
