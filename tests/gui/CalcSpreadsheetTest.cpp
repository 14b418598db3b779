/*
 * Checks the export of exam results to a spreadsheet, both when an office can be reached and when
 * it can't. The failure cases need no running office and expect the text reports instead; another
 * test drives the wait inside `call` with a timer. The full run starts a real office under a
 * temporary profile, exports, reads the sheets back through UNO into plain structs, and shuts the
 * office down before comparing. Work on the live document goes through `call`, while expectations
 * run afterwards on the test's own thread.
 */
#include "results/ui/calc/CalcSpreadsheet.h"
#include "results/ExportResults.h"
#include "results/TextReports.h"
#include "results/ui/ExportStep.h"
#include "results/ui/calc/CalcOffice.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/ResultsExamples.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include <QDeadlineTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace talvoro;

using namespace css;

namespace {

// Plain copy of one sheet, so it can still be compared after the document is closed.
struct SheetReadBack {
    QString name;
    bool visible = false;
    SheetCells cells;
};

// Both types hold UTF-16 units, so the buffer is reinterpreted rather than converted. The explicit
// length makes QString take its own copy.
QString toQString(const rtl::OUString& value) {
    return QString(reinterpret_cast<const QChar*>(value.getStr()), value.getLength());
}

// Every non-empty cell of the sheet's used area with its value and bold flag.
SheetReadBack readSheet(const uno::Reference<sheet::XSpreadsheet>& sheet) {
    SheetReadBack result;
    result.name =
        toQString(uno::Reference<container::XNamed>(sheet, uno::UNO_QUERY_THROW)->getName());
    const uno::Reference<beans::XPropertySet> sheetProperties(sheet, uno::UNO_QUERY_THROW);
    sheetProperties->getPropertyValue(rtl::OUString("IsVisible")) >>= result.visible;
    const uno::Reference<sheet::XSheetCellCursor> cursor = sheet->createCursor();
    // Passing false moves the cursor instead of extending its range, leaving it on the last used
    // cell alone.
    uno::Reference<sheet::XUsedAreaCursor>(cursor, uno::UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
    const table::CellRangeAddress end =
        uno::Reference<sheet::XCellRangeAddressable>(cursor, uno::UNO_QUERY_THROW)
            ->getRangeAddress();
    // The end address is zero-based and inclusive, hence `<=`. On an empty sheet the loops visit
    // just A1, which is skipped, so `cells` stays empty.
    for (sal_Int32 row = 0; row <= end.EndRow; ++row) {
        for (sal_Int32 column = 0; column <= end.EndColumn; ++column) {
            const uno::Reference<table::XCell> cell = sheet->getCellByPosition(column, row);
            CellRecord record;
            switch (cell->getType()) {
            case table::CellContentType_VALUE:
                // The cast drops any fraction: 7.9 reads back as 7.
                record.value = int(cell->getValue());
                break;
            case table::CellContentType_TEXT:
                record.value =
                    toQString(uno::Reference<text::XText>(cell, uno::UNO_QUERY_THROW)->getString());
                break;
            // Empty cells and formula cells both land here; `continue` moves on to the next
            // column, so neither gets a record.
            default:
                continue;
            }
            // `>>=` leaves its target untouched when the type doesn't match, so the starting 0
            // then counts as not bold.
            float weight = 0;
            uno::Reference<beans::XPropertySet>(cell, uno::UNO_QUERY_THROW)
                ->getPropertyValue(rtl::OUString("CharWeight")) >>= weight;
            // UNO gives normal text a weight of 100 and bold 150.
            record.bold = weight >= 150.0f;
            // UNO counts from zero and the keys from one: C2 is row 1, column 2 here and is stored
            // under {2, 3}.
            result.cells[{row + 1, column + 1}] = record;
        }
    }
    return result;
}

// The office the tests start; empty when none is installed.
QString installedOffice() {
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

class CalcSpreadsheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The default locale is process-wide, so TearDown sets it back for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        exam.context.model.guideFolder = guideFolder.path() + QStringLiteral("/");
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // True only when both reports exist; one alone gives false.
    bool reportsWritten() const {
        return QFile::exists(guideFolder.filePath(kDetailReportName)) &&
               QFile::exists(guideFolder.filePath(kSummaryReportName));
    }

    QTemporaryDir guideFolder;
    FakeExam exam;
    RecordingEditor editor;
};

} // namespace

TEST_F(CalcSpreadsheetTest, OfficeThatCannotBeReachedFallsBackToTheReports) {
    const auto never = [](const QString&, const QStringList&) { return false; };
    // Claims success without starting a process, so the connection attempt finds nobody answering.
    const auto silently = [](const QString&, const QStringList&) { return true; };
    const QString office = installedOffice();
    const auto options = [](decltype(CalcOptions::startOffice) start, const QString& program) {
        CalcOptions result;
        result.startOffice = std::move(start);
        result.officeProgram = program;
        result.headless = true;
        result.startTimeout = std::chrono::milliseconds(0); // a single attempt to reach it
        return result;
    };
    const struct {
        const char* name;
        CalcOptions options;
        bool needsOffice; // the office's own libraries are needed to try to reach it
    } cases[] = {
        {"no office program", options(nullptr, QStringLiteral("/nonexistent/soffice")), false},
        {"office does not start", options(never, office), true},
        {"office never answers", options(silently, office), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // `continue` rather than GTEST_SKIP, which would report the whole test as skipped although
        // the first case has run.
        if (c.needsOffice && office.isEmpty()) {
            continue;
        }
        setTwoCorrectSections(exam.context);
        CalcSpreadsheet spreadsheet(c.options);
        EXPECT_FALSE(spreadsheet.createApplication());
        // A second object, so the export makes its own attempt instead of reusing one that has
        // already failed.
        CalcSpreadsheet exporting(c.options);
        editor.opened.clear();
        exportResults(exam.context, exporting, editor, exam.messages);
        EXPECT_TRUE(reportsWritten());
        EXPECT_EQ(editor.opened.size(), 2);
        // The folder is shared by the cases; reports left behind would let the next case pass
        // without writing any.
        QFile::remove(guideFolder.filePath(kDetailReportName));
        QFile::remove(guideFolder.filePath(kSummaryReportName));
    }
}

// The office's calls are waited for on the window's thread: its events must go on meanwhile, or
// the window freezes while the office starts.
TEST_F(CalcSpreadsheetTest, EventsAreHandledWhileACallWaits) {
    CalcSpreadsheet spreadsheet;
    // Shared by the timer and the waiting call, so neither depends on this function's locals;
    // atomic because the two may run on different threads.
    auto handled = std::make_shared<std::atomic<bool>>(false);
    QTimer::singleShot(0, [handled] { *handled = true; });
    // The call ends only once the thread that waits for it has handled the timer's event.
    EXPECT_TRUE(spreadsheet.call([handled] {
        // The limit turns a blocked event loop into a failed check instead of a hang.
        const QDeadlineTimer patience(60000);
        while (!*handled && !patience.hasExpired()) {
            std::this_thread::yield();
        }
    }));
    EXPECT_TRUE(*handled);
}

TEST_F(CalcSpreadsheetTest, RealOfficeHoldsTheWorkbookLayout) {
    const QString office = installedOffice();
    if (office.isEmpty()) {
        GTEST_SKIP() << "LibreOffice is not installed (no soffice on PATH)";
    }
    // Declared before the process, so it is destroyed after it and the folder outlasts the office
    // using it.
    QTemporaryDir profile;
    QProcess officeProcess;
    CalcOptions options;
    options.officeProgram = office;
    options.profileFolder = profile.path();
    options.headless = true;
    options.startOffice = [&officeProcess](const QString& program, const QStringList& arguments) {
        officeProcess.start(program, arguments);
        return officeProcess.waitForStarted(30000);
    };
    setTwoCorrectSections(exam.context);
    {
        // The inner scope destroys the spreadsheet, and with it the UNO references held here,
        // before the wait for the process to exit.
        CalcSpreadsheet spreadsheet(options);
        ASSERT_TRUE(exportToSpreadsheet(exam.context, spreadsheet));
        ASSERT_TRUE(spreadsheet.office().document.is()) << "the office did not take the results";
        EXPECT_FALSE(reportsWritten());

        auto sheets = std::make_shared<QVector<SheetReadBack>>();
        const uno::Reference<sheet::XSpreadsheetDocument> document = spreadsheet.office().document;
        const uno::Reference<frame::XDesktop> desktop = spreadsheet.office().desktop;
        EXPECT_TRUE(spreadsheet.call([document, sheets] {
            const uno::Reference<container::XIndexAccess> all(document->getSheets(),
                                                              uno::UNO_QUERY_THROW);
            for (sal_Int32 i = 0; i < all->getCount(); ++i) {
                sheets->append(readSheet(
                    uno::Reference<sheet::XSpreadsheet>(all->getByIndex(i), uno::UNO_QUERY_THROW)));
            }
        }));
        // Runs before the assertions below, since a failing ASSERT would return early and leave
        // the office running. The document is closed first so that it can't hold up `terminate`.
        EXPECT_TRUE(spreadsheet.call([document, desktop] {
            uno::Reference<util::XCloseable>(document, uno::UNO_QUERY_THROW)->close(true);
            desktop->terminate();
        }));

        // An ASSERT because the lines below index three entries.
        ASSERT_EQ(sheets->size(), 3);
        EXPECT_EQ((*sheets)[0].name, QStringLiteral("Resumen"));
        EXPECT_EQ((*sheets)[1].name, QStringLiteral("Detalle"));
        EXPECT_TRUE((*sheets)[0].visible);
        EXPECT_TRUE((*sheets)[1].visible);
        EXPECT_FALSE((*sheets)[2].visible);
        // Comparing whole maps also catches extra cells, not just missing or wrong ones.
        EXPECT_EQ((*sheets)[0].cells, twoSectionsSummaryCells());
        EXPECT_EQ((*sheets)[1].cells, twoSectionsDetailCells());
        EXPECT_TRUE((*sheets)[2].cells.isEmpty());
    }
    EXPECT_TRUE(officeProcess.waitForFinished(60000));
}
