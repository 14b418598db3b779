/*
 * Exports answered exams to a recording spreadsheet and compares the cells, the fitted columns and
 * the order of the calls. An exam is set up in the fixture's context, exportToSpreadsheet fills a
 * summary and a detail sheet from it, and RecordingSpreadsheet keeps each operation as text and
 * can be told to fail at a given one. The sheets are numbered from 1.
 */
#include "results/ExportResults.h"
#include "results/ReportFigures.h"
#include "results/TextReports.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/ResultsExamples.h"

#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

constexpr int kSummarySheet = 1;
constexpr int kDetailSheet = 2;

class ExportTest : public ::testing::Test {
protected:
    // The default locale is global to the process, so it is fixed here for the figures and put
    // back in TearDown. The guide folder is a temporary one, where reportExists can look for text
    // reports the export should not write.
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        exam.context.model.guideFolder = folder.path() + QStringLiteral("/");
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // A failed ASSERT leaves only this helper; the calling test carries on with its own checks.
    void exportNow() { ASSERT_TRUE(exportToSpreadsheet(exam.context, spreadsheet)); }
    bool reportExists(const QString& name) const { return QFile::exists(folder.filePath(name)); }

    QTemporaryDir folder;
    FakeExam exam;
    RecordingSpreadsheet spreadsheet;
};

} // namespace

TEST_F(ExportTest, FillsBothSheetsOfTwoSectionsAndLeavesTheApplicationVisible) {
    setTwoCorrectSections(exam.context);
    exportNow();

    // The nine calls before any cell is filled. The third sheet is fetched only to be hidden, and
    // the application is shown before the filling starts, so it is already visible if a later call
    // fails.
    EXPECT_EQ(spreadsheet.operations.mid(0, 9),
              QStringList({"create application", "add workbook", "worksheet 2", "worksheet 1",
                           "worksheet 3", "sheet 3 visible 0", "application visible 1",
                           "sheet 1 name Resumen", "sheet 2 name Detalle"}));
    EXPECT_TRUE(spreadsheet.applicationVisible);
    EXPECT_EQ(spreadsheet.sheet(kSummarySheet).name, QStringLiteral("Resumen"));
    EXPECT_EQ(spreadsheet.sheet(kDetailSheet).name, QStringLiteral("Detalle"));
    EXPECT_TRUE(spreadsheet.sheet(kSummarySheet).visible);
    EXPECT_TRUE(spreadsheet.sheet(kDetailSheet).visible);
    EXPECT_FALSE(spreadsheet.sheet(3).visible);
    EXPECT_EQ(spreadsheet.sheet(kSummarySheet).cells, twoSectionsSummaryCells());
    EXPECT_EQ(spreadsheet.sheet(kDetailSheet).cells, twoSectionsDetailCells());
    EXPECT_TRUE(spreadsheet.sheet(3).cells.isEmpty());
    // A title fits column A, each heading its own column; once per section.
    EXPECT_EQ(spreadsheet.sheet(kDetailSheet).fittedColumns,
              QVector<int>({1, 2, 3, 4, 5, 1, 2, 3, 4, 5}));
    EXPECT_EQ(spreadsheet.sheet(kSummarySheet).fittedColumns, QVector<int>({1, 1}));
    EXPECT_FALSE(reportExists(kDetailReportName));
    EXPECT_FALSE(reportExists(kSummaryReportName));
}

TEST_F(ExportTest, GuideWithoutSectionsHoldsOnlyTheFinalLines) {
    setAnsweredExam(exam.context, {}, {}, 0);
    exportNow();
    // The value types matter: the total and the percentage are texts, while the points obtained
    // are a number.
    const SheetCells summary = {{{3, 1}, {QStringLiteral("Total de puntos de la prueba: "), true}},
                                {{3, 2}, {QStringLiteral("0"), false}},
                                {{4, 1}, {QStringLiteral("Total de puntos obtenidos: "), true}},
                                {{4, 2}, {0, false}},
                                {{5, 1}, {QStringLiteral("Porcentaje de aciertos: "), true}},
                                {{5, 2}, {QStringLiteral("0.00"), false}}};
    SheetCells detail;
    // The detail sheet has the same final lines with the values in column 3 instead of 2, and with
    // the flag set on every cell. So the 0 at (4, 2) is expected at (4, 3).
    for (auto cell = summary.begin(); cell != summary.end(); ++cell) {
        const int column = cell.key().second == 2 ? 3 : 1;
        detail[{cell.key().first, column}] = {cell.value().value, true};
    }
    EXPECT_EQ(spreadsheet.sheet(kSummarySheet).cells, summary);
    EXPECT_EQ(spreadsheet.sheet(kDetailSheet).cells, detail);
    EXPECT_TRUE(spreadsheet.sheet(kDetailSheet).fittedColumns.isEmpty());
}

TEST_F(ExportTest, UnansweredQuestionHasAnEmptyTextScore) {
    const QString a = QStringLiteral("A");
    setAnsweredExam(exam.context, {{a, 2}}, {unansweredLine(a), correctLine(a, "B")}, 2);
    exportNow();
    const SheetCells& detail = spreadsheet.sheet(kDetailSheet).cells;
    const QVariant unanswered = detail.value({3, 3}).value;
    // The type is checked as well because a cell never written gives an invalid QVariant, whose
    // text is empty too.
    EXPECT_EQ(unanswered.typeId(), QMetaType::QString);
    EXPECT_TRUE(unanswered.toString().isEmpty());
    EXPECT_EQ(detail.value({3, 2}).value, QVariant(1));
    EXPECT_EQ(detail.value({4, 3}).value, QVariant(1));
    EXPECT_EQ(detail.value({6, 3}).value, QVariant(1)); // section points
}

// The spreadsheet's failure ends the filling at once; what reached the spreadsheet stays.
TEST_F(ExportTest, AFailureStopsTheFillingAndKeepsWhatWasWritten) {
    // The numbers are positions in the sequence of calls: 1 creates the application, 5 asks for
    // worksheet 3, and 13 comes after the nine opening calls, when cells are being filled.
    const struct {
        const char* name;
        int failAt;
    } cases[] = {
        {"no spreadsheet application", 1},
        {"no third worksheet", 5},
        {"closed while filling", 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSpreadsheet failing;
        failing.failAtOperation = c.failAt;
        setTwoCorrectSections(exam.context);
        const SpreadsheetOutcome exported = exportToSpreadsheet(exam.context, failing);
        ASSERT_FALSE(exported);
        EXPECT_EQ(exported.failure().kind, SpreadsheetFailure::Refused);
        // The refused call is itself recorded, so an equal count means that no call followed it.
        EXPECT_EQ(failing.operations.size(), c.failAt);
        if (c.failAt == 13) {
            // It had written the first section of "Detalle".
            const SheetCells& detail = failing.sheet(kDetailSheet).cells;
            EXPECT_EQ(detail.value({1, 1}), twoSectionsDetailCells().value({1, 1}));
            EXPECT_EQ(detail.value({3, 5}), twoSectionsDetailCells().value({3, 5}));
            // Row 10 lies beyond the section already written and must not have been reached.
            EXPECT_FALSE(detail.contains({10, 1}));
        }
    }
    EXPECT_FALSE(reportExists(kDetailReportName)) << "the reports are the caller's";
}

// Each sheet takes a few calls per section, however many questions the section holds.
TEST_F(ExportTest, CallsDoNotGrowWithTheQuestions) {
    const auto operationsFor = [](int questionsPerSection) {
        FakeExam fresh;
        QVector<AnsweredLine> lines;
        for (const char* section : {"S1", "S2"}) {
            for (int q = 0; q < questionsPerSection; ++q) {
                // Odd positions are answered and even ones are not, so both kinds of line take
                // part.
                lines.append(q % 2 ? correctLine(section, "A") : unansweredLine(section));
            }
        }
        setAnsweredExam(fresh.context,
                        {{"S1", qint16(questionsPerSection)}, {"S2", qint16(questionsPerSection)}},
                        lines, 2);
        RecordingSpreadsheet recording;
        // EXPECT and not ASSERT, since ASSERT returns without a value and this lambda returns a
        // count.
        EXPECT_TRUE(exportToSpreadsheet(fresh.context, recording));
        // Four cells per question and 11 more per section, plus the 6 of the final lines: 2 * (3 *
        // 4 + 11) + 6 = 52 for three questions. This shows that the cells do grow while the calls
        // stay the same.
        EXPECT_EQ(recording.sheet(kDetailSheet).cells.size(),
                  2 * (questionsPerSection * 4 + 11) + 6);
        return recording.operations.size();
    };
    EXPECT_EQ(operationsFor(3), operationsFor(500));
}
